/*
 * Checks how a floor's status follows from its slots and workers, and how restocking, selling,
 * construction and buyer timers move it along. A tick first lets due timers change the slots or
 * end construction, and the status is then derived again unless it is frozen after goods went on
 * sale. Two times are in play: timers compare start times with the engine clock, which the tests
 * advance by hand, while buyer planning uses the running total passed to the update. Most
 * expectations therefore sit one second before a limit and exactly on it.
 */
#include "engine/base/Random.h"
#include "model/ShopObserver.h"
#include "world_test_support.h"

namespace {

constexpr ProductStatus E = ProductStatusEmpty;
constexpr ProductStatus R = ProductStatusRestocking;
constexpr ProductStatus D = ProductStatusReady;
constexpr ProductStatus S = ProductStatusSelling;
constexpr ProductStatus X = ProductStatusSold;

// The workers matter because an empty slot asks for restocking only if it is unlocked.
struct StatusCase {
    ProductStatus slots[3];
    int workers;
    ShopStatus expected;
};

class ShopStatusDerivation : public WorldTest, public ::testing::WithParamInterface<StatusCase> {};

// Running slots started "now" so no timer ends during the recomputation.
TEST_P(ShopStatusDerivation, FromSlotsAndWorkers) {
    const StatusCase& c = GetParam();
    TarnWorld* w = emptyWorld();
    TarnShop* shop = openFloor(w, ShopGenreService);
    addWorkers(w, shop, c.workers);
    for (int k = 0; k < 3; ++k) {
        shop->getProducts()[k]->setStatus(c.slots[k]);
        shop->getProducts()[k]->setStartTime(engine::Clock::now());
    }
    shop->updateShopStatustotalTime(now(), -1);
    EXPECT_EQ(shop->getStatus(), c.expected);
    // The recomputation also records the status for the indicator, and the two must agree.
    EXPECT_EQ(shop->getLastIndicatorStatus(), c.expected);
}

// Ready, sold and restocking slots count even when locked; empty ones count only when unlocked.
// Goods or money to collect come first, then restocking, then the need to restock, and open is
// what remains. So {S, X, E} with one worker is money ready although slot 1 is locked.
INSTANTIATE_TEST_SUITE_P(Slots, ShopStatusDerivation,
                         ::testing::Values(StatusCase{{E, E, E}, 1, ShopStatusNeedsRestock},
                                           StatusCase{{E, E, E}, 0, ShopStatusOpen},
                                           StatusCase{{E, E, E}, 3, ShopStatusNeedsRestock},
                                           // idle = 1 but one slot restocks: restocking wins
                                           StatusCase{{R, E, E}, 2, ShopStatusRestocking},
                                           // a restocking slot counts even when it is not unlocked
                                           StatusCase{{E, E, R}, 1, ShopStatusRestocking},
                                           StatusCase{{D, X, S}, 3, ShopStatusProductsAndMoneyReady},
                                           StatusCase{{D, E, E}, 0, ShopStatusProductsReady},
                                           StatusCase{{S, X, E}, 1, ShopStatusMoneyReady},
                                           StatusCase{{S, E, E}, 1, ShopStatusOpen},
                                           // slot 1 is unlocked by the second worker and empty
                                           StatusCase{{S, E, E}, 2, ShopStatusNeedsRestock},
                                           StatusCase{{S, S, S}, 3, ShopStatusOpen}));

class ShopTimers : public WorldTest {};

TEST_F(ShopTimers, RestockAndSellPeriodsGrowWithTheLevel) {
    TarnWorld* w = emptyWorld();
    TarnShop* shop = openFloor(w, ShopGenreApparel);  // door 0
    addWorkers(w, shop, 3);
    shop->setShopLevel(2);
    TarnProduct* p = shop->getProducts()[0].get();
    // Each level adds 5 minutes to preparing and 10 to selling, so level 2 adds 10 and 20.
    const int64_t prepare = (p->getPreparePeriod() + 10) * 60;
    const int64_t sell = (p->getSellPeriod() + 20) * 60;

    ASSERT_TRUE(shop->startRestocking(0));
    clock.advance(prepare - 1);
    shop->updatedateNowtotalTime(1, now(), 1);
    EXPECT_EQ(p->getStatus(), ProductStatusRestocking);
    clock.advance(1);
    shop->updatedateNowtotalTime(1, now(), 2);
    EXPECT_EQ(p->getStatus(), ProductStatusReady);
    EXPECT_EQ(shop->getStatus(), ShopStatusProductsReady);

    // Collecting also puts ready goods on sale and restarts the slot's start time, so the selling
    // period counts from this moment and not from the end of the restock.
    shop->collectProductsAndMoney();
    EXPECT_EQ(p->getStatus(), ProductStatusSelling);
    EXPECT_EQ(p->getStartTime(), engine::Clock::now());
    clock.advance(sell - 1);
    shop->updatedateNowtotalTime(1, now(), 3);
    EXPECT_EQ(p->getStatus(), ProductStatusSelling);
    clock.advance(1);
    // This is only the second tick after the goods went on sale, so the floor's status is still
    // frozen. The freeze does not hold up the slot's own timer.
    shop->updatedateNowtotalTime(1, now(), 4);
    EXPECT_EQ(p->getStatus(), ProductStatusSold);
}

TEST_F(ShopTimers, RestockingOnlyStartsOnUnlockedEmptySlots) {
    TarnWorld* w = emptyWorld();
    TarnShop* shop = openFloor(w, ShopGenreApparel);
    addWorkers(w, shop, 1);
    // With one worker only slot 0 is unlocked. The other refusals are a slot that is already
    // restocking and an index past the last slot.
    EXPECT_FALSE(shop->startRestocking(1));
    EXPECT_TRUE(shop->startRestocking(0));
    EXPECT_FALSE(shop->startRestocking(0));
    EXPECT_FALSE(shop->startRestocking(3));
}

TEST_F(ShopTimers, PutOnSaleFreezesTheStatusForFiveTicks) {
    TarnWorld* w = emptyWorld();
    TarnShop* shop = openFloor(w, ShopGenreApparel);
    addWorkers(w, shop, 2);
    shop->getProducts()[0]->setStatus(ProductStatusReady);
    shop->updateShopStatustotalTime(now(), -1);
    ASSERT_EQ(shop->getStatus(), ShopStatusProductsReady);

    TarnShop::CollectResult r = shop->collectProductsAndMoney();
    EXPECT_EQ(r.putOnSale, 1);
    EXPECT_EQ(shop->getStatus(), ShopStatusSellingStarted);
    // The clock stands still here, so the freeze is counted in ticks and not in seconds. Four
    // ticks keep it, and the fifth releases it and derives the status again.
    for (int tick = 1; tick <= 4; ++tick) {
        shop->updatedateNowtotalTime(1, now(), static_cast<float>(tick));
        EXPECT_EQ(shop->getStatus(), ShopStatusSellingStarted) << "tick " << tick;
    }
    shop->updatedateNowtotalTime(1, now(), 5);
    EXPECT_EQ(shop->getStatus(), ShopStatusNeedsRestock);  // slot 1 is unlocked and empty

    // The animation's end releases the freeze at once.
    shop->getProducts()[1]->setStatus(ProductStatusReady);
    // This tick turns the floor to products ready, which the next collect needs before it will put
    // slot 1 on sale.
    shop->updatedateNowtotalTime(1, now(), 6);
    shop->collectProductsAndMoney();
    // Without this call the next tick would still show that selling has started. With it, the
    // status is derived at once, and two unlocked selling slots make an open floor.
    shop->sellingAnimationEnded();
    shop->updatedateNowtotalTime(1, now(), 7);
    EXPECT_EQ(shop->getStatus(), ShopStatusOpen);
}

TEST_F(ShopTimers, ConstructionEndsOnTheTickItsTimeRunsOut) {
    TarnWorld* w = emptyWorld();
    engine::RefPtr<TarnShop> shop = w->buildShop(ShopGenreRetail, 0);
    ASSERT_EQ(shop->getStatus(), ShopStatusUnderConstruction);
    clock.advance(5 * 60 - 1);
    shop->updatedateNowtotalTime(1, now(), 1);
    EXPECT_EQ(shop->getStatus(), ShopStatusUnderConstruction);
    clock.advance(1);
    shop->updatedateNowtotalTime(1, now(), 2);
    EXPECT_EQ(shop->getStatus(), ShopStatusOpen);
    // The start time is cleared once the build is over.
    EXPECT_EQ(shop->getStartTime(), 0);
}

TEST_F(ShopTimers, ApartmentStatusIsNeverDerivedFromSlots) {
    TarnWorld* w = emptyWorld();
    TarnShop* home = openFloor(w, ShopGenreApartment);
    home->setStatus(ShopStatusRentReady);
    // The three slots are empty and there are no workers, so deriving from them would give open
    // and the rent would be lost. The tick has to leave the status alone and still pass it on to
    // the indicator.
    home->updatedateNowtotalTime(1, now(), 1);
    EXPECT_EQ(home->getStatus(), ShopStatusRentReady);
    EXPECT_EQ(home->getLastIndicatorStatus(), ShopStatusRentReady);
    EXPECT_TRUE(home->needTapAction());
}

}  // namespace

