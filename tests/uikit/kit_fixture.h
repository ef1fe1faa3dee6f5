#pragma once

// A running scene with a game layer, the generated art loaded on a headless screen, and a host
// that keeps the open-dialog count. Touches go in through the director's dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine/widgets_touch.h"
#include "tests/support/AssetScreen.h"
#include "tests/support/KitHostTest.h"

namespace kittest {

class KitTest : public KitHostTest<> {
  protected:
    void SetUp() override {
        assets = std::make_unique<AssetScreen>(std::initializer_list<const char*>{"allui.plist"});
        ASSERT_TRUE(assets->ok());
        screen = assets->renderer();
        engine::Director::getInstance()->reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        game = engine::Layer::create();
        scene->addChild(game);
        host.layer = game;
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        assets.reset();
    }
    static constexpr float kFrame = 1.0f / 60;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(kFrame);
    }

    std::unique_ptr<AssetScreen> assets;
    engine::SdlRenderer* screen = nullptr;
    engine::Scene* scene = nullptr;
    engine::Layer* game = nullptr;
};

}  // namespace kittest
