// One frame of the tower scene (tick and draw, headless, content scale 2) on towers of 10 and
// 1000 floors, at the lobby, with the figures drawn and with the same figures hidden. Residents
// and newcomers come from the generator: two in every apartment, the lobby queue full and a
// passenger in the car. Only the floors around the centre of the screen are shown, so the two
// heights should cost about the same, and the figures should add little to a frame.
#include <benchmark/benchmark.h>

#include <functional>

#include "BenchScene.h"
#include "scene/AvatarSprite.h"

namespace {

void visitFigures(engine::Node* n, const std::function<void(engine::Node*)>& fn) {
    if (dynamic_cast<AvatarSprite*>(n)) fn(n);
    for (engine::Node* c : n->getChildren()) visitFigures(c, fn);
}

void BM_TowerFrame(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    const bool figures = state.range(1) != 0;
    engine::AutoreleasePool pool;
    benchscene::Stage stage;
    engine::RefPtr<TarnWorld> world = benchscene::tallTower(floors, 2);
    stage.play(world);
    // Warm up for 80 s of play: labels drawn, newcomers fill the queue and one boards the car.
    stage.run(80 * 60, false);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!figures) visitFigures(scene, [](engine::Node* n) { n->setVisible(false); });

    const long long madeBefore = stage.screen->getPreparedPictures().made();
    for (auto _ : state) {
        engine::Director::getInstance()->step(1.0f / 60);
        stage.drawFrame();
    }
    const auto& prepared = stage.screen->getPreparedPictures();
    state.counters["made_per_frame"] = (double)(prepared.made() - madeBefore) / (double)state.iterations();
    state.counters["kept_kpx"] = (double)prepared.pixels() / 1000;
    const auto& stats = stage.screen->getDrawStats();
    state.counters["queue"] = static_cast<double>(world->getComersQueue().size());
    state.counters["passenger"] = world->getTransport()->getPassenger() ? 1 : 0;
    state.counters["copies"] = stats.copies + stats.turned;
    state.counters["opaque"] = stats.opaqueCopies;
    state.counters["flipped"] = stats.flipped;
    state.counters["rotated"] = stats.rotated;
    state.counters["geometry"] = stats.geometry;
    state.counters["geometry_kpx"] = static_cast<double>(stats.geometryPixels) / 1000;
    engine::Director::getInstance()->reset();
    world = nullptr;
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
