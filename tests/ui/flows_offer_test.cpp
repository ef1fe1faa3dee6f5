// Special floors: which are on offer, the 7-day sale rotation, the offer dialog and the purchase,
// and the offer after the all-shops-built alert.
#include <algorithm>
#include <cmath>

#include "model/ObjectDefs.h"
#include "tests/ui/flows_fixture.h"
#include "ui/ForSaleLayer.h"
#include "ui/SettingLayer.h"

namespace flowstest {
namespace {

// These tests cover the special floors: which ones can be offered, when the sale rotation offers
// them, and what buying or refusing does. The rotation rests on two saved settings, a counter that
// picks the floor and the day the sale period began, and handling the promotion may rewrite both.
// Tests therefore set these before the handler runs, then read the offer dialog and the settings
// back. Purchases go through the dialog's own button and are checked against the tower, the bucks
// and the dialog count.
constexpr int64_t kDay = 86400;

class Offer : public FlowsTest {
  protected:
    // Sale periods begin at the start of a day, so offsets in whole days from here land exactly on
    // the boundaries being tested.
    int64_t today() const { return TarnUtility::getTodayBeginTime(); }
};

TEST_F(Offer, SpecialFloorsOnOfferAreTheUnownedOnesInCatalogueOrder) {
    TarnWorld* world = tower(2);
    world->buildShop(ShopGenreApartment, 16)->constructFinished();  // Lodge House owned
    show(world);
    // The catalogue has six special floors. Owning Lodge House, the second, closes the gap, so
    // Music House moves up from order 2 to order 1.
    ASSERT_EQ(game->getShop4SaleCount(), 5);
    const char* names[] = {"Rose House", "Music House", "Rural House", "Magic Shop", "Toy Store"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(game->getShop4SaleAtOrder(k)->name, names[k]) << k;
    // One past the last floor and a negative order both give null instead of a floor.
    EXPECT_EQ(game->getShop4SaleAtOrder(5), nullptr);
    EXPECT_EQ(game->getShop4SaleAtOrder(-1), nullptr);
}

// With the counter at 1, days 0 to 4 offer Lodge House and days 5 and 6 offer nothing but keep the
// settings. Day 7 moves the counter to 2, offers Music House and begins a new period today. A
// begin date two days ahead, as after the clock was set back, keeps the floor and restarts the
// period today.
TEST_F(Offer, SalePeriodOffersOnItsFirstFiveDaysThenMovesOn) {
    struct Case {
        int64_t day;  // days since the sale period began
        const char* offered;
        int32_t counterAfter;
        int64_t beginAfter;  // days before today
    };
    for (const Case c :
         {Case{0, "Lodge House", 1, 0}, Case{4, "Lodge House", 1, 4}, Case{5, nullptr, 1, 5},
          Case{6, nullptr, 1, 6}, Case{7, "Music House", 2, 0}, Case{-2, "Lodge House", 1, 0}}) {
        SCOPED_TRACE(c.day);
        // The handler changes both settings, so every case writes them afresh.
        settings.setShopSaleDisplayCounter(1);
        settings.setShopSalePeriodBegin(today() - c.day * kDay);
        show(tower(2));
        game->handleShopPromotion();
        ForSaleLayer* d = dialog<ForSaleLayer>();
        EXPECT_EQ(d ? d->getShopDef()->name : std::string("none"), c.offered ? c.offered : "none");
        EXPECT_EQ(settings.getShopSaleDisplayCounter(), c.counterAfter);
        EXPECT_EQ(settings.getShopSalePeriodBegin(), today() - c.beginAfter * kDay);
        if (d) {
            // Inside the period the label shows 5 minus the day, so day 4 shows 1. Days 7 and -2
            // restart the period and show the full 5. Days 5 and 6 open no dialog and never get
            // here.
            const int32_t left = c.day >= 0 && c.day < 7 ? 5 - static_cast<int32_t>(c.day) : 5;
            EXPECT_EQ(d->getDaysLeftLabel()->getString(), std::to_string(left));
            d->back2Game(nullptr);
        }
        // The tower layer is taken away so that the next case starts with a scene of its own.
        game->removeFromParent();
        frames(1);
    }
}

// The count is 5 minus the days passed, held between 1 and 5: day 5 would give 0 and shows 1, day
// -3 would give 8 and shows 5.
TEST(OfferDaysLeft, FiveOnTheFirstDayOneOnTheFifthNeverOutsideOneToFive) {
    struct Case {
        int64_t day;
        int32_t left;
    };
    const int64_t begin = 1700000000;
    for (const Case c : {Case{0, 5}, Case{1, 4}, Case{4, 1}, Case{5, 1}, Case{6, 1}, Case{-3, 5}})
        EXPECT_EQ(ForSaleLayer::daysLeft(begin, begin + c.day * kDay), c.left) << c.day;
}

TEST_F(Offer, CounterOutOfRangeStartsAgainAtTheFirstFloor) {
    // There are six special floors, so 9 points past the end; the handler goes back to the first
    // and saves 0 as the counter.
    settings.setShopSaleDisplayCounter(9);
    show(tower(2));
    game->handleShopPromotion();
    ASSERT_NE(dialog<ForSaleLayer>(), nullptr);
    EXPECT_EQ(dialog<ForSaleLayer>()->getShopDef()->name, "Rose House");
    EXPECT_EQ(settings.getShopSaleDisplayCounter(), 0);
}

TEST_F(Offer, BuyingWhileTheTopFloorIsBuildingFinishesItFirst) {
    setBucks(90);
    settings.setShopSaleDisplayCounter(0);
    // Day 3 is still an offering day, and it differs from today, so the later check can tell that
    // the purchase itself began a new period.
    settings.setShopSalePeriodBegin(today() - 3 * kDay);
    TarnWorld* world = tower(2);
    engine::RefPtr<TarnShop> building = world->buildShop(ShopGenreRestaurant, 2);
    // A long build period keeps this floor under construction until the purchase, which must
    // complete it before the special floor goes on top.
    building->setBuildPeriod(600);
    show(world);
    game->handleShopPromotion();
    ForSaleLayer* d = dialog<ForSaleLayer>();
    ASSERT_NE(d, nullptr);
    press(d->getGetNowMenu());
    frames(20);

    ASSERT_EQ(world->getShops().size(), 4u);
    EXPECT_NE(building->getStatus(), ShopStatusUnderConstruction);
    TarnShop* special = world->getShops()[3].get();
    EXPECT_EQ(special->getDef()->name, "Rose House");
    EXPECT_NE(special->getStatus(), ShopStatusUnderConstruction);
    // The fixture sets the price to 89, so 90 bucks leave 1: finishing the floor below costs
    // nothing extra.
    EXPECT_EQ(bucks(), 1);
    EXPECT_EQ(settings.getShopSalePeriodBegin(), today()) << "a new sale period";
    EXPECT_EQ(dialog<ForSaleLayer>(), nullptr);
    EXPECT_EQ(app.getDialogLayerCount(), 0u);
    EXPECT_EQ(game->getShop4SaleAtOrder(0)->name, "Lodge House") << "the next floor is offered next";
}

TEST_F(Offer, NotEnoughBucksAsksAndYesClosesTheOffer) {
    setBucks(10);
    show(tower(2));
    game->showShopPromotionPage(game->getShop4SaleAtOrder(0));
    ForSaleLayer* d = dialog<ForSaleLayer>();
    ASSERT_NE(d, nullptr);
    press(d->getGetNowMenu());
    frames(5);
    EXPECT_EQ(alertText(), "Not enough BUCKS. Get more BUCKS?");
    pressAlertCancel();
    EXPECT_EQ(dialog<ForSaleLayer>(), d) << "NO keeps the offer";
    press(d->getGetNowMenu());
    frames(5);
    pressAlertAction();
    EXPECT_EQ(dialog<ForSaleLayer>(), nullptr);
    // Going to the store buys nothing by itself: no floor is added and the 10 bucks stay.
    EXPECT_EQ(game->getWorld()->getShops().size(), 2u);
    EXPECT_EQ(bucks(), 10);
    ASSERT_NE(dialog<SettingLayer>(), nullptr) << "the store opens once the offer has gone";
    EXPECT_EQ(dialog<SettingLayer>()->getCurrentPage(), 1);
}

TEST_F(Offer, AllNormalFloorsBuiltTellsSoThenOffersAnUnownedSpecialFloor) {
    TarnWorld* world = tower(TOTAL_SHOP_NORMAL_COUNT);
    // Plenty of coins rules out the not-enough-coins alert, so the text can only come from the
    // lack of floors to build.
    world->setTotalCoins(10000000);
    settings.setShopSaleDisplayCounter(2);
    show(world);
    tapTower(aboveRoof());
    EXPECT_EQ(alertText(), "All shops have been built. More shops are coming soon in the next update.");
    // The offer must wait for the alert's OK and not open underneath it.
    EXPECT_EQ(dialog<ForSaleLayer>(), nullptr);
    pressAlertAction();
    frames(10);
    ForSaleLayer* d = dialog<ForSaleLayer>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getShopDef()->name, "Music House");
    EXPECT_NE(findLabel(d, "Get this gorgeous music house to entertain tower citizens with great music!"),
              nullptr);
    press(d->getNoMenu());
    frames(20);
    EXPECT_EQ(dialog<ForSaleLayer>(), nullptr);
    EXPECT_EQ(app.getDialogLayerCount(), 0u);
}

TEST_F(Offer, AllBuiltAndEverySpecialFloorOwnedOffersNothing) {
    TarnWorld* world = tower(TOTAL_SHOP_NORMAL_COUNT);
    const ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
    for (int i = 0; i < TOTAL_SHOP_COUNT; ++i) {
        const ShopObjectDef& row = defs->rowAt(i);
        // Rows with forSale equal to 1 are the special floors; building each of them on top of the
        // normal ones leaves nothing to offer.
        if (row.forSale == 1)
            world->buildShop(static_cast<ShopGenre>(row.genre), row.typeInGenre)->constructFinished();
    }
    show(world);
    tapTower(aboveRoof());
    pressAlertAction();
    frames(10);
    // OK on the all-built alert must end quietly here, with neither an empty offer nor a second
    // alert.
    EXPECT_EQ(dialog<ForSaleLayer>(), nullptr);
    EXPECT_EQ(alert(), nullptr);
}

}  // namespace
}  // namespace flowstest

