// Persons on floors: where residents are shown when the tower is built, moving a figure between
// floors, and the decorative buyers of a selling floor.
#include "engine/base/Random.h"
#include "scene/PersonNode.h"
#include "tests/scene/TowerSceneFixture.h"

namespace {

class FloorPeople : public TowerSceneTest {
  protected:
    // Floor 0 an apartment, floor 1 a restaurant (as `tower` builds them).
    void SetUp() override {
        world = tower(3);
        home = world->getShops()[0].get();
        work = world->getShops()[1].get();
    }
    TarnPerson* resident(int32_t workShopID = -1) {
        TarnPerson* p = TarnPerson::create();
        EXPECT_TRUE(world->movePersontoHome(p, home));
        if (workShopID != -1) {
            p->setWorkShopID(workShopID);
            if (TarnShop* w = world->shopFromID(workShopID))
                w->getWorkers().push_back(static_cast<int32_t>(p->getPersonID()));
        }
        return p;
    }
    // Lets the first newcomer walk in and board the car; every draw is 50 (no VIP, not rich).
    TarnPerson* boardedNewcomer() {
        seconds(20);
        TarnPerson* p = world->getMyNewComer();
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(world->getTransport()->getPassenger(), p);
        return p;
    }
    engine::Node* shownOn(TarnPerson* p) {
        auto* node = dynamic_cast<engine::Node*>(p->getAvatar());
        return node ? node->getParent() : nullptr;
    }

