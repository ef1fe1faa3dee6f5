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
#include "ui/kit/KitHost.h"

namespace kittest {

struct CountingHost : KitHost {
    unsigned count = 0;
    engine::Node* layer = nullptr;
    unsigned increaseDialogLayerCount() override { return count++; }
    unsigned decreaseDialogLayerCount() override {
        const unsigned before = count;
        if (count > 0) --count;
        return before;
    }
    engine::Node* gameLayer() override { return layer; }
};

class KitTest : public ::testing::Test {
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
        KitHost::set(&host);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        KitHost::set(nullptr);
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
    CountingHost host;
};

}  // namespace kittest
