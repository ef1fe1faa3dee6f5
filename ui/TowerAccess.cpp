/*
 * Finds the tower scene, asking the host first and the shared scene second; with neither, the
 * world is null and effects are silent.
 */
#include "ui/TowerAccess.h"

#include "scene/GameLayer.h"
#include "uikit/KitHost.h"

GameLayer* TowerAccess::gameLayer() {
    if (auto* layer = dynamic_cast<GameLayer*>(KitHost::currentGameLayer())) return layer;
    return GameLayer::existingSharedGameLayer();
}

TarnWorld* TowerAccess::world() {
    GameLayer* layer = gameLayer();
    return layer ? layer->getWorld() : nullptr;
}

void TowerAccess::playEffect(const std::string& name) {
    if (GameLayer* layer = gameLayer()) layer->playEffect(name);
}
