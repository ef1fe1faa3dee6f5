// Floors far from the screen have no views: the views stay few however tall the tower, a view
// made again shows what the world holds for its floor, and taps, the ride, the search for a
// resident and the to-do scroll reach floors that had no view.
#include <functional>

#include "engine/base/Random.h"
#include "engine/nodes/ProgressTimer.h"
#include "model/ShopObserver.h"
#include "scene/WorldLayer.h"
#include "scene/AvatarSprite.h"
#include "scene/ElevatorRide.h"
#include "scene/PersonNode.h"
#include "tests/scene/TowerSceneFixture.h"
#include "tests/support/GalleryShot.h"
#include "uikit/TarnAlertView.h"

namespace {

size_t nodesUnder(const engine::Node* node) {
    size_t n = 1;
    for (const engine::Node* child : node->getChildren()) n += nodesUnder(child);
    return n;
}

class FarFloors : public TowerSceneTest {
  protected:
    void build(int floors) {
        world = tower(floors);
        layer = layerOn(world);
    }
    TarnShop* shop(int index) const { return world->getShops()[static_cast<size_t>(index)].get(); }
    // Scrolls so that floor `index` stands just above the ground band.
    void scrollTo(int index) { layer->setContentOffset({0, 132.0f * static_cast<float>(index)}, false); }
    // Where floor `index`'s room is on the screen, with the tower scrolled to it.
    engine::Vec2 roomOnScreen(int index) const {
        return layer->viewAtIndex(index)->convertToWorldSpace({127, 60});
    }
    bool framesUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    TarnAlertView* openAlert() const {
        for (engine::Node* child : layer->getChildren())
            if (auto* alert = dynamic_cast<TarnAlertView*>(child); alert && !alert->isDismissed())
                return alert;
        return nullptr;
    }
    engine::Node* shownOn(TarnPerson* p) const {
        auto* node = dynamic_cast<engine::Node*>(p->getAvatar());
        return node ? node->getParent() : nullptr;
    }

