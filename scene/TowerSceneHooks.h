#pragma once

#include <memory>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// What the application object asks of the tower scene: build it, the activation steps, saving
// and the HUD refresh. The tower scene implements it; until it exists a placeholder does.
class TowerSceneHooks {
  public:
    virtual ~TowerSceneHooks() = default;
    // A new scene holding the tower (builds it and loads the world on first use).
    virtual engine::Scene* createScene() = 0;
    // The scene's main layer (alerts are shown there), or null before the scene exists.
    virtual engine::Node* gameLayer() = 0;
    // The activation steps begin (launch or return to the foreground), before the daily gift.
    virtual void activationBegins() {}
    // True when a new day has begun.
    virtual bool handleDailyGift() = 0;
    virtual void handleDailyRent() = 0;
    virtual void saveWorld() = 0;
    virtual void updateHud() = 0;
    // The screen changed its size or safe area.
    virtual void screenChanged() {}
};

// The tower scene the application runs (defined next to the scene that implements it).
std::unique_ptr<TowerSceneHooks> makeTowerSceneHooks();
