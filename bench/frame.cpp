// One frame of the tower scene (tick and draw, headless, content scale 2) on towers of 10 and
// 1000 floors. Only the floors around the centre of the screen are shown, so the two should cost
// about the same.
#include <SDL.h>
#include <benchmark/benchmark.h>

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
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"

namespace {

// Every third floor a restaurant with a product on sale, the others apartments with residents.
engine::RefPtr<TarnWorld> tallTower(int floors) {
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
            for (int k = 0; k < 2; ++k) w->movePersontoHome(TarnPerson::create(), s.get());
        }
    }
    return w;
}

void BM_TowerFrame(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    engine::AutoreleasePool pool;
    std::string tmpl = (std::filesystem::temp_directory_path() / "tower-bench-XXXXXX").string();
    const std::string dir = mkdtemp(tmpl.data()) ? tmpl : std::string(".");
    engine::FileUtils::instance().setWritablePath(dir);
    engine::FileUtils::instance().setSearchPaths({TOWER_ASSET_DIR});
    engine::SettingsStore::resetShared();
    StoreBridge::storeOpening();
    ObjectDefs::sharedObjectDefs();

    std::unique_ptr<engine::SdlRenderer> screen(engine::SdlRenderer::createHeadless({320, 480}, 2));
    engine::Renderer::setCurrent(screen.get());
    engine::FontCache::instance().loadFontMap();
    for (const char* sheet :
         {"bigcoin", "smallcoin", "instantstock", "allwall", "male", "female", "product_all", "alltaxi",
          "allshop_1", "allshop_2", "allshop_3", "allui", "allbackground"}) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(sheet) + ".json");
    }

    auto* director = engine::Director::getInstance();
    director->reset();
    director->setWinSize({320, 480});
    engine::RefPtr<TarnWorld> world = tallTower(floors);
    GameLayer::Options options;
    options.loader = [world] { return world; };
    options.saver = [](TarnWorld&) { return true; };
    options.playMusic = false;
    engine::Scene* scene = engine::Scene::create();
    GameLayer* layer = GameLayer::create(options);
    scene->addChild(layer);
    director->runWithScene(scene);
    // At the lobby, where both towers show the same floors.
    layer->setContentOffset({0, 0}, false);
    for (int i = 0; i < 120; ++i) director->step(1.0f / 60);  // warm up: labels drawn, first ticks run

    for (auto _ : state) {
        director->step(1.0f / 60);
        screen->beginFrame({0, 0, 0, 255});
        director->drawScene(*screen);
        SDL_RenderFlush(screen->getSdlRenderer());
    }
    state.counters["floors"] = floors;

    director->reset();
    world = nullptr;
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

}  // namespace

BENCHMARK(BM_TowerFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
