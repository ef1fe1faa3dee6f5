/*
 * Builds a scene holding one layer with a sky behind it. The layer and sky are made on the first
 * createScene call and moved into the new scene on later ones.
 */
#include "scene/PlaceholderTowerScene.h"

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "scene/ParallaxScrollNode.h"

ParallaxScrollNode* PlaceholderTowerScene::buildSky() {
    ParallaxScrollNode* sky = ParallaxScrollNode::create();
    sky->addInfiniteScrollYWithZRatioPosObjects(0, {1, 0.2f}, {0, 0},
                                                {engine::Sprite::createWithSpriteFrameName("bk_day.png"),
                                                 engine::Sprite::createWithSpriteFrameName("bk_day.png")});
    return sky;
}

engine::Scene* PlaceholderTowerScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!layer_) {
        layer_ = engine::Layer::create();
        sky_ = buildSky();
        layer_->addChild(sky_, -3);
    }
    // A node can have only one parent, so the layer leaves its earlier scene first, without
    // cleanup so that its actions survive.
    layer_->removeFromParentAndCleanup(false);
    scene->addChild(layer_.get());
    return scene;
}