    engine::ScriptedRandom random{{50}};  // no VIPs, no rich visitors
    TarnWorld* world = nullptr;
    GameLayer* layer = nullptr;
};

TEST_F(FarFloors, ViewsStayFewFromTheLobbyToTheRoof) {
    TarnWorld* w = tower(200);
    for (int i = 0; i < 200; i += 2) {
        if (!w->getShops()[static_cast<size_t>(i)]->isApartment()) continue;
        engine::RefPtr<TarnPerson> p(TarnPerson::create());
        ASSERT_TRUE(w->movePersontoHome(p.get(), w->getShops()[static_cast<size_t>(i)].get()));
    }
    world = w;
    layer = layerOn(w);
    const size_t atLobby = nodesUnder(layer->getWorldLayer());
    const float top = layer->getWorldContentHeight() + 40 - layer->visibleHeight();
    size_t most = 0;
    for (float y = 0; y <= top; y += 61) {
        layer->setContentOffset({0, y}, false);
        frames(1);
        ASSERT_LE(layer->floorViewCount(), 18u) << "at " << y;
        most = std::max(most, nodesUnder(layer->getWorldLayer()));
        // Every floor on the screen is drawn, where it belongs, with its own number.
        for (int i = 0; i < 200; ++i) {
            const float bottom = 132.0f * (i + 1) + 40;
            if (bottom >= y + layer->visibleHeight() || bottom + 132 <= y) continue;
            ShopView* v = layer->viewAtIndex(i);
            ASSERT_NE(v, nullptr) << "floor " << i << " at " << y;
            EXPECT_TRUE(v->isVisible()) << "floor " << i << " at " << y;
            EXPECT_FLOAT_EQ(v->getPositionY(), bottom) << "floor " << i;
            EXPECT_EQ(v->getDoorLabel()->getString(), std::to_string(i + 2));
        }
    }
    // Up the tower the screen is flanked by floors on both sides, at the lobby on one only; a
    // tower layer holding all 200 floors would be some thirty times larger.
    EXPECT_LT(most, atLobby * 5 / 2);
    scrollTo(0);
    EXPECT_EQ(layer->floorViewCount(), 7u) << "the screen's floors and three more";
}

TEST_F(FarFloors, AViewMadeAgainShowsTheFloorsState) {
    build(60);
    TarnShop* restaurant = shop(49);
    TarnShop* home = shop(48);
    ASSERT_FALSE(restaurant->isApartment());
    ASSERT_TRUE(home->isApartment());
    scrollTo(48);
    ASSERT_NE(layer->viewForShop(*restaurant), nullptr);
    scrollTo(0);
    ASSERT_EQ(layer->viewForShop(*restaurant), nullptr);
    ASSERT_EQ(layer->viewForShop(*home), nullptr);

    // While the floors have no views: a slot restocks, two people move in, the car calls.
    restaurant->getWorkers().push_back(0);
    ASSERT_TRUE(restaurant->startRestocking(0));
    engine::RefPtr<TarnPerson> a(TarnPerson::create()), b(TarnPerson::create());
    for (TarnPerson* p : {a.get(), b.get()}) {
        ASSERT_TRUE(world->movePersontoHome(p, home));
        p->setUpSceneObjects(1);  // the figure a newcomer brings along
    }
    world->displayResidentinShop(a.get(), home);
    world->displayResidentinShop(b.get(), home);
    world->getShopObserver().turnElevLight(*home, true);
    const int64_t period =
        (restaurant->productAt(0)->getPreparePeriod() + 5 * restaurant->getShopLevel()) * 60;
    clock.advance(period / 4);
    seconds(1);
    ASSERT_EQ(restaurant->getStatus(), ShopStatusRestocking);

    scrollTo(48);  // no tick in between: what shows comes from the world and the last reports
    ShopView* r = layer->viewForShop(*restaurant);
    ShopView* h = layer->viewForShop(*home);
    ASSERT_TRUE(r && h);
    ASSERT_NE(r->getCurIndicator(), nullptr);
    EXPECT_EQ(r->getCurIndicator()->getDisplayFrameName(), "shop-status-restocking.png");
    EXPECT_TRUE(r->getIndicatorBk()->isVisible());
    EXPECT_NEAR(r->getProgressTimer()->getPercentage(), 25, 1);
    EXPECT_EQ(shownOn(a.get()), h);
    EXPECT_EQ(shownOn(b.get()), h);
    EXPECT_TRUE(h->getIconSprites()[0]->isVisible());
    EXPECT_TRUE(h->getIconSprites()[1]->isVisible());
    EXPECT_FALSE(h->getIconSprites()[2]->isVisible());
    EXPECT_FALSE(h->getUpBlackCover()->isVisible()) << "people live here";
    EXPECT_TRUE(h->getElevLight()->isVisible());
    EXPECT_EQ(h->getElevLight()->getOpacity(), 255);

    // The residents stroll on the floor they were shown on.
    const float x = dynamic_cast<engine::Node*>(a->getAvatar())->getPositionX();
    frames(60 * 8);
    EXPECT_NE(dynamic_cast<engine::Node*>(a->getAvatar())->getPositionX(), x);
}

TEST_F(FarFloors, ATapReachesAFloorThatHadNoView) {
    build(120);
    TarnShop* far = shop(100);
    ASSERT_FALSE(far->isApartment());
    far->productAt(0)->setStatus(ProductStatusReady);
    seconds(1);
    ASSERT_EQ(far->getStatus(), ShopStatusProductsReady);
    ASSERT_EQ(layer->viewAtIndex(100), nullptr);

    // Handed on by index, as the tower's tap routing does.
    layer->shopRectTapped({200, 132.0f * 101 + 100}, 100);
    EXPECT_EQ(far->getStatus(), ShopStatusSellingStarted);

    // And a finger on the screen after scrolling there.
    TarnShop* other = shop(103);
    other->productAt(0)->setStatus(ProductStatusReady);
    seconds(1);
    scrollTo(103);
    tap(roomOnScreen(103));
    EXPECT_EQ(other->getStatus(), ShopStatusSellingStarted);
}

TEST_F(FarFloors, TheToDoIconScrollsToAFarFloorAndItShowsItsBubble) {
    build(200);
    TarnShop* far = shop(172);
    ASSERT_FALSE(far->isApartment());
    far->productAt(0)->setStatus(ProductStatusReady);
    seconds(1);
    ASSERT_EQ(layer->viewForShop(*far), nullptr);

    layer->gotoNextTodoShop(nullptr);
    frames(90);
    ShopView* v = layer->viewForShop(*far);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    ASSERT_NE(v->getCurIndicator(), nullptr);
    EXPECT_EQ(v->getCurIndicator()->getDisplayFrameName(), "shop-status-product.png");
    EXPECT_LE(layer->floorViewCount(), 18u) << "the floors passed on the way let their views go";
    tap(roomOnScreen(172));
    EXPECT_EQ(far->getStatus(), ShopStatusSellingStarted);
}

TEST_F(FarFloors, TheSearchFindsAResidentOnAFarFloor) {
    TarnWorld* w = tower(150);
    engine::RefPtr<TarnPerson> p(TarnPerson::create());
    p->setName("Ada");
    ASSERT_TRUE(w->movePersontoHome(p.get(), w->getShops()[141].get()));
    world = w;
    layer = layerOn(w);
    ASSERT_EQ(layer->viewAtIndex(141), nullptr);
    layer->flows().startFindResidentTask(p.get());

    scrollTo(140);
    ShopView* v = layer->viewAtIndex(141);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(shownOn(p.get()), v) << "the resident stands on the floor that came into view";
    const int32_t coins = world->getTotalCoins();
    tap(roomOnScreen(140));
    EXPECT_TRUE(layer->isFindingPerson()) << "not on the floor below";
    tap(roomOnScreen(141));
    TarnAlertView* thanks = openAlert();
    ASSERT_NE(thanks, nullptr);
    thanks->okClicked(nullptr);
    EXPECT_FALSE(layer->isFindingPerson());
    EXPECT_GE(world->getTotalCoins(), coins + 50);
}

// A resident's figure is made when its floor first shows, from what the world holds then (the
// look, the opacity), and kept when the floor goes far again.
TEST_F(FarFloors, AFigureIsMadeWhenItsFloorFirstShowsAndKeptAfter) {
    TarnWorld* w = tower(60);
    for (int i : {0, 48}) {
        engine::RefPtr<TarnPerson> p = w->newComer(i, false);
        ASSERT_TRUE(w->movePersontoHome(p.get(), w->getShops()[static_cast<size_t>(i)].get()));
    }
    world = w;
    layer = layerOn(w);
    auto nodeOf = [](TarnPerson* p) { return dynamic_cast<PersonNode*>(p->getAvatar()); };
    TarnPerson* near = world->personFromID(shop(0)->getResidents().front());
    TarnPerson* far = world->personFromID(shop(48)->getResidents().front());
    ASSERT_TRUE(nodeOf(near) && nodeOf(far));
    EXPECT_NE(nodeOf(near)->builtFigure(), nullptr);
    EXPECT_EQ(nodeOf(far)->builtFigure(), nullptr) << "nobody sees floor 48";

    // Dressed anew and half faded while far: the figure made later shows both.
    far->setSex(1);
    far->getImageParts() = {1, 20, 18, 18, 14, 6};
    far->refreshAvatar();
    far->setOpacity(120);
    scrollTo(47);
    ShopView* v = layer->viewForShop(*shop(48));
    ASSERT_NE(v, nullptr);
    AvatarSprite* figure = nodeOf(far)->builtFigure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(shownOn(far), v);
    EXPECT_EQ(figure->part(AvatarSprite::kBody)->getDisplayFrameName(), "female_1_body_14.png");
    EXPECT_EQ(figure->part(AvatarSprite::kHair)->getDisplayFrameName(), "female_hair_18.png");
    EXPECT_EQ(figure->part(AvatarSprite::kLeftFoot)->getOpacity(), 120);
    EXPECT_FLOAT_EQ(figure->getScaleX(), -AvatarSprite::kScale) << "facing as every new figure";
    far->setOpacity(255);

    // It strolls on the floor it was shown on, and is the same figure after going far and back.
    const float x = nodeOf(far)->getPositionX();
    frames(60 * 8);
    EXPECT_NE(nodeOf(far)->getPositionX(), x);
    scrollTo(0);
    ASSERT_EQ(layer->viewForShop(*shop(48)), nullptr);
    scrollTo(47);
    EXPECT_EQ(nodeOf(far)->builtFigure(), figure);
    EXPECT_EQ(shownOn(far), layer->viewForShop(*shop(48)));
}

// A newcomer carried to a far floor; the player scrolls away while it steps out, so the floor's
// view goes in the middle of the delivery: the world still hears every step's end.
TEST_F(FarFloors, ADeliveryToAFarFloorEndsAlsoWhenThePlayerScrollsAway) {
    build(40);
    TarnShop* target = shop(33);
    ASSERT_TRUE(target->isApartment());
    engine::RefPtr<TarnPerson> p = world->newComer(33, true);  // drawn: its figure rides along
    ASSERT_NE(p->getAvatar(), nullptr);
    p->setTargetDoorNumber(33);
    world->setMyNewComer(p.get());
    TarnTransport* car = world->getTransport();
    car->setStatus(TPStatusStopped);
    car->updateWithNewComer(p.get());
    ElevatorRide& ride = layer->ride();
    ride.startTaxi(nullptr);
    ASSERT_EQ(layer->viewAtIndex(33), nullptr);

    ride.driveTaxiForwardPressed(nullptr);
    ASSERT_TRUE(framesUntil([&] { return ride.getLastFloorShown() == 33; }));
    ASSERT_NE(layer->viewAtIndex(33), nullptr) << "the screen follows the car";
    EXPECT_TRUE(layer->viewAtIndex(33)->getElevLight()->isVisible()) << "the destination is lit";
    const float inside = 132.0f * 34 + 40 + 10;
    ASSERT_TRUE(framesUntil([&] { return layer->getCarNode()->getPositionY() >= inside; }));
    ride.driveTaxiForwardReleased(nullptr);
    ASSERT_TRUE(framesUntil([&] { return car->getStatus() == TPStatusUnloading; }));
    ASSERT_TRUE(framesUntil([&] { return world->getMyNewComer() == nullptr; }));

    scrollTo(0);
    ASSERT_EQ(layer->viewForShop(*target), nullptr);
    seconds(10);
    EXPECT_EQ(p->getStatus(), PersonStatusResident) << "moved in although nobody watched";
    EXPECT_EQ(p->getHomeShopID(), target->getShopID());
    EXPECT_EQ(p->getFigureShopID(), target->getShopID());

    scrollTo(33);
    ShopView* v = layer->viewForShop(*target);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(shownOn(p.get()), v);
    EXPECT_EQ(dynamic_cast<engine::Node*>(p->getAvatar())->getOpacity(), 255) << "faded in";
    EXPECT_FALSE(v->getElevLight()->isVisible()) << "the call light went off with the delivery";
}

}  // namespace

