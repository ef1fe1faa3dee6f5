/*
 * Builds the regular game scene, then opens the settings dialog on it at the stored page.
 */
#include "app/StoreDemo.h"

#include "scene/GameLayer.h"

engine::Scene* StoreDemo::createScene() {
    engine::Scene* scene = GameSceneHooks::createScene();
    GameLayer::sharedGameLayer()->showSettingsAtPage(page_);
    return scene;
}
