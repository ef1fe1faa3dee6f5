/*
 * Pins down the coins that shops and apartments pay out, the bucks asked for skipping a wait, and
 * the effect of a VIP visit. The tests build a fresh world, force slot and floor statuses through
 * setters instead of playing up to them, then call a collecting, pricing or finishing method and
 * compare the outcome. The number of workers sets how many slots are unlocked, counted from slot
 * 0, so the tests use it to lock and unlock slots. Collecting goes by the floor's status, not by
 * its slots, so the payout test recomputes that status first.
 */
#include "world_test_support.h"

namespace {

class ShopMoney : public WorldTest {};

struct PayoutCase {
    int32_t price;
    int32_t level;
    int workers;
    int32_t skill;  // each worker's skill in the floor's genre
    int32_t expected;
};

TEST_F(ShopMoney, SoldSlotPaysPriceAndLevelWithTheSkillBonus) {
    // The rows fit (price + 150 * level) * (1 + workers * skill / 40), truncated once at the end.
    // For price 21600 at level 9 the base is 22950, three workers of skill 5 add 15 / 40, and
    // 31556.25 becomes 31556.
    const PayoutCase cases[] = {
        {150, 0, 0, 0, 150},
        {150, 2, 0, 0, 450},
        {150, 2, 3, 10, 787},     // bonus 30 / 40 = 0.75: trunc(1.75 * 450)
        {150, 2, 1, 2, 472},      // bonus 0.05: trunc(1.05 * 450) = 472.5
        {21600, 9, 3, 5, 31556},  // bonus 0.375: trunc(1.375 * 22950)
        // Single precision: 1.05f * 900 is just under 945, and trunc drops the coin.
        {150, 5, 1, 2, 944},
        {600, 8, 1, 2, 1889},
    };
    for (const PayoutCase& c : cases) {
        TarnWorld* w = emptyWorld();
        TarnShop* shop = openFloor(w, ShopGenreRestaurant);
        addWorkers(w, shop, c.workers, c.skill);
        shop->setShopLevel(c.level);
        // Slot 2 is used even in the rows with no workers, so a sold slot pays out although it is
        // locked.
        TarnProduct* p = shop->getProducts()[2].get();
        p->setPrice(c.price);
        p->setStatus(ProductStatusSold);
        // Setting a slot's status leaves the floor's status as it was. This call derives "money
        // ready" from the slots; while the floor still counts as open, collecting pays nothing.
        shop->updateShopStatustotalTime(now(), -1);
        ASSERT_EQ(shop->getStatus(), ShopStatusMoneyReady);

        const int32_t before = w->getTotalCoins();
        TarnShop::CollectResult r = shop->collectProductsAndMoney();
        EXPECT_EQ(r.coins, c.expected) << "price " << c.price << " level " << c.level;
        EXPECT_EQ(w->getTotalCoins() - before, c.expected);
        EXPECT_EQ(p->getStatus(), ProductStatusEmpty);
    }
}

TEST_F(ShopMoney, CollectingWithNothingToCollectChangesNothing) {
    TarnWorld* w = emptyWorld();
    TarnShop* shop = openFloor(w, ShopGenreRestaurant);
    addWorkers(w, shop, 1);
    shop->getProducts()[0]->setStatus(ProductStatusSold);
    // Status still "open": the tap of an open floor opens the dialog instead.
    TarnShop::CollectResult r = shop->collectProductsAndMoney();
    // The slot is both sold and unlocked, so the floor's status is all that holds the payment
    // back.
    EXPECT_EQ(r.coins, 0);
    EXPECT_EQ(shop->getProducts()[0]->getStatus(), ProductStatusSold);
    EXPECT_EQ(w->getTotalCoins(), 0);
}

struct RentCase {
    int32_t level;
    int residents;
    int32_t expected;
};

TEST_F(ShopMoney, RentByLevelAndResidents) {
    // The rows fit 200 coins per resident, times 1.1 for each level, truncated only after
    // multiplying by the residents. Level 10 with five residents gives 5 * 518.748 = 2593.7, so
    // 2593; truncating per resident first would give 2590.
    const RentCase cases[] = {{0, 5, 1000}, {10, 5, 2593}, {1, 2, 440}, {9, 1, 471}, {0, 0, 0}};
    for (const RentCase& c : cases) {
        TarnWorld* w = emptyWorld();
        TarnShop* home = openFloor(w, ShopGenreApartment);
        for (int i = 0; i < c.residents; ++i) ASSERT_TRUE(w->movePersontoHome(TarnPerson::create(), home));
        home->setShopLevel(c.level);
        // Rent is due only in this status. Collecting puts the floor back to open, which is why
        // the second call below returns 0.
        home->setStatus(ShopStatusRentReady);
        EXPECT_EQ(home->collectRent(), c.expected) << "level " << c.level;
        EXPECT_EQ(w->getTotalCoins(), c.expected);
        EXPECT_EQ(home->getStatus(), ShopStatusOpen);
        EXPECT_EQ(home->collectRent(), 0);  // nothing twice
    }
}

TEST_F(ShopMoney, BucksToFinishAreOnePerStartedHour) {
    struct Case {
        int64_t remaining;
        int64_t bucks;
    };
    // An overdue slot costs nothing: the next tick completes it anyway.
    const Case cases[] = {{1, 1}, {3600, 1}, {3601, 2}, {7200, 2}, {0, 0}, {-7300, 0}};
    for (const Case& c : cases) {
        TarnWorld* w = emptyWorld();
        TarnShop* shop = openFloor(w, ShopGenreRetail);
        addWorkers(w, shop, 1);
        shop->setShopLevel(1);
        TarnProduct* p = shop->getProducts()[0].get();
        p->setPreparePeriod(600);  // long enough that every case started in the past
        // Level 1 adds 5 minutes to the prepare period, so the full restock is 605 minutes, or
        // 36300 seconds.
        const int64_t total = (p->getPreparePeriod() + 5) * 60;
        p->setStatus(ProductStatusRestocking);
        // Backdating the start leaves exactly the wanted time: for 3601 seconds remaining the slot
        // started 32699 seconds ago. No tick follows, so an overdue slot is still restocking when
        // it is priced.
        p->setStartTime(engine::Clock::now() - (total - c.remaining));
        EXPECT_EQ(shop->cashNeeded2FinishRestockingProducts(), c.bucks) << "remaining " << c.remaining;
        EXPECT_EQ(shop->cashNeeded2FinishProduct(0), c.bucks);
    }
}

TEST_F(ShopMoney, BucksToFinishCountOnlyUnlockedRestockingSlots) {
    TarnWorld* w = emptyWorld();
    TarnShop* shop = openFloor(w, ShopGenreRetail);
    // Two workers unlock slots 0 and 1. Slot 1 is switched to selling below and slot 2 restocks
    // while locked, so neither may add to the price.
    addWorkers(w, shop, 2);
    for (auto& p : shop->getProducts()) {
        p->setStatus(ProductStatusRestocking);
        p->setStartTime(engine::Clock::now());
    }
    shop->getProducts()[1]->setStatus(ProductStatusSelling);
    // Slot 0 alone: its full prepare period, one buck per started hour.
    const int64_t prepare = shop->getProducts()[0]->getPreparePeriod() * 60;
    // Integer division that rounds up: 7200 seconds give 2, 7201 give 3.
    EXPECT_EQ(shop->cashNeeded2FinishRestockingProducts(), (prepare - 1) / 3600 + 1);
    // With no workers every slot is locked, so the price drops to 0 although slot 0 is still
    // restocking.
    shop->getWorkers().clear();
    EXPECT_EQ(shop->cashNeeded2FinishRestockingProducts(), 0);
}

TEST_F(ShopMoney, ConstructionCostsAtLeastOneBuck) {
    TarnWorld* w = emptyWorld();
    // The floor at door 0 builds in 5 minutes. Ten floors come first so that the next one takes
    // longer than an hour and its price can be seen to fall.
    for (int i = 0; i < 10; ++i) openFloor(w, ShopGenreRetail);
    engine::RefPtr<TarnShop> shop = w->buildShop(ShopGenreRetail, 1);  // door 10: 90 minutes
    EXPECT_EQ(shop->cashNeeded2FinishConstruction(), 2);
    clock.advance(90 * 60 - 3600);
    EXPECT_EQ(shop->cashNeeded2FinishConstruction(), 1);
    clock.advance(5000);  // overdue, not yet ticked
    // By now 6800 seconds of a 5400-second build have passed. The price stays at 1, unlike that of
    // an overdue slot, which is 0.
    EXPECT_EQ(shop->cashNeeded2FinishConstruction(), 1);
}

TEST_F(ShopMoney, FinishingTouchesOnlyUnlockedSlots) {
    TarnWorld* w = emptyWorld();
    TarnShop* shop = openFloor(w, ShopGenreRetail);
    addWorkers(w, shop, 1);
    for (auto& p : shop->getProducts()) {
        p->setStatus(ProductStatusRestocking);
        // Starting now keeps the timers from running out during the recomputation, which would
        // make the locked slots ready too.
        p->setStartTime(engine::Clock::now());
    }
    shop->finishAllProductInStatus(ProductStatusRestocking);
    EXPECT_EQ(shop->getProducts()[0]->getStatus(), ProductStatusReady);
    EXPECT_EQ(shop->getProducts()[1]->getStatus(), ProductStatusRestocking);
    EXPECT_EQ(shop->getProducts()[2]->getStatus(), ProductStatusRestocking);
    // Slots 1 and 2 are still restocking, so a ready slot outranks restocking ones in the floor's
    // status.
    EXPECT_EQ(shop->getStatus(), ShopStatusProductsReady);  // recomputed at once
}

struct VipCase {
    const char* what;
    int32_t vipType;
    ShopGenre genre;
    ShopStatus floorStatus;
    int workers;
    ProductStatus slots[3];
    ShopStatus expectedStatus;
    ProductStatus expectedSlots[3];
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its text; without
// it the parameter would be printed as raw bytes. It has to stay in the namespace of VipCase.
void PrintTo(const VipCase& c, std::ostream* os) {
    *os << c.what;
}

class ShopVip : public WorldTest, public ::testing::WithParamInterface<VipCase> {};

TEST_P(ShopVip, Effect) {
    const VipCase& c = GetParam();
    TarnWorld* w = emptyWorld();
    // Built rather than opened, so the construction rows get a floor that really has a build
    // running. The other rows overwrite the status just below.
    engine::RefPtr<TarnShop> shop = w->buildShop(c.genre, 0);
    addWorkers(w, shop, c.workers);
    shop->setStatus(c.floorStatus);
    for (int k = 0; k < 3; ++k) {
        shop->getProducts()[k]->setStatus(c.slots[k]);
        shop->getProducts()[k]->setStartTime(engine::Clock::now());
    }
    TarnPerson* vip = TarnPerson::create();
    vip->setVipType(c.vipType);
    shop->doVIPJob(vip);
    EXPECT_EQ(shop->getStatus(), c.expectedStatus) << c.what;
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(shop->getProducts()[k]->getStatus(), c.expectedSlots[k]) << c.what << k;
}

// One-letter names keep the before and after slots of a row short enough to compare by eye.
constexpr ProductStatus E = ProductStatusEmpty;
constexpr ProductStatus R = ProductStatusRestocking;
constexpr ProductStatus D = ProductStatusReady;
constexpr ProductStatus S = ProductStatusSelling;
constexpr ProductStatus X = ProductStatusSold;

// Slots read from 0 to 2, before and after the visit. In the first row two workers unlock slots 0
// and 1, so {S, S, S} becomes {X, X, S} and the floor turns to money ready. Rows whose slots stay
// unchanged check that a visit of the wrong kind, or to the wrong floor, has no effect on them.
INSTANTIATE_TEST_SUITE_P(
    Visits, ShopVip,
    ::testing::Values(
        VipCase{"buy all sells the unlocked slots",
                VIPTypeBuyAll,
                ShopGenreRetail,
                ShopStatusOpen,
                2,
                {S, S, S},
                ShopStatusMoneyReady,
                {X, X, S}},
        VipCase{"finish restocking",
                VIPTypeFinishRestocking,
                ShopGenreRetail,
                ShopStatusRestocking,
                3,
                {R, S, R},
                ShopStatusProductsReady,
                {D, S, D}},
        VipCase{"buy all skips a floor being built",
                VIPTypeBuyAll,
                ShopGenreRetail,
                ShopStatusUnderConstruction,
                1,
                {S, E, E},
                ShopStatusUnderConstruction,
                {S, E, E}},
        VipCase{"finish construction",
                VIPTypeFinishConstruction,
                ShopGenreRetail,
                ShopStatusUnderConstruction,
                0,
                {E, E, E},
                ShopStatusOpen,
                {E, E, E}},
        VipCase{"finish construction on an open floor",
                VIPTypeFinishConstruction,
                ShopGenreRetail,
                ShopStatusRestocking,
                1,
                {R, E, E},
                ShopStatusRestocking,
                {R, E, E}},
        VipCase{
            "no VIP", VIPTypeNone, ShopGenreRetail, ShopStatusOpen, 1, {S, E, E}, ShopStatusOpen, {S, E, E}},
        // An apartment has no unlocked slots, but the recomputation reopens one waiting for rent.
        VipCase{"apartment rent is lost to buy all",
                VIPTypeBuyAll,
                ShopGenreApartment,
                ShopStatusRentReady,
                0,
                {E, E, E},
                ShopStatusOpen,
                {E, E, E}},
        VipCase{"apartment rent is lost to restocking",
                VIPTypeFinishRestocking,
                ShopGenreApartment,
                ShopStatusRentReady,
                0,
                {E, E, E},
                ShopStatusOpen,
                {E, E, E}}));

}  // namespace
