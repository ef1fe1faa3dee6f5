// Timers under clocks that went back and start times anywhere in the 64-bit range (a save file can
// hold any): no overflow, a start in the future settles as a start now, and prices stay sane.
#include <limits>

#include "model/ShopObserver.h"
#include "world_test_support.h"

namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kYear = 365 * 24 * 3600;

struct ClockRecorder : ShopObserver {
    float lastClock = -1;
    void showConstructionClock(TarnShop&, float remaining) override { lastClock = remaining; }
};

class ShopTimerEdges : public WorldTest {
  protected:
    ~ShopTimerEdges() override {
        for (auto& w : keep_) w->setShopObserver(nullptr);
    }
    // A world of its own for each floor, drawn by the recorder.
    TarnWorld* recordedWorld() {
        TarnWorld* w = emptyWorld();
        w->setShopObserver(&recorder);
        keep_.push_back(w);
        return w;
    }

    // An open restaurant with three workers and slot 0 in `status` since `start`.
    TarnShop* floorWithSlot(ProductStatus status, int64_t start, int32_t period = 5, int32_t level = 0) {
        TarnWorld* w = recordedWorld();
        TarnShop* shop = openFloor(w, ShopGenreRestaurant);
        addWorkers(w, shop, 3);
        shop->setShopLevel(level);
        TarnProduct* p = shop->getProducts()[0].get();
        p->setPreparePeriod(period);
        p->setSellPeriod(period);
        p->setStatus(status);
        p->setStartTime(start);
        return shop;
    }
    TarnShop* building(int64_t start, int32_t minutes) {
        TarnWorld* w = recordedWorld();
        engine::RefPtr<TarnShop> shop = w->buildShop(ShopGenreRestaurant, 0);
        shop->setStartTime(start);
        shop->setBuildPeriod(minutes);
        return shop.get();
    }
    void tick(TarnShop* shop) { shop->updatedateNowtotalTime(1, now(), -1); }

    ClockRecorder recorder;
    std::vector<engine::RefPtr<TarnWorld>> keep_;
};

// A restock started "in the future" is a restock started now: it costs one buck for a 5-minute
// restock, not one per hour of the year the clock went back, and it finishes 5 minutes later.
TEST_F(ShopTimerEdges, ProductStartedInTheFutureRunsFromNow) {
    for (ProductStatus status : {ProductStatusRestocking, ProductStatusSelling}) {
        SCOPED_TRACE(static_cast<int>(status));
        TarnShop* shop = floorWithSlot(status, kStart + kYear);
        EXPECT_EQ(shop->cashNeeded2FinishProduct(0), 1) << "before any tick";
        tick(shop);
        EXPECT_EQ(shop->getProducts()[0]->getStartTime(), kStart) << "settled as now";
        EXPECT_EQ(shop->getProducts()[0]->getStatus(), status);
        EXPECT_EQ(shop->cashNeeded2FinishProduct(0), 1);
        clock.advance(5 * 60 - 1);
        tick(shop);
        EXPECT_EQ(shop->getProducts()[0]->getStatus(), status);
        clock.advance(1);
        tick(shop);
        EXPECT_EQ(shop->getProducts()[0]->getStatus(),
                  status == ProductStatusRestocking ? ProductStatusReady : ProductStatusSold);
        clock.set(kStart);
    }
}

TEST_F(ShopTimerEdges, ConstructionStartedInTheFutureRunsFromNow) {
    TarnShop* shop = building(kStart + 10 * kYear, 5);
    EXPECT_EQ(shop->cashNeeded2FinishConstruction(), 1);
    tick(shop);
    EXPECT_EQ(shop->getStatus(), ShopStatusUnderConstruction);
    EXPECT_EQ(shop->getStartTime(), kStart);
    EXPECT_FLOAT_EQ(recorder.lastClock, 300) << "the clock shows 5 minutes, not ten years";
    clock.advance(300);
    tick(shop);
    EXPECT_EQ(shop->getStatus(), ShopStatusOpen);
}

// Start times, periods and levels at the ends of their ranges: every tick and price is defined
// (the sanitizer build checks), long-ago timers finish, far-future ones settle to now.
TEST_F(ShopTimerEdges, ExtremeValuesNeitherOverflowNorFinishEarly) {
    struct Case {
        int64_t start;
        int32_t period, level;
        bool doneOnFirstTick;
    } cases[] = {
        {kMin, 5, 0, true},
        {kMin + 1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), true},
        {kMax, 5, 0, false},
        {kMax, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), false},
        {kMax, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), true},
        {0, std::numeric_limits<int32_t>::max(), 0, false},
        {kStart - kYear, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.period << " " << c.level);
        for (ProductStatus status : {ProductStatusRestocking, ProductStatusSelling}) {
            TarnShop* shop = floorWithSlot(status, c.start, c.period, c.level);
            const int64_t price = shop->cashNeeded2FinishProduct(0);
            EXPECT_GE(price, 0);
            EXPECT_EQ(price == 0, c.doneOnFirstTick);
            EXPECT_GE(shop->cashNeeded2FinishRestockingProducts(), 0);
            tick(shop);
            EXPECT_EQ(shop->getProducts()[0]->getStatus() != status, c.doneOnFirstTick);
        }
        TarnShop* site = building(c.start, c.period);
        EXPECT_GE(site->cashNeeded2FinishConstruction(), 1);
        recorder.lastClock = -1;
        tick(site);
        EXPECT_EQ(site->getStatus() == ShopStatusOpen, c.doneOnFirstTick);
        if (!c.doneOnFirstTick) {
            EXPECT_GT(recorder.lastClock, 0);
            EXPECT_LE(recorder.lastClock, static_cast<float>(c.period) * 60);
        }
    }
}

}  // namespace
