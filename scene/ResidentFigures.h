#pragma once

#include "scene/TowerMetrics.h"

namespace engine {
class Ref;
}  // namespace engine

class GameLayer;
class TarnPerson;
class TarnShop;
class TarnWorld;

// Draws what the world decides about person figures on floors: puts a figure on a floor's view,
// takes it off, removes it for good, and runs the delivery and visitor animations, calling the
// world back when each step ends. Keeps no bookkeeping of its own: who stands where is the world's.
class ResidentFigures {
  public:
    ResidentFigures(GameLayer& layer, const TowerMetrics& metrics);

    void showOnFloor(TarnPerson& person, TarnShop& shop);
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
    GameLayer& layer_;
    TowerMetrics m_;
};
