#pragma once

// A running tower scene on a fresh director, with a hand-driven clock, an open store on a temp
// writable directory, and helpers to build towers, step frames and tap screen points.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/FontCache.h"
#include "model/ObjectDefs.h"
#include "model/StoreBridge.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"
#include "store/StoreComponent.h"
#include "scene/ShopView.h"

// The generated art on a headless drawing target, made once per test binary and kept until exit,
// so floors, buttons and icons have their real sizes. Other fixtures empty the caches and drop
// the target when they end, so each test puts both back if they are gone.
inline void loadTowerArt() {
    static engine::SdlRenderer* screen = nullptr;
    if (!screen) screen = engine::SdlRenderer::createHeadless({320, 480}, 2);
    engine::Renderer::setCurrent(screen);
    engine::FileUtils::instance().setSearchPaths({TOWER_ASSET_DIR});
    if (engine::SpriteFrameCache::instance().getSpriteFrame("bk_day.png")) return;
    engine::FontCache::instance().loadFontMap();
    for (const char* sheet :
         {"bigcoin", "smallcoin", "instantstock", "allwall", "male", "female", "product_all", "alltaxi",
          "allshop_1", "allshop_2", "allshop_3", "allui", "allbackground"}) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(sheet) + ".json");
    }
}

class TowerSceneTest : public ::testing::Test {
  protected:
    static constexpr int64_t kStart = 1700000000;
    static constexpr float kFrame = 1.0f / 60;

    TowerSceneTest() : clock(kStart) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-scene-XXXXXX").string();
        dir = mkdtemp(tmpl.data()) ? tmpl : std::string();
        engine::FileUtils::instance().setWritablePath(dir);
        engine::SettingsStore::resetShared();
        StoreBridge::storeOpening();
        ObjectDefs::sharedObjectDefs();
        loadTowerArt();
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setWinSize({320, 480});
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
    ~TowerSceneTest() override {
        engine::Director::getInstance()->reset();
        StoreBridge::storeClosing();
        engine::SettingsStore::resetShared();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A world with the car and `floors` open floors (apartments, every third one a restaurant).
    TarnWorld* tower(int floors) {
        TarnWorld* w = TarnWorld::create();
        w->setTransport(TarnTransport::create(1, 1));
        w->setTotalCoins(1000);
        for (int i = 0; i < floors; ++i) {
            engine::RefPtr<TarnShop> s =
                w->buildShop(i % 3 == 1 ? ShopGenreRestaurant : ShopGenreApartment, 0);
            s->constructFinished();
        }
        return w;
    }

    // The tower scene on `world`, in the running scene.
    GameLayer* layerOn(TarnWorld* world, GameLayer::WorldSaver saver = nullptr) {
        GameLayer::Options options;
        engine::RefPtr<TarnWorld> keep(world);
        options.loader = [keep] { return keep; };
        options.saver = std::move(saver);
        options.playMusic = false;
        GameLayer* layer = GameLayer::create(options);
        scene->addChild(layer);
        return layer;
    }

    // The tower scene on the save file of the writable directory, as the game starts it.
    GameLayer* layerFromSaveFile() {
        GameLayer::Options options = GameLayer::defaultOptions();
        options.playMusic = false;
        GameLayer* layer = GameLayer::create(options);
        scene->addChild(layer);
        return layer;
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(dt);
    }
    // n world ticks of one second each.
    void seconds(int n) { frames(n, 1.0f); }

    // A finger put down and lifted at a screen point.
    void tap(engine::Vec2 screen) {
        auto* d = engine::Director::getInstance()->getTouchDispatcher();
        d->touchesBegan({{1, screen}});
        d->touchesEnded({{1, screen}});
    }

    engine::AutoreleasePool pool;  // first member: drained last
    engine::ManualClock clock;
    std::string dir;
    engine::Scene* scene = nullptr;
};
