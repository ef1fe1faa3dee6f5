// One frame of the tower scene (tick and draw, headless, content scale 2) on towers of 10 and
// 1000 floors, at the lobby, with the figures drawn and with the same figures hidden. Residents
// and newcomers come from the generator: two in every apartment, the lobby queue full and a
// passenger in the car. Only the floors around the centre of the screen are shown, so the two
// heights should cost about the same, and the figures should add little to a frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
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
#include "scene/AvatarSprite.h"
#include "scene/GameLayer.h"
#include "scene/ResLibrary.h"

namespace {

constexpr int kResidentsPerApartment = 2;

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
            for (int k = 0; k < kResidentsPerApartment; ++k) {
                engine::RefPtr<TarnPerson> p =
                    TarnGenerator::sharedInstance()->newComerForWorld(*w, i, false);
                w->movePersontoHome(p.get(), s.get());
            }
        }
    }
    return w;
}

void visitFigures(engine::Node* n, const std::function<void(engine::Node*)>& fn) {
    if (dynamic_cast<AvatarSprite*>(n)) fn(n);
    for (engine::Node* c : n->getChildren()) visitFigures(c, fn);
}

void BM_TowerFrame(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    const bool figures = state.range(1) != 0;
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
    ResLibrary::sharedLib()->loadResource();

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
    // Warm up for 80 s of play: labels drawn, newcomers fill the queue and one boards the car.
    for (int i = 0; i < 80 * 60; ++i) {
        director->step(1.0f / 60);
        engine::AutoreleasePool::current().drain();
    }
    if (!figures) visitFigures(scene, [](engine::Node* n) { n->setVisible(false); });

    for (auto _ : state) {
        director->step(1.0f / 60);
        screen->beginFrame({0, 0, 0, 255});
        director->drawScene(*screen);
        SDL_RenderFlush(screen->getSdlRenderer());
    }
    const auto& stats = screen->getDrawStats();
    state.counters["floors"] = floors;
    state.counters["queue"] = static_cast<double>(world->getComersQueue().size());
    state.counters["passenger"] = world->getTransport()->getPassenger() ? 1 : 0;
    state.counters["copies"] = stats.copies + stats.turned;
    state.counters["flipped"] = stats.flipped;
    state.counters["geometry"] = stats.geometry;
    state.counters["geometry_kpx"] = static_cast<double>(stats.geometryPixels) / 1000;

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

// Arguments: floors, figures drawn (1) or hidden (0).
BENCHMARK(BM_TowerFrame)
    ->ArgNames({"floors", "figures"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(1.0);
