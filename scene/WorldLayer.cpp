/*
 * Builds the tower's layer with its origin at the bottom left and forwards ended touches, in layer
 * coordinates, to the game layer.
 */
#include "scene/WorldLayer.h"

#include "engine/input/Touch.h"
#include "scene/GameLayer.h"

WorldLayer* WorldLayer::create(GameLayer* gameLayer) {
    auto* layer = new WorldLayer(gameLayer);
    layer->autorelease();
    layer->setTouchEnabled(true);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    return layer;
}

void WorldLayer::onTouchEnded(engine::Touch* touch) {
    if (gameLayer_) gameLayer_->gameWorldTapped(convertTouchToNodeSpace(touch));
}
