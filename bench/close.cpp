// Closing the tower scene: the time from the end of the last frame (after its save) until every
// node, action and schedule of the scene and the world are gone, for towers of 10 and 1000 floors
// with five residents in every apartment.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

namespace {

void BM_CloseTower(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    engine::AutoreleasePool pool;
    benchscene::Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::RefPtr<TarnWorld> world = benchscene::tallTower(floors, 5);
            stage.play(world);
            stage.run(120, true);
            state.ResumeTiming();
            engine::Director::getInstance()->reset();
        }
        engine::AutoreleasePool::current().drain();
    }
}

}  // namespace

BENCHMARK(BM_CloseTower)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
