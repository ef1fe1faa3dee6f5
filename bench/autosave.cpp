// The periodic save of a 1000-floor tower as the game makes it: GameLayer::saveWorld on the main
// thread, between frames, with the settings store and the save writer of the game. Ten saves a
// run, the world changing between them; `worst_ms` is the slowest of all on the main thread and
// `median_ms` the middle one (the time of a run is its slowest save). The writer's work happens
// on its own thread meanwhile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "BenchScene.h"
#include "BigTower.h"
#include "model/SaveFile.h"
#include "model/VekoConfig.h"

namespace {

void BM_AutosaveInTheGame(benchmark::State& state) {
    engine::AutoreleasePool pool;
    benchscene::Stage stage;
    VekoConfig* const before = config;
    VekoConfig settings;
    settings.loadState();
    config = &settings;
    engine::RefPtr<TarnWorld> world = bigtower::build();
    const std::string path = SaveFile::defaultPath();
    GameLayer::Options options;
    options.loader = [world] { return world; };
    options.saver = [path](TarnWorld& w) { return SaveFile::saveInBackground(w, path); };
    options.playMusic = false;
    engine::Scene* scene = engine::Scene::create();
    GameLayer* layer = GameLayer::create(options);
    scene->addChild(layer);
    engine::Director::getInstance()->runWithScene(scene);
    stage.run(30, false);

    std::vector<double> all;
    for (auto _ : state) {
        std::vector<double> ms;
        for (int i = 0; i < 10; ++i) {
            world->setTotalCoins(world->getTotalCoins() + 1);  // a new text each time
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = layer->saveWorld();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            if (!ok) state.SkipWithError("save refused");
            // Frames go on while the writer works; in the game the next save is two minutes
            // away, so both the save and the settings are on disk long before it.
            stage.run(20, false);
            if (!SaveFile::waitForWrites()) state.SkipWithError("write failed");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        all.insert(all.end(), ms.begin(), ms.end());
        state.SetIterationTime(*std::max_element(ms.begin(), ms.end()) / 1000);
    }
    std::sort(all.begin(), all.end());
    state.counters["worst_ms"] = all.back();
    state.counters["median_ms"] = all[all.size() / 2];
    engine::Director::getInstance()->reset();
    SaveFile::waitForWrites();
    config = before;
}

}  // namespace

BENCHMARK(BM_AutosaveInTheGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