namespace {

// Screens of far floors for looking at by eye: the car passing floors on its way up a tall tower,
// the delivery at a floor that had no view, the floor again after scrolling away and back, and a
// resident found far up. Run with --gtest_also_run_disabled_tests; the PNGs go to the test
// temporary directory.
TEST_F(FarFloors, DISABLED_Gallery) {
    TarnWorld* w = tower(60);
    for (int i = 0; i < 60; ++i) {
        TarnShop* home = w->getShops()[static_cast<size_t>(i)].get();
        if (!home->isApartment()) continue;
        engine::RefPtr<TarnPerson> p = w->newComer(i, false);
        ASSERT_TRUE(w->movePersontoHome(p.get(), home));
    }
    world = w;
    layer = layerOn(w);
    auto shot = [](const char* name) { galleryShot(std::string("far-") + name); };
    engine::RefPtr<TarnPerson> comer = world->newComer(50, true);
    comer->setTargetDoorNumber(50);
    world->setMyNewComer(comer.get());
    TarnTransport* car = world->getTransport();
    car->setStatus(TPStatusStopped);
    car->updateWithNewComer(comer.get());
    layer->ride().startTaxi(nullptr);
    layer->ride().driveTaxiForwardPressed(nullptr);
    ASSERT_TRUE(framesUntil([&] { return layer->ride().getLastFloorShown() == 30; }));
    shot("passing");
    ASSERT_TRUE(framesUntil([&] { return layer->getCarNode()->getPositionY() >= 132.0f * 51 + 50; }));
    layer->ride().driveTaxiForwardReleased(nullptr);
    ASSERT_TRUE(framesUntil([&] { return car->getStatus() == TPStatusUnloading; }));
    frames(60);
    shot("delivering");
    ASSERT_TRUE(framesUntil([&] { return world->getMyNewComer() == nullptr; }));
    scrollTo(0);
    seconds(10);
    scrollTo(49);
    frames(2);
    shot("back");
    ASSERT_TRUE(world->getShops()[56]->isApartment());
    TarnPerson* far = world->personFromID(world->getShops()[56]->getResidents().front());
    layer->flows().startFindResidentTask(far);
    scrollTo(55);
    frames(2);
    tap(roomOnScreen(56));
    frames(20);
    shot("found");
}

}  // namespace
