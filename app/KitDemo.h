#pragma once

#include "scene/PlaceholderTowerScene.h"

// The placeholder tower scene with the widget kit on show: a row of buttons near the bottom and
// an alert box in the middle.
class KitDemo : public PlaceholderTowerScene {
  public:
    engine::Scene* createScene() override;
};
