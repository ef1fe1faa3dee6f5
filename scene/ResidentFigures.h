#pragma once

#include "scene/TowerMetrics.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class GameLayer;
class ShopView;
class TarnPerson;
class TarnShop;
class TarnWorld;

// Draws what the world decides about person figures on floors: puts a figure on a floor's view,
// takes it off, removes it for good, and runs the delivery and visitor animations, calling the
// world back when each step ends. Keeps no bookkeeping of its own: who stands where is the world's.
//
// Only floors near the screen have views. A figure whose floor has none is off the tower: still,
// and costing nothing per frame, unless its animation drives the world (a person being delivered
// or a visitor on the way out); such a figure waits on a hidden stage where its animation runs
// on, so the world hears the ends of the steps in time.
class ResidentFigures {
  public:
    ResidentFigures(GameLayer& layer, const TowerMetrics& metrics);

    void showOnFloor(TarnPerson& person, TarnShop& shop);
    // A view was just made for the floor: the figures the world shows there join it.
    void enterFloor(TarnWorld& world, TarnShop& shop);
    // The floor's view is about to go: its figures leave it, keeping their animations.
    void leaveFloor(ShopView& view);
    // The hidden stage, or null before it is needed.
    engine::Node* stage() const { return stage_; }
    void detach(TarnPerson& person);
    void remove(TarnPerson& person);
    void placeAtEntry(TarnPerson& person);

    // Fade out, into the floor, fade in; the world's delivery call-backs in between.
    void startDelivery(TarnWorld& world, TarnPerson& person, TarnShop& shop);
    // A visitor walks out through the door; at the door the layer calls visitorReachedDoor.
    void walkVisitorOut(TarnPerson& person);
    void fadeOutVisitor(TarnWorld& world, TarnPerson& person);

    // How long a figure's walk out through the door takes (six steps).
    static constexpr float kWalkOutSeconds = 9.6f;

  private:
    // Off its floor: onto the hidden stage when its animation drives the world, else out of the
    // scene graph, paused.
    void takeOffTower(TarnPerson& person);

    GameLayer& layer_;
    TowerMetrics m_;
    engine::Node* stage_ = nullptr;  // child of the tower layer, never drawn
};
