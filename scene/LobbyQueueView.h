#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/LabelTTF.h"
#include "scene/TowerMetrics.h"

namespace engine {
class Node;
class Ref;
class Sprite;
}  // namespace engine

class GameLayer;
class TarnPerson;
class TarnWorld;

// The lobby at the foot of the tower and the newcomers in it: builds the lobby with the owner's
// avatar strolling there, walks each newcomer in to the end of the waiting queue, closes the
// queue up when the first one boards, and tells the world when a walk ends.
class LobbyQueueView {
  public:
    // How much higher (further back) than the queue's baseline the owner's avatar strolls.
    static constexpr float kAvatarSetBack = 8;

    LobbyQueueView(GameLayer& layer, const TowerMetrics& metrics);
    ~LobbyQueueView();
    LobbyQueueView(const LobbyQueueView&) = delete;
    LobbyQueueView& operator=(const LobbyQueueView&) = delete;

    // Builds the lobby, its walls, the elevator sign and the owner's avatar in the tower layer.
    void build(engine::Node* worldLayer, TarnWorld& world);
    engine::Sprite* getLobby() const { return lobby_; }

    // A newcomer fades in at the lobby door, then walks to the end of the queue.
    void startNewComerWalk(TarnPerson& person);
    void stopFigureAnimations(TarnPerson& person);
    // The person's figure leaves the lobby (it is boarding the car).
    void detachFromLobby(TarnPerson& person);
    // Everyone in the queue walks up to their place.
    void adjustPersonInLobbyQueue(TarnWorld& world);
    // Ends of the walk into the queue. The walk calls them through the layer's operations of the
    // same names: a walk keeps its target, and the layer is the reference-counted object here.
    void newComerAnimationDone(engine::Ref* person);
    void reachedFirstPointInQueue(engine::Ref* person);

  private:
    GameLayer& layer_;
    TowerMetrics m_;
    engine::Sprite* lobby_ = nullptr;        // child of the tower layer
    engine::RefPtr<engine::LabelTTF> name_;  // the lobby's sign, rewritten when the language changes
    int languageListener_ = 0;
};
