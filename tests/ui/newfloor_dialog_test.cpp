// Buying floors: the tap above the roof and its alerts, the new floor dialog (genre buttons, the
// type picked, the coins charged, one floor per opening) and its special floor for bucks.
#include <map>

#include "engine/base/Random.h"
#include "model/TarnPerson.h"
#include "model/TarnTransport.h"
#include "scene/ElevatorRide.h"
#include "model/ObjectDefs.h"
#include "tests/ui/flows_fixture.h"
#include "ui/ForSaleLayer.h"
#include "ui/SelectShopLayer.h"
#include "ui/SettingLayer.h"
#include "uikit/TarnSpriteHolder.h"

namespace flowstest {
namespace {

// Tests give a tower its floors and coins, tap above the roof and then compare the world (floors,
// coins, bucks) with what the screen shows. The tap ends either in the dialog or in an alert, and
// openDialog() returns null for the latter. Coins and floors must be set before the call, because
// the tap decides by them. Loops over several towers take game off its parent and run a frame at
// the end of a round, so the next show() does not meet the old scene.
class NewFloor : public FlowsTest {
  protected:
    SelectShopLayer* openDialog(TarnWorld* world) {
        show(world);
        tapTower(aboveRoof());
        // Gives the dialog time to grow to full size, so that presses land on buttons in their
        // final place.
        frames(20);
        return dialog<SelectShopLayer>();
    }
    // Every normal type of a genre as a floor of the tower.
    static void buildGenre(TarnWorld* world, ShopGenre genre) {
        const ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
        // Genres count from 1 and types from 0, hence the index genre - 1. Rows with forSale set
        // are the special floors and are left out. Each floor is finished at once, as a top floor
        // under construction would make the tap ask to wait.
        for (int32_t t = 0; t < SHOP_COUNT_EACH_GERNE[genre - 1]; ++t)
            if (defs->getShopObjectDefByGenreAndShopTypeInGenre(genre, t)->forSale == 0)
                world->buildShop(genre, t)->constructFinished();
    }
};

TEST_F(NewFloor, PriceDecidesBetweenTheDialogAndTheQuestion) {
    struct Case {
        int32_t coins;
        bool opens;
    };
    // The third floor costs 2250, so the cases sit on the limit: the exact sum opens the dialog
    // and one coin less brings the question.
    for (const Case c : {Case{2250, true}, Case{2249, false}}) {
        SCOPED_TRACE(c.coins);
        TarnWorld* world = tower(2);
        world->setTotalCoins(c.coins);
        SelectShopLayer* d = openDialog(world);
        EXPECT_EQ(d != nullptr, c.opens);
        if (c.opens) {
            EXPECT_FLOAT_EQ(d->getScale(), 1) << "grown in";
            ASSERT_NE(d->getPriceLabel(), nullptr);
            EXPECT_EQ(d->getPriceLabel()->getString(), "2250") << "the price before the tap";
            EXPECT_EQ(alert(), nullptr);
        } else {
            EXPECT_EQ(alertText(), "Not enough coins. Get more coins?");
            pressAlertAction();
            EXPECT_EQ(alert(), nullptr);
            ASSERT_NE(dialog<SettingLayer>(), nullptr) << "YES opens the store";
            EXPECT_EQ(dialog<SettingLayer>()->getCurrentPage(), 1) << "at the bucks and coins page";
        }
        game->removeFromParent();
        frames(1);
    }
}

// The store cannot open during a ride, so the place above the roof offers nothing then.
TEST_F(NewFloor, DuringARideTheTapAboveTheRoofAsksNothing) {
    TarnWorld* world = tower(2);
    // Ten coins are far below the price, so without the ride this tap would bring up the coins
    // question.
    world->setTotalCoins(10);
    show(world);
    engine::RefPtr<TarnPerson> rider(TarnPerson::create());
    rider->setTargetDoorNumber(1);
    world->setMyNewComer(rider.get());
    world->getTransport()->setStatus(TPStatusStopped);
    world->getTransport()->updateWithNewComer(rider.get());
    game->ride().startTaxi(nullptr);
    // If the ride had not started, the silence checked below would mean nothing.
    ASSERT_TRUE(game->ride().isRiding());
    tapTower(aboveRoof());
    frames(20);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(dialog<SelectShopLayer>(), nullptr);
}

TEST_F(NewFloor, TopFloorStillBuildingAsksToWait) {
    TarnWorld* world = tower(2);
    // Plenty of coins, so the unfinished floor is what holds the dialog back and not the price.
    world->setTotalCoins(100000);
    world->buildShop(ShopGenreRestaurant, 1);
    EXPECT_EQ(openDialog(world), nullptr);
    EXPECT_EQ(
        alertText(),
        "Please wait for the last shop under construction to finish. Tap the shop to accelerate it using "
        "CASH.");
    pressAlertAction();
    EXPECT_EQ(dialog<SelectShopLayer>(), nullptr);
    EXPECT_EQ(app.getDialogLayerCount(), 0u);
}

TEST_F(NewFloor, GenreButtonBuildsOneFloorThroughTheDialog) {
    TarnWorld* world = tower(2);
    // The 7 coins left over show that the price was taken exactly once.
    world->setTotalCoins(2250 + 7);
    SelectShopLayer* d = openDialog(world);
    ASSERT_NE(d, nullptr);

    engine::Menu* retail = d->getGenreMenu(ShopGenreRetail);
    ASSERT_NE(retail, nullptr);
    press(retail);
    press(d->getGenreMenu(ShopGenreService));  // a second quick tap builds nothing more
    frames(30);

    ASSERT_EQ(world->getShops().size(), 3u);
    TarnShop* built = world->getShops()[2].get();
    EXPECT_EQ(built->getShopGenre(), ShopGenreRetail);
    EXPECT_EQ(built->getStatus(), ShopStatusUnderConstruction);
    EXPECT_EQ(world->getTotalCoins(), 7);
    ASSERT_NE(game->viewForShop(*built), nullptr);
    EXPECT_TRUE(game->viewForShop(*built)->isVisible());
    // The scene follows the purchase: the roof moves up, its tag shows the price of the next floor
    // and the scrollable height grows.
    EXPECT_FLOAT_EQ(game->getRoof()->getPositionY(), game->metrics().floorY(3));
    EXPECT_EQ(game->getPriceTag()->getString(), "4000");
    EXPECT_FLOAT_EQ(game->getWorldContentHeight(), game->metrics().shopHeight * 6);
    EXPECT_EQ(dialog<SelectShopLayer>(), nullptr) << "closed";
    EXPECT_EQ(app.getDialogLayerCount(), 0u);

    // The new floor is the top one now: the next tap above the roof asks to wait.
    tapTower(aboveRoof());
    EXPECT_NE(alertText().find("Please wait"), std::string::npos);
}

TEST_F(NewFloor, CoinsGoneMeanwhileBuildNothing) {
    TarnWorld* world = tower(2);
    world->setTotalCoins(2250);
    SelectShopLayer* d = openDialog(world);
    ASSERT_NE(d, nullptr);
    // The dialog opened with enough coins, so this drop checks that the press tests the sum again.
    // The press still closes the dialog and leaves the 100 coins alone.
    world->setTotalCoins(100);
    press(d->getGenreMenu(ShopGenreApartment));
    frames(30);
    EXPECT_EQ(world->getShops().size(), 2u);
    EXPECT_EQ(world->getTotalCoins(), 100);
    EXPECT_EQ(dialog<SelectShopLayer>(), nullptr);
}

TEST_F(NewFloor, CompleteGenresHaveNoButton) {
    TarnWorld* world = tower(0);
    buildGenre(world, ShopGenreApparel);
    buildGenre(world, ShopGenreService);
    // The price rises with the number of floors, and two whole genres make a tall tower, so the
    // sum is large enough not to decide the outcome.
    world->setTotalCoins(10000000);
    SelectShopLayer* d = openDialog(world);
    ASSERT_NE(d, nullptr);
    for (int32_t g = 1; g <= 6; ++g) {
        // The missing button and the static check must agree for each genre; special floors that
        // were not built do not keep a genre open.
        const bool complete = g == ShopGenreApparel || g == ShopGenreService;
        EXPECT_EQ(d->getGenreMenu(g) == nullptr, complete) << g;
        EXPECT_EQ(SelectShopLayer::allShopTypeInGenreCreated(*world, g), complete) << g;
    }
}

TEST(NewFloorType, MissingNormalTypesAreChosenAtRandomSpecialOnesNever) {
    engine::AutoreleasePool pool;
    ObjectDefs::sharedObjectDefs();
    engine::RefPtr<TarnWorld> world(TarnWorld::create());
    // Fun: all normal types but 1 and 6 once (5 is the special Magic Shop).
    for (int32_t t : {0, 2, 3, 4, 7}) world->buildShop(ShopGenreEntertainment, t);
    std::map<int32_t, int> picked;
    // A fixed seed makes the picks repeatable. Two types share 400 picks, about 200 each, and the
    // limit of 150 leaves room for chance while still catching a lopsided choice.
    engine::Random::seed(7);
    for (int i = 0; i < 400; ++i)
        ++picked[SelectShopLayer::pickShopTypeInGenre(*world, ShopGenreEntertainment)];
    // Stops before picked[1] and picked[6] are read, since operator[] would add a missing type to
    // the map.
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_GT(picked[1], 150);
    EXPECT_GT(picked[6], 150);

    world->buildShop(ShopGenreEntertainment, 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SelectShopLayer::pickShopTypeInGenre(*world, ShopGenreEntertainment), 6);
    // Every normal type built: the least built again, never the special one.
    world->buildShop(ShopGenreEntertainment, 6);
    // Type 0 now stands twice and the other normal types once, so 0 must not come up. Type 5 has
    // been built least of all, with no floor, and must still be passed over because it is special.
    world->buildShop(ShopGenreEntertainment, 0);
    for (int i = 0; i < 50; ++i) {
        const int32_t t = SelectShopLayer::pickShopTypeInGenre(*world, ShopGenreEntertainment);
        EXPECT_NE(t, 0);
        EXPECT_NE(t, 5);
    }
}

// Starts each test with the dialog open, an offer in it and exactly the coins for a normal floor.
// A fatal failure in SetUp keeps gtest from running the test body, so tests can use d without a
// null check. Once the dialog has closed, d must not be used; look it up again with dialog().
class NewFloorOffer : public NewFloor {
  protected:
    void SetUp() override {
        settings.setShopSaleDisplayCounter(1);  // the second unowned special floor
        world = tower(2);
        world->setTotalCoins(2250);
        d = openDialog(world);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->getPromotedRow(), nullptr);
    }
    TarnWorld* world = nullptr;
    SelectShopLayer* d = nullptr;
};

TEST_F(NewFloorOffer, ShowsTheSpecialFloorOfTheSalePeriod) {
    EXPECT_EQ(d->getPromotedRow()->name, "Lodge House");
    // Its name stands over its GET NOW, below the title band; the floor's price by the genres.
    engine::LabelTTF* name = findLabel(d, "Lodge House");
    ASSERT_NE(name, nullptr);
    EXPECT_GT(name->getPositionX(), d->getBackground()->getContentSize().width / 2);
    EXPECT_LT(name->getPositionY(), d->getBackground()->getContentSize().height - 40);
    ASSERT_NE(d->getPriceLabel(), nullptr);
    EXPECT_EQ(d->getPriceLabel()->getString(), "2250");
    EXPECT_NE(findLabel(d, "x89 GET NOW"), nullptr);
    EXPECT_NE(findLabel(d, "10%"), nullptr);
    EXPECT_NE(d->getPriceOffTag(), nullptr);
    // Genre rows sit closer with the offer.
    EXPECT_FLOAT_EQ(d->getGenreMenu(1)->getPositionY() - d->getGenreMenu(3)->getPositionY(), 46);
}

TEST_F(NewFloorOffer, GetNowWithoutBucksOffersTheStoreAndNoKeepsTheDialog) {
    // One short of the price of 89.
    setBucks(88);
    press(d->getGetNowMenu());
    frames(10);
    EXPECT_EQ(alertText(), "Not enough BUCKS. Get more BUCKS?");
    pressAlertCancel();
    // Compared with d itself, so a dialog closed and opened again would not pass.
    EXPECT_EQ(dialog<SelectShopLayer>(), d) << "NO keeps the dialog";
    press(d->getGetNowMenu());
    frames(10);
    pressAlertAction();
    frames(20);
    EXPECT_EQ(dialog<SelectShopLayer>(), nullptr) << "YES closes it";
    ASSERT_NE(dialog<SettingLayer>(), nullptr) << "then the store opens";
    EXPECT_EQ(dialog<SettingLayer>()->getCurrentPage(), 1);
    EXPECT_EQ(world->getShops().size(), 2u);
    EXPECT_EQ(bucks(), 88);
}

TEST_F(NewFloorOffer, GetNowBuysTheSpecialFloorFinished) {
    setBucks(100);
    press(d->getGetNowMenu());
    frames(30);
    ASSERT_EQ(world->getShops().size(), 3u);
    TarnShop* special = world->getShops()[2].get();
    EXPECT_EQ(special->getDef()->name, "Lodge House");
    EXPECT_NE(special->getStatus(), ShopStatusUnderConstruction);
    // 100 - 89 = 11.
    EXPECT_EQ(bucks(), 11);
    EXPECT_EQ(world->getTotalCoins(), 2250) << "no coins for a special floor";
    EXPECT_EQ(dialog<SelectShopLayer>(), nullptr);
    EXPECT_EQ(app.getDialogLayerCount(), 0u);
}

// One opening builds one floor whatever else is pressed in the same frame or while it shrinks
// away; a dialog closing after its red X builds nothing.
TEST_F(NewFloor, OneOpeningBuildsAtMostOneFloor) {
    // Puts a special floor on offer, so that the dialog has a GET NOW button to press.
    settings.setShopSaleDisplayCounter(1);
    enum First { GetNow, Genre, CloseX };
    struct Case {
        First first;
        int gapFrames;  // frames between the first press and a genre press
        size_t floors;  // floors afterwards (two before)
    };
    for (const Case c : {Case{GetNow, 0, 3}, Case{GetNow, 3, 3}, Case{Genre, 0, 3}, Case{Genre, 2, 3},
                         Case{CloseX, 0, 2}, Case{CloseX, 4, 2}}) {
        SCOPED_TRACE(testing::Message() << c.first << " then a genre after " << c.gapFrames);
        TarnWorld* w = tower(2);
        // Coins and bucks cover a normal and a special floor together, so a second purchase can be
        // stopped by the dialog alone and not by an empty purse.
        w->setTotalCoins(100000);
        setBucks(100);
        SelectShopLayer* dlg = openDialog(w);
        ASSERT_NE(dlg, nullptr);
        engine::Menu* genre = dlg->getGenreMenu(ShopGenreRetail);
        engine::Menu* other = dlg->getGenreMenu(ShopGenreService);
        // Screen points are taken before anything shrinks.
        auto* item = findChild<engine::MenuItem>(genre);
        const engine::Vec2 genreAt = centreOf(item);
        if (c.first == GetNow) press(dlg->getGetNowMenu());
        if (c.first == Genre) press(other);
        if (c.first == CloseX) press(dlg->getCloseMenu());
        frames(c.gapFrames);
        // Taps the point where the retail button stood at full size, as a quick finger would, even
        // if the button has shrunk away from it.
        tap(genreAt);
        // Tries the other kind of purchase as well. dlg must still exist here, so the gaps in the
        // table have to stay shorter than the closing animation.
        if (c.first != GetNow) press(dlg->getGetNowMenu());
        frames(30);
        EXPECT_EQ(w->getShops().size(), c.floors);
        // Exactly one purse pays: 2250 coins if a genre came first, 89 bucks if GET NOW did, and
        // neither after the red X.
        EXPECT_EQ(w->getTotalCoins(), c.first == Genre ? 100000 - 2250 : 100000);
        EXPECT_EQ(bucks(), c.first == GetNow ? 11 : 100);
        EXPECT_EQ(dialog<SelectShopLayer>(), nullptr);
        game->removeFromParent();
        frames(1);
    }
}

// The tag gives the saving against 99, rounded down: 89 saves 10 of 99, or 10.1%, shown as 10%,
// and 1 saves 98.98%, shown as 98%. At 99 there is nothing to save, and a price of 0 gets no tag
// either.
TEST_F(NewFloor, PriceOffTagOnlyBelowTheFullPrice) {
    struct Case {
        int32_t price;
        const char* tag;  // null: none
    };
    for (const Case c :
         {Case{89, "10%"}, Case{98, "1%"}, Case{1, "98%"}, Case{99, nullptr}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.price);
        TarnWorld* world = tower(2);
        world->setTotalCoins(2250);
        show(world);
        // Has to stand between show() and the tap: earlier the scene would overwrite it, later the
        // dialog would already be built.
        settings.setSPECIAL_SHOP_PRICE(c.price);  // the scene sets the play price when built
        tapTower(aboveRoof());
        frames(20);
        SelectShopLayer* d = dialog<SelectShopLayer>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getPriceOffTag() != nullptr, c.tag != nullptr);
        if (c.tag) {
            EXPECT_NE(findLabel(d, c.tag), nullptr);
        }
        d->back2Game(nullptr);
        game->removeFromParent();
        frames(1);
    }
}

}  // namespace
}  // namespace flowstest