    engine::ScriptedRandom random{{50}};
    TarnWorld* world = nullptr;
    TarnShop* home = nullptr;
    TarnShop* work = nullptr;
};

TEST_F(FloorPeople, InitialPlacementFillsEmptyWorkFloorsThenHomes) {
    TarnPerson* idle = resident();
    TarnPerson* firstWorker = resident(work->getShopID());
    TarnPerson* secondWorker = resident(work->getShopID());
    TarnPerson* lostJob = resident(99);  // that floor does not exist
    GameLayer* layer = layerOn(world);
    ShopView* homeView = layer->viewForShop(*home);
    ShopView* workView = layer->viewForShop(*work);

    EXPECT_EQ(shownOn(idle), homeView);
    EXPECT_EQ(shownOn(lostJob), homeView);
    EXPECT_FALSE(lostJob->getShowupAtWork());
    EXPECT_EQ(shownOn(firstWorker), workView) << "an empty work floor comes first";
    EXPECT_TRUE(firstWorker->getShowupAtWork());
    // Home shows two, work one: not fewer at home, so at work.
    EXPECT_EQ(shownOn(secondWorker), workView);
    EXPECT_EQ(home->getVisibleResidentsNum(), 2);
    EXPECT_EQ(work->getVisibleResidentsNum(), 2);
    for (TarnPerson* p : {idle, firstWorker, secondWorker, lostJob}) {
        EXPECT_EQ(p->getStatus(), PersonStatusResident);
        EXPECT_FLOAT_EQ(dynamic_cast<engine::Node*>(p->getAvatar())->getPositionY(), 24);
    }
}

TEST_F(FloorPeople, ShowingAFigureElsewhereMovesItAndTheCounts) {
    TarnPerson* p = resident();
    GameLayer* layer = layerOn(world);
    ASSERT_EQ(home->getVisibleResidentsNum(), 1);
    layer->displayResidentinShop(p, work);
    EXPECT_EQ(shownOn(p), layer->viewForShop(*work));
    EXPECT_EQ(home->getVisibleResidentsNum(), 0);
    EXPECT_EQ(work->getVisibleResidentsNum(), 1);
    EXPECT_TRUE(p->getShowupAtWork());
    layer->displayResidentinShop(p, work);  // already there: nothing changes
    EXPECT_EQ(work->getVisibleResidentsNum(), 1);

    TarnPerson* homeless = TarnPerson::create();
    world->adoptPerson(homeless);
    homeless->setUpSceneObjects(1);
    ASSERT_NE(homeless->getAvatar(), nullptr);
    layer->displayResidentinShop(homeless, home);
    EXPECT_EQ(shownOn(homeless), nullptr);
    EXPECT_EQ(home->getVisibleResidentsNum(), 0);
}

TEST_F(FloorPeople, BuyerWalksThroughASellingFloorAndLeaves) {
    work->productAt(0)->setStatus(ProductStatusSelling);
    work->productAt(0)->setStartTime(engine::Clock::now());
    work->productAt(0)->setSellPeriod(600);
    GameLayer* layer = layerOn(world);
    ShopView* view = layer->viewForShop(*work);

    seconds(31);  // the first buyer comes 20 to 29 s after selling is seen
    TarnPerson* buyer = work->getCurrentBuyer();
    ASSERT_NE(buyer, nullptr);
    EXPECT_EQ(shownOn(buyer), view);
    EXPECT_EQ(work->getVisitors().size(), 1u);
    EXPECT_EQ(buyer->getVisitShopID(), work->getShopID());

    frames(60 * 26);  // fade in 2 s, out 9.6 s, pause 2 s, back 9.6 s, fade out 2 s
    EXPECT_EQ(work->getCurrentBuyer(), nullptr);
    EXPECT_TRUE(work->getVisitors().empty());
    EXPECT_EQ(work->getBuyerState(), 1) << "the next buyer is planned";
    for (engine::Node* child : view->getChildren()) EXPECT_EQ(dynamic_cast<PersonNode*>(child), nullptr);
}

// The car stops at an apartment with its passenger: the figure fades out of the car, appears on
// the floor, moves in, and its "Moved In" notification pays when it ends.
TEST_F(FloorPeople, DeliveredNewcomerMovesIntoTheApartment) {
    GameLayer* layer = layerOn(world);
    engine::RefPtr<TarnPerson> p = boardedNewcomer();
    ASSERT_TRUE(p);
    const int32_t coins = world->getTotalCoins();
    const int32_t tip = 3 * (p->getTargetDoorNumber() + 2);

    world->unloadNewComerAtShop(home);  // as the ride does when the car stops there
    EXPECT_EQ(p->getStatus(), PersonStatusMovingIn);
    frames(60 * 2);  // faded out of the car and into the floor
    EXPECT_EQ(shownOn(p), layer->viewForShop(*home));
    EXPECT_EQ(world->getMyNewComer(), nullptr);
    EXPECT_EQ(world->getTransport()->getPassenger(), nullptr);
    frames(60 * 3);  // faded in: moved in
    EXPECT_EQ(p->getStatus(), PersonStatusResident);
    EXPECT_GT(dynamic_cast<engine::Node*>(p->getAvatar())->getScaleX(), 0) << "facing right again";
    EXPECT_EQ(home->getVisibleResidentsNum(), 1);
    EXPECT_EQ(world->personFromID(p->getPersonID()), p.get());
    EXPECT_EQ(world->getTotalCoins(), coins) << "nothing until the notification ends";
    frames(60 * 7);
    EXPECT_EQ(world->getTotalCoins(), coins + tip);
}

// Delivered to a restaurant the passenger visits, walks out through the door and is gone.
TEST_F(FloorPeople, DeliveredVisitorWalksOutAndIsRemoved) {
    GameLayer* layer = layerOn(world);
    engine::RefPtr<TarnPerson> p = boardedNewcomer();
    ASSERT_TRUE(p);
    ShopView* view = layer->viewForShop(*work);
    world->unloadNewComerAtShop(work);
    frames(60 * 5);
    EXPECT_EQ(p->getStatus(), PersonStatusVisiting);
    EXPECT_EQ(shownOn(p), view);
    EXPECT_EQ(work->getVisitors().size(), 1u);
    frames(60 * 13);  // the walk out takes 9.6 s, the fade 2 s
    EXPECT_TRUE(work->getVisitors().empty());
    EXPECT_EQ(shownOn(p), nullptr);
    EXPECT_EQ(work->getVisibleResidentsNum(), 0);
    EXPECT_TRUE(world->getResidents().empty());
}

// Once a visitor or a buyer has gone, nothing of the scene or the world may still hold the
// person: a walk record or a cached step keeping it would grow the game with every passenger.
TEST_F(FloorPeople, NothingHoldsAVisitorOrABuyerOnceTheyHaveGone) {
    GameLayer* layer = layerOn(world);
    engine::RefPtr<TarnPerson> visitor = boardedNewcomer();
    ASSERT_TRUE(visitor);
    world->unloadNewComerAtShop(work);
    frames(60 * 18);
    ASSERT_EQ(shownOn(visitor.get()), nullptr);
    EXPECT_EQ(visitor->getReferenceCount(), 1u) << "only this test holds the visitor";

    work->productAt(0)->setStatus(ProductStatusSelling);
    work->productAt(0)->setStartTime(engine::Clock::now());
    work->productAt(0)->setSellPeriod(600);
    layer->viewForShop(*work)->setVisible(true);
    engine::RefPtr<TarnPerson> buyer;
    for (int s = 0; s < 40 && !buyer; ++s) {
        seconds(1);
        buyer = work->getCurrentBuyer();
    }
    ASSERT_TRUE(buyer);
    frames(60 * 26);
    ASSERT_EQ(work->getCurrentBuyer(), nullptr);
    EXPECT_EQ(buyer->getReferenceCount(), 1u) << "only this test holds the buyer";
}

}  // namespace
