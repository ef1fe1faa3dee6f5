// The tower scene of the frame and close benchmarks: a headless screen at content scale 2 over the
// generated assets, and a tower whose residents and newcomers come from the generator.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/FontCache.h"
#include "model/ObjectDefs.h"
#include "model/StoreBridge.h"
#include "model/TarnGenerator.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"
#include "scene/ResLibrary.h"

namespace benchscene {

// Every third floor a restaurant with a product on sale, the others apartments with residents.
inline engine::RefPtr<TarnWorld> tallTower(int floors, int residentsPerApartment) {
    engine::RefPtr<TarnWorld> w(TarnWorld::create());
    w->setTransport(TarnTransport::create(1, 1));
    w->setTotalCoins(5000);
    for (int i = 0; i < floors; ++i) {
        const bool shop = i % 3 == 1;
        engine::RefPtr<TarnShop> s = w->buildShop(shop ? ShopGenreRestaurant : ShopGenreApartment, 0);
        s->constructFinished();
        if (shop) {
            s->productAt(0)->setStatus(ProductStatusSelling);
            s->productAt(0)->setStartTime(engine::Clock::now());
        } else {
            for (int k = 0; k < residentsPerApartment; ++k) {
                engine::RefPtr<TarnPerson> p =
                    TarnGenerator::sharedInstance()->newComerForWorld(*w, i, false);
                w->movePersontoHome(p.get(), s.get());
            }
        }
    }
    return w;
}

// Screen, sheets and settings in a temporary data directory; gone with the object.
struct Stage {
    std::string dir;
    std::unique_ptr<engine::SdlRenderer> screen;

    Stage() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data()) ? tmpl : std::string(".");
        engine::FileUtils::instance().setWritablePath(dir);
        engine::FileUtils::instance().setSearchPaths({TOWER_ASSET_DIR});
        engine::SettingsStore::resetShared();
        StoreBridge::storeOpening();
        ObjectDefs::sharedObjectDefs();
        screen.reset(engine::SdlRenderer::createHeadless({320, 480}, 2));
        engine::Renderer::setCurrent(screen.get());
        engine::FontCache::instance().loadFontMap();
        ResLibrary::sharedLib()->loadResource();
        ResLibrary::sharedLib()->loadPutOff();
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setWinSize({320, 480});
    }
    ~Stage() {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
        engine::TextureCache::instance().removeAll();
        engine::SpriteFrameCache::instance().removeAll();
        engine::FontCache::instance().closeAll();
        engine::Renderer::setCurrent(nullptr);
        screen.reset();
        StoreBridge::storeClosing();
        engine::SettingsStore::resetShared();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Runs the tower scene on `world`, at the lobby; saving does nothing.
    GameLayer* play(const engine::RefPtr<TarnWorld>& world) {
        GameLayer::Options options;
        options.loader = [world] { return world; };
        options.saver = [](TarnWorld&) { return true; };
        options.playMusic = false;
        engine::Scene* scene = engine::Scene::create();
        GameLayer* layer = GameLayer::create(options);
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
        layer->setContentOffset({0, 0}, false);
        return layer;
    }

    // Steps (and draws when asked) the given number of 1/60 s frames.
    void run(int frames, bool draw) {
        auto* director = engine::Director::getInstance();
        for (int i = 0; i < frames; ++i) {
            director->step(1.0f / 60);
            if (draw) drawFrame();
            engine::AutoreleasePool::current().drain();
        }
    }
    void drawFrame() {
        screen->beginFrame({0, 0, 0, 255});
        engine::Director::getInstance()->drawScene(*screen);
        screen->flush();
    }
};

}  // namespace benchscene
