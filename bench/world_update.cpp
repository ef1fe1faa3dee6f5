// Cost of one world tick on towers of growing height, every product slot of every floor running:
// with nothing drawn, with the band of floors the tower scene draws followed, and with an
// observer that hears every floor's every tick (what every tick cost before floors were
// scheduled).
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "model/GameDate.h"
#include "model/ShopObserver.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"

namespace {

constexpr int64_t kNow = 1700000000;

// Commercial floors with three workers and their slots restocking, selling and restocking on
// timers far from their end, plus one apartment in five.
engine::RefPtr<TarnWorld> tower(int floors) {
    engine::RefPtr<TarnWorld> w = TarnWorld::create();
    w->setTransport(TarnTransport::create(1, 1));
    w->getTransport()->setStatus(TPStatusStopped);
    for (int i = 0; i < floors; ++i) {
        const bool home = i % 5 == 0;
        engine::RefPtr<TarnShop> s = w->buildShop(home ? ShopGenreApartment : ShopGenreRetail, i % 8);
        s->constructFinished();
        if (home) {
            s->setResidents({1, 2, 3, 4, 5});
            continue;
        }
        s->setWorkers({1, 2, 3});
        const ProductStatus running[3] = {ProductStatusRestocking, ProductStatusSelling,
                                          ProductStatusRestocking};
        for (int k = 0; k < 3; ++k) {
            s->getProducts()[k]->setStatus(running[k]);
            s->getProducts()[k]->setStartTime(kNow);
            s->getProducts()[k]->setPreparePeriod(100000);
            s->getProducts()[k]->setSellPeriod(100000);
        }
    }
    return w;
}

void BM_WorldUpdate(benchmark::State& state) {
    engine::AutoreleasePool pool;
    engine::ManualClock clock(kNow);
    engine::Random::seed(7);
    engine::RefPtr<TarnWorld> w = tower(static_cast<int>(state.range(0)));
    int64_t t = kNow;
    for (auto _ : state) {
        w->update(1.0f, GameDate::at(++t));
        benchmark::DoNotOptimize(w->getNumOfShopNeedAction());
    }
    state.SetComplexityN(state.range(0));
}

// Draws the floors it follows.
class SomeFloors : public ShopObserver {
  public:
    bool reportsEveryTick() const override { return false; }
};

template <class Observer>
void tickWith(benchmark::State& state, int followed) {
    engine::AutoreleasePool pool;
    engine::ManualClock clock(kNow);
    engine::Random::seed(7);
    engine::RefPtr<TarnWorld> w = tower(static_cast<int>(state.range(0)));
    Observer observer;
    w->setShopObserver(&observer);
    const auto& shops = w->getShops();
    for (int i = 0; i < followed && i < static_cast<int>(shops.size()); ++i) w->followFloor(*shops[i], true);
    int64_t t = kNow;
    for (auto _ : state) {
        w->update(1.0f, GameDate::at(++t));
        benchmark::DoNotOptimize(w->getNumOfShopNeedAction());
    }
    w->setShopObserver(nullptr);
    state.SetComplexityN(state.range(0));
}

void BM_WorldUpdateFollowingABand(benchmark::State& state) {
    tickWith<SomeFloors>(state, 14);
}
void BM_WorldUpdateEveryFloor(benchmark::State& state) {
    tickWith<ShopObserver>(state, 0);  // draws nothing, hears every floor's every tick
}

BENCHMARK(BM_WorldUpdateFollowingABand)->Arg(10)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldUpdateEveryFloor)->Arg(10)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_WorldUpdate)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
