#pragma once

#include <cstdint>

#include "scene/GameSceneHooks.h"

// The real tower with the store and settings dialog opened at one page (for screenshots).
class StoreDemo : public GameSceneHooks {
  public:
    explicit StoreDemo(int32_t page) : page_(page) {}
    engine::Scene* createScene() override;

  private:
    int32_t page_;
};