namespace {

TEST_F(ShopTimers, FinishingProductsDoesNotEndConstruction) {
    TarnWorld* w = emptyWorld();
    engine::RefPtr<TarnShop> shop = w->buildShop(ShopGenreRetail, 0);
    // An unlocked empty slot would normally make the floor ask for restocking, so a status derived
    // too early would show up here.
    addWorkers(w, shop, 1);  // hired while the floor is still being built
    shop->finishAllProductInStatus(ProductStatusRestocking);
    EXPECT_EQ(shop->getStatus(), ShopStatusUnderConstruction);
    // The same must hold when the world ticks its floors.
    w->update(1, now());
    EXPECT_EQ(shop->getStatus(), ShopStatusUnderConstruction);
}

// Buyers are planned 20 + r mod 10 s ahead, only while a slot sells on a floor on screen.
class OnScreen : public ShopObserver {
  public:
    // Registers itself for its own lifetime. It holds a reference to the world so that the
    // destructor can still unregister, and the world is never left with a dangling observer.
    explicit OnScreen(TarnWorld* w) : world(w) { world->setShopObserver(this); }
    ~OnScreen() override { world->setShopObserver(nullptr); }
    bool isOnScreen(const TarnShop&) const override { return visible; }
    void startNewBuyer(TarnShop&, int32_t slot) override { buyers.push_back(slot); }
    engine::RefPtr<TarnWorld> world;
    bool visible = true;
    std::vector<int32_t> buyers;
};

TEST_F(ShopTimers, BuyerPacing) {
    TarnWorld* w = emptyWorld();
    OnScreen view(w);
    TarnShop* shop = openFloor(w, ShopGenreRetail);
    addWorkers(w, shop, 3);
    // Created after the floor is set up, so that set-up cannot use up the draws. The 7 sets the
    // delay and the 5 picks the slot.
    engine::ScriptedRandom random({7, 5});
    for (int k : {0, 2}) {
        shop->getProducts()[k]->setStatus(ProductStatusSelling);
        shop->getProducts()[k]->setStartTime(engine::Clock::now());
    }
    shop->updateShopStatustotalTime(now(), 10.5f);
    EXPECT_EQ(shop->getBuyerState(), 1);
    EXPECT_EQ(shop->getNextBuyerTime(), 37);  // trunc(10.5 + 20 + 7)
    shop->updateShopStatustotalTime(now(), 37.0f);
    EXPECT_TRUE(view.buyers.empty()) << "due strictly after the planned time";
    // The engine clock has not moved, only the total time, so both slots are still selling when
    // the buyer comes due.
    shop->updateShopStatustotalTime(now(), 37.5f);
    EXPECT_EQ(shop->getBuyerState(), 2);
    EXPECT_EQ(view.buyers, std::vector<int32_t>{2});  // selling slots {0, 2}, entry 5 mod 2

    view.visible = false;  // scrolled away: the plan is dropped
    shop->updateShopStatustotalTime(now(), 40.0f);
    EXPECT_EQ(shop->getBuyerState(), 0);
    EXPECT_EQ(shop->getNextBuyerTime(), -1);
}

}  // namespace
