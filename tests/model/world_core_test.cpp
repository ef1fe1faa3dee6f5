/*
 * Builds small towers and checks the world model's bookkeeping: the starting set-up, floor prices
 * and build times, id assignment, lookups, floor swaps, and how a person finds its world. Tests
 * about the starting state call setupDefaultWorld(), while the others grow a tower from
 * emptyWorld(). Floors and persons refer to each other by id, so many checks compare an id on one
 * side with the list or lookup on the other. The objects are reference counted, and the tests that
 * depend on lifetime use an inner AutoreleasePool together with a RefPtr.
 */
#include "world_test_support.h"

namespace {

class WorldCore : public WorldTest {};

TEST_F(WorldCore, DefaultWorld) {
    // Declared outside the inner pool so that this reference keeps the world alive when the pool
    // drains. The reference counts checked further down mean something only after that drain.
    engine::RefPtr<TarnWorld> w;
    {
        engine::AutoreleasePool inner;  // after it drains only the world holds its objects
        w = TarnWorld::create();
        w->setupDefaultWorld();
    }
    EXPECT_EQ(w->getTotalCoins(), 8000);
    EXPECT_EQ(w->getWorldDataVersion(), 1);
    EXPECT_EQ(w->getBestCarGrade(), 1);
    EXPECT_EQ(w->getCarDisplayGrade(), 1);
    ASSERT_NE(w->getTransport(), nullptr);
    EXPECT_EQ(w->getTransport()->getSpeedGrade(), 1);
    EXPECT_EQ(w->getTransport()->getDisplayGrade(), 1);
    // Bucks are kept by the store, not in the world. With an empty balance the set-up brings it to
    // 8; the next test shows what happens when some are already there.
    EXPECT_EQ(w->getCashCount(), 8);

    // This has to be an ASSERT, because the two lines below index the list and would read past its
    // end if floors were missing.
    ASSERT_EQ(w->getShops().size(), 2u);
    const TarnShop* home = w->getShops()[0].get();
    const TarnShop* food = w->getShops()[1].get();
    EXPECT_EQ(home->getName(), "Candy House");
    EXPECT_EQ(home->getShopGenre(), ShopGenreApartment);
    EXPECT_EQ(food->getName(), "Ice Cream");
    EXPECT_EQ(food->getShopGenre(), ShopGenreRestaurant);
    EXPECT_EQ(food->getProductRevenueFactor(), 5);
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(w->getShops()[d]->getDoorNumber(), d);
        EXPECT_EQ(w->getShops()[d]->getShopID(), d);
        EXPECT_EQ(w->getShops()[d]->getStatus(), ShopStatusOpen);
        // A count of 1 means the world's own list is the sole owner, so removing a floor from that
        // list would destroy it.
        EXPECT_EQ(w->getShops()[d]->getReferenceCount(), 1u) << "the builder's extra reference was released";
    }

    ASSERT_EQ(w->getResidents().size(), 1u);
    TarnPerson* first = w->getResidents()[0].get();
    EXPECT_EQ(first->getPersonID(), 0);
    EXPECT_EQ(first->getHomeShopID(), home->getShopID());
    // The floor stores residents by id while the person stores the floor's id, so both directions
    // of the link have to agree.
    EXPECT_EQ(home->getResidents(), std::vector<int32_t>{0});
    ASSERT_NE(w->getPlayerAvatar(), nullptr);
    // The one resident has id 0, so a null result also proves that the avatar does not share that
    // id.
    EXPECT_EQ(w->personFromID(w->getPlayerAvatar()->getPersonID()), nullptr)
        << "the avatar is not a resident";
}

TEST_F(WorldCore, DefaultWorldLeavesANonZeroBucksBalance) {
    // The balance is put in place before the set-up runs. The 3 bucks are then neither replaced by
    // the starting 8 nor topped up to 11.
    StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, 3);
    TarnWorld* w = TarnWorld::create();
    w->setupDefaultWorld();
    EXPECT_EQ(w->getCashCount(), 3);
}

