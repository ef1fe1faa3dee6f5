// The world ticks only the floors that need it. Each case plays the same game on two copies of a
// tower: one whose observer hears every floor's every tick, one whose observer follows a few floors
// (as the tower scene follows the floors it has views for). After every step the two worlds must
// hold the same state, the followed floors must have heard the same reports in the same order, and
// a floor that becomes followed must find the same last clock and restocking bar in its observer.
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/base/Random.h"
#include "model/ShopObserver.h"
#include "model/WorldSnapshot.h"
#include "world_test_support.h"

namespace {

struct Memo {
    std::optional<float> clock;
    std::optional<float> restock;
    bool operator==(const Memo& o) const { return clock == o.clock && restock == o.restock; }
};

void PrintTo(const Memo& m, std::ostream* os) {
    *os << "clock " << (m.clock ? std::to_string(*m.clock) : "-") << ", bar "
        << (m.restock ? std::to_string(*m.restock) : "-");
}

// Writes down what followed floors are told, and keeps every floor's last clock and bar the way
// the tower scene keeps them for a view made later.
class Recorder : public ShopObserver {
  public:
    Recorder(TarnWorld* w, bool everyTick) : world(w), everyTick_(everyTick) { world->setShopObserver(this); }
    ~Recorder() override { world->setShopObserver(nullptr); }

    bool reportsEveryTick() const override { return everyTick_; }
    void switchIndicator(TarnShop& s) override {
        note(s, "indicator " + std::to_string(s.getLastIndicatorStatus()));
    }
    void showConstructionClock(TarnShop& s, float left) override {
        memo[s.getShopID()].clock = left;
        note(s, "clock " + std::to_string(left));
    }
    void constructionFinished(TarnShop& s) override {
        memo[s.getShopID()].clock.reset();
        note(s, "built");
    }
    void setRestockProgress(TarnShop& s, float percent) override {
        memo[s.getShopID()].restock = percent;
        note(s, "bar " + std::to_string(percent));
    }
    void setDarkCoverVisible(TarnShop& s, bool on) override { note(s, on ? "dark" : "lit"); }
    bool isOnScreen(const TarnShop& s) const override { return followed.count(s.getShopID()) > 0; }
    void startNewBuyer(TarnShop& s, int32_t slot) override { note(s, "buyer " + std::to_string(slot)); }
    void startPutOnSale(TarnShop& s, int32_t slot) override { note(s, "on sale " + std::to_string(slot)); }
    void moneyCollected(TarnShop& s, int32_t coins) override { note(s, "paid " + std::to_string(coins)); }
    void refreshPersonIcon(TarnShop& s) override { note(s, "icons"); }

    engine::RefPtr<TarnWorld> world;
    std::set<int32_t> followed;  // shop ids
    std::vector<std::string> log;
    std::map<int32_t, Memo> memo;

