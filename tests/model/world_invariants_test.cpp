// The rules a world in play keeps: each way of breaking the bookkeeping is named, and a world kept
// by the world's own operations breaks none of them.
#include <functional>

#include "model/WorldInvariants.h"
#include "world_test_support.h"

namespace {

// The members are public because the lambdas in the case table reach them through a reference to
// this class, which protected access would not allow.
class WorldInvariantsTest : public WorldTest {
  public:
    // An apartment with two residents, one of them working in the restaurant above, and an empty
    // apartment on top.
    void SetUp() override {
        world = emptyWorld();
        home = openFloor(world, ShopGenreApartment);
        work = openFloor(world, ShopGenreRestaurant);
        spare = openFloor(world, ShopGenreApartment);
        worker = TarnPerson::create();
        idle = TarnPerson::create();
        ASSERT_TRUE(world->movePersontoHome(worker, home));
        ASSERT_TRUE(world->movePersontoHome(idle, home));
        // Hiring comes after both moves, because a person gets its id on moving in and a
        // non-resident cannot be hired.
        ASSERT_TRUE(world->assignJob2PersoninShopdisplayNow(worker, work, false));
    }
    // This reference keeps the world alive, and the world in turn owns the floors and persons
    // behind the raw pointers below.
    engine::RefPtr<TarnWorld> world;
    TarnShop* home = nullptr;
    TarnShop* work = nullptr;
    TarnShop* spare = nullptr;
    TarnPerson* worker = nullptr;
    TarnPerson* idle = nullptr;
};

TEST_F(WorldInvariantsTest, KeptByTheWorldsOwnOperations) {
    // An empty string means that no rule is broken; otherwise the text describes what is wrong.
    EXPECT_EQ(WorldInvariants::check(*world), "");
    ASSERT_TRUE(world->firePerson(worker));
    EXPECT_EQ(WorldInvariants::check(*world), "");
    ASSERT_TRUE(world->evictPerson(idle));
    EXPECT_EQ(WorldInvariants::check(*world), "");
    // Home trades places with the restaurant above it. Door numbers must follow the new positions,
    // while the remaining resident still finds its home by the unchanged shop id.
    ASSERT_TRUE(world->moveShopdirection(home, 1));
    EXPECT_EQ(WorldInvariants::check(*world), "");
}

TEST_F(WorldInvariantsTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* breakage;
        std::function<void(WorldInvariantsTest&)> apply;
        const char* named;
    };
    // Each entry damages one side of a link through a plain setter or a list returned by
    // reference, bypassing the operations that would update both sides.
    const Case cases[] = {
        {"negative coins", [](auto& t) { t.world->setTotalCoins(-1); }, "coins are negative"},
        {"door number off", [](auto& t) { t.work->setDoorNumber(5); }, "has door number 5"},
        {"home list forgets a resident", [](auto& t) { t.home->getResidents().pop_back(); },
         "is not listed once in home floor"},
        {"resident listed twice",
         [](auto& t) { t.home->getResidents().push_back(t.home->getResidents()[0]); }, "is not listed once"},
        {"job only on the person", [](auto& t) { t.idle->setWorkShopID(t.work->getShopID()); },
         "disagree about the job"},
        {"job only on the floor", [](auto& t) { t.work->getWorkers().clear(); }, "disagree about the job"},
        {"unknown worker", [](auto& t) { t.work->getWorkers().push_back(999); }, "lists unknown worker 999"},
        {"homeless resident", [](auto& t) { t.idle->setHomeShopID(42); }, "has no home floor"},
        {"resident listed in a second apartment",
         [](auto& t) { t.spare->getResidents().push_back(static_cast<int32_t>(t.idle->getPersonID())); },
         "is also listed in floor"},
        {"job at a floor that is gone", [](auto& t) { t.idle->setWorkShopID(77); },
         "works at missing floor 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakage);
        // Builds a fresh tower for each case, since damage left by the previous one could be
        // reported instead of the rule under test.
        SetUp();
        c.apply(*this);
        // The report also carries ids and door numbers, so the case looks for its fragment rather
        // than comparing the whole text.
        EXPECT_NE(WorldInvariants::check(*world).find(c.named), std::string::npos)
            << WorldInvariants::check(*world);
    }
}

}  // namespace
