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
        savedPaths = engine::FileUtils::instance().getSearchPaths();
        engine::FileUtils::instance().setSearchPaths({TOWER_ASSET_DIR});
        screen.reset(engine::SdlRenderer::createHeadless({320, 480}, 2));
        ASSERT_TRUE(screen);
        engine::Renderer::setCurrent(screen.get());
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("allui.plist"));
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
        engine::SpriteFrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        engine::Renderer::setCurrent(nullptr);
        screen.reset();
        engine::FileUtils::instance().setSearchPaths(savedPaths);
    }
    static constexpr float kFrame = 1.0f / 60;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(kFrame);
    }

    std::vector<std::string> savedPaths;
    std::unique_ptr<engine::SdlRenderer> screen;
    engine::Scene* scene = nullptr;
    engine::Layer* game = nullptr;
    CountingHost host;
};

}  // namespace kittest
