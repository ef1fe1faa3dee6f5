#pragma once

#include "scene/TowerSceneHooks.h"

// Runs the tower scene for the application: the shared GameLayer on the save file.
class GameSceneHooks : public TowerSceneHooks {
  public:
    engine::Scene* createScene() override;
    engine::Node* gameLayer() override;
    void activationBegins() override;
    bool handleDailyGift() override;
    void handleDailyRent() override;
    void saveWorld() override;
    void updateHud() override;
    void screenChanged() override;
};