TEST_F(WorldCore, NextFloorPrices) {
    struct Case {
        int floors;
        int32_t price;
    };
    // The prices follow 250 x (floors + 1) squared: 250 x 1 = 250, 250 x 9 = 2250, 250 x 16 = 4000
    // and 250 x 121 = 30250.
    const Case cases[] = {{0, 250}, {2, 2250}, {3, 4000}, {10, 30250}};
    for (const Case& c : cases) {
        TarnWorld* w = emptyWorld();
        // Nothing opens these floors, so they stay under construction, and they still raise the
        // price of the next one.
        for (int i = 0; i < c.floors; ++i) w->buildShop(ShopGenreRetail, 0);
        EXPECT_EQ(w->coinsNeed4NextShop(), c.price) << c.floors << " floors";
    }
    // Past 2929 floors the price no longer fits in 32 bits: it stops at the largest coin amount.
    TarnWorld* tall = emptyWorld();
    // One shop is repeated 2930 times, because the price depends on the length of the list alone.
    // 250 x 2931 squared is 2147690250, just above INT32_MAX at 2147483647, while 2929 floors give
    // 2146225000, which still fits.
    std::vector<engine::RefPtr<TarnShop>> floors(2930, engine::RefPtr<TarnShop>(TarnShop::create()));
    tall->setShops(floors);
    EXPECT_EQ(tall->coinsNeed4NextShop(), INT32_MAX);
}

TEST_F(WorldCore, NewFloorsGetIdsDoorsAndBuildPeriods) {
    TarnWorld* w = emptyWorld();
    // Doors 0 to 4 take a flat 5 minutes. From door 5 the time is door x 15 - 60, so door 5 gives
    // 15, door 10 gives 90 and door 20 gives 240.
    const int32_t minutesByDoor[] = {5, 5, 5, 5, 5, 15, 30, 45, 60, 75, 90};
    for (int door = 0; door < 21; ++door) {
        engine::RefPtr<TarnShop> s = w->buildShop(ShopGenreService, door % 7);
        EXPECT_EQ(s->getDoorNumber(), door);
        EXPECT_EQ(s->getShopID(), door);
        EXPECT_EQ(s->getStatus(), ShopStatusUnderConstruction);
        EXPECT_EQ(s->getStartTime(), kStart);
        EXPECT_EQ(s->getProducts().size(), 3u);
        const int32_t expected = door < 11 ? minutesByDoor[door] : door * 15 - 60;
        EXPECT_EQ(s->getBuildPeriod(), expected) << "door " << door;
    }
    EXPECT_EQ(w->getShops()[20]->getBuildPeriod(), 240);
    // Ids continue after the largest one, not after the count.
    w->getShops()[3]->setShopID(40);
    // There are 21 floors at this point, so an id taken from the count would be 21. The largest id
    // is now 40, which gives 41.
    EXPECT_EQ(w->buildShop(ShopGenreService, 0)->getShopID(), 41);
    // A pair that is not in the catalogue builds the first row.
    EXPECT_EQ(w->buildShop(ShopGenreService, 99)->getName(), "Candy House");
}

TEST_F(WorldCore, LookupsById) {
    TarnWorld* w = TarnWorld::create();
    w->setupDefaultWorld();
    // -1 is the id a person carries when it has no job, so the lookup must answer it with null, as
    // it does an id that no floor has.
    EXPECT_EQ(w->shopFromID(-1), nullptr);
    EXPECT_EQ(w->shopFromID(1), w->getShops()[1].get());
    EXPECT_EQ(w->shopFromID(7), nullptr);
    EXPECT_EQ(w->personFromID(0), w->getResidents()[0].get());
    EXPECT_EQ(w->personFromID(1), nullptr);
    EXPECT_EQ(w->getShops()[0]->residentFromIndex(0), w->getResidents()[0].get());
    // An index past the end of a floor's list gives null too, so callers can ask for a slot
    // without checking the list size first.
    EXPECT_EQ(w->getShops()[0]->residentFromIndex(1), nullptr);
    EXPECT_EQ(w->getShops()[1]->workerFromIndex(0), nullptr);
}

TEST_F(WorldCore, PersonIdsAreTheLargestPlusOne) {
    TarnWorld* w = emptyWorld();
    TarnShop* home = openFloor(w, ShopGenreApartment);
    TarnShop* shop = openFloor(w, ShopGenreRetail);
    // The five moves hand out ids 0 to 4 and fill the apartment. Without a delivery to finish, the
    // persons stay in the moving-in status.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(w->movePersontoHome(TarnPerson::create(), home));
    EXPECT_EQ(w->personFromID(4)->getStatus(), PersonStatusMovingIn);
    EXPECT_FALSE(w->movePersontoHome(TarnPerson::create(), home)) << "an apartment holds five";
    EXPECT_FALSE(w->movePersontoHome(TarnPerson::create(), shop)) << "only apartments are homes";
    EXPECT_FALSE(w->movePersontoHome(nullptr, home));
    TarnShop* second = openFloor(w, ShopGenreApartment);
    TarnPerson* p = TarnPerson::create();
    ASSERT_TRUE(w->movePersontoHome(p, second));
    // The refused moves above used up no id: the largest id in the world is still 4, so the next
    // accepted person gets 5.
    EXPECT_EQ(p->getPersonID(), 5);
    EXPECT_EQ(p->getHomeShopID(), second->getShopID());
}

