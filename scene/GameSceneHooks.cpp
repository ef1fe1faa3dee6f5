/*
 * Forwards the application's scene hooks to the shared GameLayer. Only createScene goes through a
 * call that may build that layer; the other hooks look up an existing one and skip the game work
 * while there is none.
 */
#include "scene/GameSceneHooks.h"

#include "model/SaveFile.h"

#include "engine/nodes/Scene.h"
#include "scene/GameLayer.h"
#include "scene/TowerFlows.h"

std::unique_ptr<TowerSceneHooks> makeTowerSceneHooks() {
    return std::make_unique<GameSceneHooks>();
}

engine::Scene* GameSceneHooks::createScene() {
    return GameLayer::scene();
}

engine::Node* GameSceneHooks::gameLayer() {
    return GameLayer::existingSharedGameLayer();
}

void GameSceneHooks::activationBegins() {
    if (GameLayer* layer = GameLayer::existingSharedGameLayer()) layer->flows().activationBegins();
}

// False also when there is no layer, in which case the flows are not asked.
bool GameSceneHooks::handleDailyGift() {
    GameLayer* layer = GameLayer::existingSharedGameLayer();
    return layer && layer->flows().handleDailyGift();
}

void GameSceneHooks::handleDailyRent() {
    if (GameLayer* layer = GameLayer::existingSharedGameLayer()) layer->flows().handleDailyRent();
}

// The wait runs even with no layer, so writes begun earlier are finished too.
void GameSceneHooks::saveWorld() {
    if (GameLayer* layer = GameLayer::existingSharedGameLayer()) layer->saveWorld();
    // Going to the background or quitting: the save must be on disk before the process may end.
    SaveFile::waitForWrites();
}

void GameSceneHooks::screenChanged() {
    if (GameLayer* layer = GameLayer::existingSharedGameLayer()) layer->screenChanged();
}

void GameSceneHooks::updateHud() {
    if (GameLayer* layer = GameLayer::existingSharedGameLayer()) layer->updateHud();
}