  private:
    void note(const TarnShop& s, const std::string& what) {
        if (isOnScreen(s)) log.push_back(std::to_string(s.getShopID()) + " " + what);
    }
    bool everyTick_;
};

// Everything a tick reads or writes, for every floor.
std::string state(const TarnWorld& w) {
    std::ostringstream out;
    out << WorldSnapshot::of(w).text() << "\nneed tap " << w.getNumOfShopNeedAction() << "\n";
    for (const auto& s : w.getShops()) {
        out << s->getShopID() << ": indicator " << s->getLastIndicatorStatus() << " buyer "
            << s->getBuyerState() << " at " << s->getNextBuyerTime() << " freeze " << s->getSellingTickCount()
            << "\n";
    }
    return out.str();
}

// A small random source of the test's own, so the game's random draws stay the worlds' alone.
struct Dice {
    uint64_t s;
    uint32_t operator()(uint32_t n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(s >> 33) % n;
    }
};

struct Case {
    const char* name;
    int floors;
    uint64_t seed;
    int steps;
    bool clockGoesBack;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ScheduledTicks : public WorldTest, public ::testing::WithParamInterface<Case> {
  protected:
    // Apartments with and without people, floors being built and open floors with workers and
    // slots on short timers that start at different times.
    TarnWorld* tower(int floors) {
        engine::Random::seed(11);
        TarnWorld* w = emptyWorld();
        w->getTransport()->setStatus(TPStatusStopped);
        w->setComerState(ComerStateWalkingIn);  // no newcomers: the floors are what is compared
        const int64_t now = engine::Clock::now();
        for (int i = 0; i < floors; ++i) {
            const int kind = i % 6;
            if (kind == 0) {
                TarnShop* home = openFloor(w, ShopGenreApartment);
                if (i % 12 == 0) home->setResidents({1, 2});
                continue;
            }
            engine::RefPtr<TarnShop> s = w->buildShop(i % 2 ? ShopGenreRetail : ShopGenreService, i % 4);
            if (kind == 1) {
                s->setBuildPeriod(1 + i % 4);
                s->setStartTime(now - i * 7);
                continue;
            }
            s->constructFinished();
            s->setWorkers({1, 2, 3});
            for (int k = 0; k < 3; ++k) {
                TarnProduct* p = s->getProducts()[k].get();
                p->setStatus((i + k) % 3 == 0   ? ProductStatusEmpty
                             : (i + k) % 3 == 1 ? ProductStatusRestocking
                                                : ProductStatusSelling);
                p->setStartTime(now - (i * 13 + k * 29) % 300);
                p->setPreparePeriod(1 + (i * (k + 1)) % 5);
                p->setSellPeriod(1 + (i + k) % 4);
            }
        }
        return w;
    }

    void tickBoth(Recorder& all, Recorder& some, uint64_t tick) {
        const GameDate date = GameDate::now();
        engine::Random::seed(tick);
        all.world->update(1.0f, date);
        engine::Random::seed(tick);
        some.world->update(1.0f, date);
    }
};

// One step of play on a world, the same on both copies.
void act(Recorder& r, uint32_t what, uint32_t which, uint32_t slot) {
    TarnWorld* w = r.world.get();
    const auto& shops = w->getShops();
    TarnShop* shop = shops[which % shops.size()].get();
    const int32_t id = shop->getShopID();
    switch (what) {
        case 0:  // a view comes: followed first, then drawn
            w->followFloor(*shop, true);
            r.followed.insert(id);
            break;
        case 1:
            r.followed.erase(id);
            w->followFloor(*shop, false);
            break;
        case 2:
            shop->startRestocking(static_cast<int32_t>(slot));
            break;
        case 3:
            shop->collectProductsAndMoney();
            break;
        case 4:  // a new day: rent is due in every open apartment
            for (const auto& s : shops) {
                if (s->isApartment() && s->getStatus() == ShopStatusOpen) s->setStatus(ShopStatusRentReady);
            }
            break;
        case 5:
            shop->collectRent();
            break;
        case 6:
            shop->setShopLevel(shop->getShopLevel() + 1);
            break;
        case 7:
            if (!shop->isApartment()) shop->getWorkers().push_back(9);
            break;
        case 8:
            w->moveShopdirection(shop, 1);
            break;
        case 9:
            w->buildShop(ShopGenreRetail, 1);
            break;
        case 10:
            shop->finishAllProductInStatus(slot ? ProductStatusRestocking : ProductStatusSelling);
            break;
        case 11:
            shop->sellingAnimationEnded();
            break;
        case 12:
            shop->buyerLeft();
            break;
    }
}

TEST_P(ScheduledTicks, TicksAsIfEveryFloorWereTickedEveryTime) {
    const Case& c = GetParam();
    Recorder all(tower(c.floors), true);
    Recorder some(tower(c.floors), false);
    ASSERT_EQ(state(*all.world), state(*some.world));
    Dice dice{c.seed};
    uint32_t which = 0;
    for (int step = 0; step < c.steps; ++step) {
        const uint32_t roll = dice(100);
        if (roll < 40) {
            // Half the time the same floor as last time, so one floor sees a run of changes.
            if (dice(2)) which = dice(1000);
            const uint32_t what = dice(13), slot = dice(3);
            const size_t followedBefore = some.followed.size();
            engine::Random::seed(1000 + static_cast<uint64_t>(step));
            act(all, what, which, slot);
            engine::Random::seed(1000 + static_cast<uint64_t>(step));
            act(some, what, which, slot);
            if (what == 0 && some.followed.size() > followedBefore) {
                const int32_t id = all.world->getShops()[which % all.world->getShops().size()]->getShopID();
                EXPECT_EQ(all.memo[id], some.memo[id]) << "floor " << id << " followed at step " << step;
            }
        }
        int64_t dt = 1;
        if (roll >= 90 && roll < 95) dt = 30 + dice(600);
        if (roll >= 95 && roll < 97) dt = 86400;
        if (roll >= 97 && c.clockGoesBack) dt = -static_cast<int64_t>(60 + dice(3600));
        clock.advance(dt);
        tickBoth(all, some, static_cast<uint64_t>(step));
        ASSERT_EQ(state(*all.world), state(*some.world)) << "step " << step;
        ASSERT_EQ(all.log, some.log) << "step " << step;
        all.log.clear();
        some.log.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ScheduledTicks,
                         ::testing::Values(Case{"SteadyPlay", 40, 1, 600, false},
                                           Case{"ClockJumpsBothWays", 40, 2, 600, true},
                                           Case{"TallTower", 300, 3, 300, true},
                                           Case{"FewFloors", 3, 4, 400, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tower at rest costs its followed floors and the floors whose timer ends, whatever its height.
TEST_F(WorldTest, AQuietTickLooksOnlyAtFollowedAndDueFloors) {
    TarnWorld* w = emptyWorld();
    w->getTransport()->setStatus(TPStatusStopped);
    w->setComerState(ComerStateWalkingIn);
    for (int i = 0; i < 200; ++i) {
        TarnShop* s = openFloor(w, ShopGenreRetail);
        s->setWorkers({1});
        s->getProducts()[0]->setStatus(ProductStatusRestocking);
        s->getProducts()[0]->setStartTime(engine::Clock::now());
        s->getProducts()[0]->setPreparePeriod(i == 7 ? 1 : 600);  // floor 7 is ready in a minute
    }
    w->update(1, now());
    EXPECT_EQ(w->floorsLastTicked(), 200u) << "the first tick sees every floor";
    w->followFloor(*w->getShops()[3], true);
    clock.advance(1);
    w->update(1, now());
    EXPECT_EQ(w->floorsLastTicked(), 1u);
    clock.advance(60);
    w->update(1, now());
    EXPECT_EQ(w->floorsLastTicked(), 2u) << "followed and due";
    EXPECT_EQ(w->getShops()[7]->getStatus(), ShopStatusProductsReady);
    EXPECT_EQ(w->getNumOfShopNeedAction(), 1);
    w->getShops()[150]->setShopLevel(2);
    clock.advance(1);
    w->update(1, now());
    EXPECT_EQ(w->floorsLastTicked(), 2u) << "followed and changed";
    clock.advance(-10);
    w->update(1, now());
    EXPECT_EQ(w->floorsLastTicked(), 200u) << "the clock went back";
}

}  // namespace