TEST_F(WorldCore, AllNormalFloorsCountsFloorsNotKinds) {
    TarnWorld* w = emptyWorld();
    std::vector<engine::RefPtr<TarnShop>> floors;
    // Adds a floor by hand instead of through buildShop(), so genre, type and the catalogue row
    // they select are set explicitly. The floors vector keeps a reference to each shop.
    auto add = [&](int32_t genre, int32_t type) {
        TarnShop* s = TarnShop::create();
        s->setShopGenre(static_cast<ShopGenre>(genre));
        s->setShopTypeInGenre(type);
        s->setDef(ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(genre, type));
        floors.emplace_back(s);
    };
    for (int i = 0; i < 58; ++i) add(ShopGenreRetail, 0);     // one kind, many floors
    for (int i = 0; i < 6; ++i) add(ShopGenreApartment, 15);  // special floors do not count
    w->setShops(floors);
    // The tower has 64 floors, but only 58 of them count. One more ordinary floor makes 59 and
    // turns the answer to true, although retail type 0 accounts for 58 of those.
    EXPECT_FALSE(w->allNormalShopHasBeenBuilt());
    add(ShopGenreApartment, 0);
    w->setShops(floors);
    EXPECT_TRUE(w->allNormalShopHasBeenBuilt());
}

// One attempted swap: index is the floor's position before the move, direction is 1 for up and 2
// for down, and moved is the expected return value.
struct MoveCase {
    const char* what;
    int index;
    int32_t direction;
    bool moved;
};

// GoogleTest finds this overload by argument lookup and prints the case's text for the parameter
// instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.what;
}

class WorldMoveFloors : public WorldTest, public ::testing::WithParamInterface<MoveCase> {};

// Tower: 0 open, 1 open, 2 under construction, 3 open.
TEST_P(WorldMoveFloors, Swap) {
    const MoveCase& c = GetParam();
    TarnWorld* w = emptyWorld();
    openFloor(w, ShopGenreRetail, 0);
    openFloor(w, ShopGenreRetail, 1);
    w->buildShop(ShopGenreRetail, 2);
    openFloor(w, ShopGenreRetail, 3);
    // The floors are remembered by pointer, because after a swap an index no longer identifies the
    // same floor.
    std::vector<TarnShop*> before;
    for (auto& s : w->getShops()) before.push_back(s.get());

    EXPECT_EQ(w->moveShopdirection(before[c.index], c.direction), c.moved) << c.what;
    std::vector<TarnShop*> expected = before;
    if (c.moved) std::swap(expected[c.index], expected[c.direction == 1 ? c.index + 1 : c.index - 1]);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(w->getShops()[i].get(), expected[i]) << c.what;
        // Door numbers must match positions after a refused move as well as after a successful
        // one.
        EXPECT_EQ(w->getShops()[i]->getDoorNumber(), static_cast<int32_t>(i)) << c.what;
    }
}

// A floor being built blocks only the floor directly below it from moving up. The floor above may
// move down past it, and the unfinished floor may itself move up. A direction other than 1 or 2 is
// refused, as is a move beyond either end of the tower.
INSTANTIATE_TEST_SUITE_P(Moves, WorldMoveFloors,
                         ::testing::Values(MoveCase{"up", 0, 1, true}, MoveCase{"down", 1, 2, true},
                                           MoveCase{"up under a floor being built", 1, 1, false},
                                           MoveCase{"down over a floor being built", 3, 2, true},
                                           MoveCase{"the floor being built moves up", 2, 1, true},
                                           MoveCase{"top floor up", 3, 1, false},
                                           MoveCase{"bottom floor down", 0, 2, false},
                                           MoveCase{"unknown direction", 1, 0, false},
                                           MoveCase{"direction -1", 1, -1, false}));