namespace flowstest {
namespace {

// A node's box on the screen.
engine::Rect screenBox(engine::Node* n) {
    const engine::Size size = n->getContentSize();
    const engine::Vec2 lo = n->convertToWorldSpace({0, 0});
    const engine::Vec2 hi = n->convertToWorldSpace({size.width, size.height});
    // Converting both corners takes in any scaling by the node or its parents. The minimum and the
    // absolute difference keep the box valid even when a node is mirrored and its corners swap.
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
}

TEST_F(Offer, ButtonsStayInsideTheFrame) {
    settings.setShopSaleDisplayCounter(0);
    settings.setShopSalePeriodBegin(today());
    show(tower(2));
    game->handleShopPromotion();
    frames(20);
    ForSaleLayer* d = dialog<ForSaleLayer>();
    ASSERT_NE(d, nullptr);
    engine::Node* frame = d->getChildByTag(ForSaleLayer::kFrameTag);
    ASSERT_NE(frame, nullptr);
    const engine::Rect inside = screenBox(frame);
    for (engine::Menu* menu : {d->getNoMenu(), d->getGetNowMenu()}) {
        // The item is measured, not the menu around it, because the item is the button the player
        // sees and presses.
        const engine::Rect button = screenBox(findChild<engine::MenuItem>(menu));
        EXPECT_GE(button.getMinX(), inside.getMinX());
        EXPECT_LE(button.getMaxX(), inside.getMaxX());
        EXPECT_GE(button.getMinY(), inside.getMinY());
        EXPECT_LE(button.getMaxY(), inside.getMaxY());
    }
}

}  // namespace
}  // namespace flowstest
