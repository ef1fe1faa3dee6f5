#include "scene/GameSceneHooks.h"

#include "engine/nodes/Scene.h"
#include "scene/GameLayer.h"

std::unique_ptr<TowerSceneHooks> makeTowerSceneHooks() {
    return std::make_unique<GameSceneHooks>();
}

engine::Scene* GameSceneHooks::createScene() {
    return GameLayer::scene();
}

engine::Node* GameSceneHooks::gameLayer() {
    return GameLayer::existingSharedGameLayer();
}

bool GameSceneHooks::handleDailyGift() {
    // The daily gift flow plugs in here; until then no new day is reported.
    return false;
}

void GameSceneHooks::handleDailyRent() {}

void GameSceneHooks::saveWorld() {
    if (GameLayer* layer = GameLayer::existingSharedGameLayer()) layer->saveWorld();
}

void GameSceneHooks::updateHud() {
    if (GameLayer* layer = GameLayer::existingSharedGameLayer()) layer->updateHud();
}
