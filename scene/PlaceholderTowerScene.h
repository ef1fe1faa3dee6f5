#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "scene/TowerSceneHooks.h"

class ParallaxScrollNode;

// Stands in for the tower scene: the parallax sky over an empty game layer. No world, so no
// daily gift, rent or saving.
class PlaceholderTowerScene : public TowerSceneHooks {
  public:
    engine::Scene* createScene() override;
    engine::Node* gameLayer() override { return layer_.get(); }
    bool handleDailyGift() override { return false; }
    void handleDailyRent() override {}
    void saveWorld() override {}
    void updateHud() override {}

    ParallaxScrollNode* getSky() const { return sky_; }

    // Two sky tiles stacked upwards, following a fifth of the tower's vertical scrolling.
    static ParallaxScrollNode* buildSky();

  private:
    engine::RefPtr<engine::Layer> layer_;
    ParallaxScrollNode* sky_ = nullptr;  // child of the layer
};