TEST_F(WorldCore, MovingAFloorNotInTheTowerFails) {
    TarnWorld* w = emptyWorld();
    openFloor(w, ShopGenreRetail);
    TarnShop* stranger = TarnShop::create();
    EXPECT_FALSE(w->moveShopdirection(stranger, 1));
    EXPECT_FALSE(w->moveShopdirection(nullptr, 2));
}

}  // namespace

namespace {

TEST_F(WorldCore, PersonsReachTheirWorldAndNothingAfterItIsGone) {
    TarnPerson* p = TarnPerson::create();
    // This extra reference keeps the person usable after its world is gone. The release() at the
    // end of the test balances it.
    p->retain();
    {
        engine::RefPtr<TarnWorld> w;
        {
            // Once this pool drains, w is the last holder of the world, so leaving the outer block
            // destroys it while p lives on.
            engine::AutoreleasePool inner;
            w = emptyWorld();
            TarnShop* home = openFloor(w, ShopGenreApartment);
            ASSERT_TRUE(w->movePersontoHome(p, home));
        }
        EXPECT_EQ(p->getHomeShop(), w->getShops()[0].get());
        p->setTargetDoorNumber(0);
        p->setMoveInNotification(2);
        p->moveInNotificationDone();  // pays 3 x (0 + 2) coins into the world
        EXPECT_EQ(w->getTotalCoins(), 6);
    }
    EXPECT_EQ(p->getHomeShop(), nullptr);
    // The code has to be set again because ending a notification uses it up. Otherwise the next
    // call would have nothing to pay and would not test the missing world.
    p->setMoveInNotification(2);
    p->moveInNotificationDone();  // no world: the coins go nowhere, and nothing crashes
    p->release();
}

// Worlds side by side: each person reaches its own world's floors and pays into it, and a person
// the world has let go reaches none.
TEST_F(WorldCore, PersonsOfTwoWorldsReachTheirOwn) {
    TarnWorld* a = emptyWorld();
    TarnWorld* b = emptyWorld();
    TarnPerson* pa = resident(a, 1);
    TarnPerson* pb = resident(b, 1);
    for (TarnPerson* p : {pa, pb}) {
        p->setTargetDoorNumber(0);
        p->setMoveInNotification(2);
        p->moveInNotificationDone();
    }
    // Each person pays 3 x (0 + 2) = 6. If both reached the same world, the totals would be 12 and
    // 0.
    EXPECT_EQ(a->getTotalCoins(), 6);
    EXPECT_EQ(b->getTotalCoins(), 6);
    EXPECT_EQ(pa->getHomeShop(), a->getShops()[0].get());
    EXPECT_EQ(pb->getHomeShop(), b->getShops()[0].get());
    // Eviction drops the world's reference, so this one guarantees that pa can still be read
    // afterwards.
    engine::RefPtr<TarnPerson> keep(pa);
    ASSERT_TRUE(a->evictPerson(pa));
    EXPECT_EQ(pa->getWorld(), nullptr);
    EXPECT_EQ(pa->getHomeShop(), nullptr);
}

}  // namespace

namespace {

// The dream job is checked against the work floor the world finds for the person's job.
TEST_F(WorldCore, DreamJobNeedsTheWorkFloorsGenreAndType) {
    TarnWorld* w = emptyWorld();
    TarnShop* pizza = openFloor(w, ShopGenreRestaurant, 2);
    TarnShop* sushi = openFloor(w, ShopGenreRestaurant, 1);
    TarnPerson* p = resident(w, 3);
    p->setDreamJobShopGenre(ShopGenreRestaurant);
    p->setDreamJobShopTypeInGenre(1);
    EXPECT_FALSE(p->doingDreamJob()) << "no job";
    // The job id is set directly, without hiring, because doingDreamJob() depends on the floor
    // that this id leads to and not on the floor's list of workers.
    p->setWorkShopID(pizza->getShopID());
    EXPECT_FALSE(p->doingDreamJob()) << "same genre, other type";
    // isShopDreamJob() judges the floor it is given, whatever job the person has now; here that is
    // still the pizza floor.
    EXPECT_TRUE(p->isShopDreamJob(sushi));
    p->setWorkShopID(sushi->getShopID());
    EXPECT_TRUE(p->doingDreamJob());
    p->setWorkShopID(77);
    EXPECT_FALSE(p->doingDreamJob()) << "a work floor that does not exist";
}

}  // namespace
