// Tapping floors on the screen: collecting and putting on sale, rent, and the finish-construction
// button paid in bucks.
#include "uikit/TarnAlertView.h"
#include "tests/scene/TowerSceneFixture.h"
#include "tests/support/NodeQueries.h"

namespace {

// Looks at the direct children alone, not deeper in the tree, and keeps their order. The cast also
// accepts classes derived from T. The pointers are borrowed, so they hold only as long as the
// nodes stay in the scene.
template <typename T>
std::vector<T*> childrenOf(engine::Node* root) {
    std::vector<T*> out;
    for (engine::Node* c : root->getChildren())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

// The middle of a floor's room on the screen.
engine::Vec2 middleOf(ShopView* floor) {
    // The point is in the floor's own coordinates, so the result follows the floor wherever the
    // layer has scrolled it.
    return floor->convertToWorldSpace({127, 60});
}

// One tap on a restaurant. Entry k of both lists belongs to product slot k, and the lists must be
// equally long, or the last slots go unchecked.
struct CollectCase {
    const char* name;
    std::vector<ProductStatus> slots;  // before the tap
    std::vector<ProductStatus> after;
    // True in the rows with at least one ready slot; sold goods alone must not start a sale.
    bool putOnSale;
};

class FloorCollect : public TowerSceneTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(FloorCollect, TapPutsReadyGoodsOnSaleAndPaysForSoldOnes) {
    const CollectCase& c = GetParam();
    TarnWorld* world = tower(2);
    TarnShop* restaurant = world->getShops()[1].get();
    // Summed before the tap, which empties the sold slots. Only these pay: for ReadyAndSold that
    // is the price of products 0 and 2, while slot 1 adds nothing.
    int32_t expected = 0;
    for (size_t k = 0; k < c.slots.size(); ++k) {
        restaurant->productAt(k)->setStatus(c.slots[k]);
        if (c.slots[k] == ProductStatusSold) expected += restaurant->productAt(k)->getPrice();
    }
    GameLayer* layer = layerOn(world);
    seconds(1);  // the tick derives the status the tap acts on
    ShopView* v = layer->viewAtIndex(1);
    // Read after the tick, so that coins the tick itself may bring are not taken for the tap's.
    const int32_t before = world->getTotalCoins();

    tap(middleOf(v));

    EXPECT_EQ(world->getTotalCoins(), before + expected);
    for (size_t k = 0; k < c.after.size(); ++k)
        EXPECT_EQ(restaurant->productAt(k)->getStatus(), c.after[k]) << k;
    // Comparing the two truth values checks both ways: the sale starts when it should, and
    // SoldOnly must not start one.
    EXPECT_EQ(restaurant->getStatus() == ShopStatusSellingStarted, c.putOnSale);
    if (expected > 0) {
        EXPECT_NE(findLabel(v, "+" + std::to_string(expected)), nullptr) << "rising coin text";
        EXPECT_NE(findLabel(v, "Bonus +0%"), nullptr);
    }
    if (c.putOnSale) {
        // The picture jumps to the indicator, then settles in the icon bar and the status thaws.
        const int slot = c.slots[0] == ProductStatusReady ? 0 : 1;
        // The slot chosen above is 0 or 1, which suits the present rows: ReadyAndSold has its
        // ready product in slot 1. A row whose first ready slot is 2 would need another choice.
        EXPECT_TRUE(v->getIconSprites()[slot]->isVisible());
        // One and a half seconds, enough for the jump to end. Slot 0 then rests at x 11 and slot 1
        // at 27 + 11 = 38.
        frames(90);
        EXPECT_FLOAT_EQ(v->getIconSprites()[slot]->getPositionX(), 27 * slot + 11);
        EXPECT_FLOAT_EQ(v->getIconSprites()[slot]->getScale(), 0.38f);
        EXPECT_EQ(restaurant->getStatus(), ShopStatusSellingShown);
        // Fails only when the bubble is visible with no visible indicator inside it; a bubble
        // around a new indicator is fine.
        EXPECT_FALSE(v->getIndicatorBk()->isVisible() &&
                     !(v->getCurIndicator() && v->getCurIndicator()->isVisible()))
            << "no empty indicator bubble once the picture has left it";
    }
    // Every product on sale shows on the sign, not only the one that jumped there.
    for (size_t k = 0; k < c.after.size(); ++k)
        EXPECT_EQ(v->getIconSprites()[k]->isVisible(), c.after[k] == ProductStatusSelling) << k;
}

// The lambda turns the name field into part of the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Slots, FloorCollect,
    ::testing::Values(CollectCase{"ReadyOnly", {ProductStatusReady}, {ProductStatusSelling}, true},
                      CollectCase{"SoldOnly",
                                  {ProductStatusEmpty, ProductStatusSold},
                                  {ProductStatusEmpty, ProductStatusEmpty},
                                  false},
                      CollectCase{"ReadyAndSold",
                                  {ProductStatusSold, ProductStatusReady, ProductStatusSold},
                                  {ProductStatusEmpty, ProductStatusSelling, ProductStatusEmpty},
                                  true},
                      CollectCase{"AllThreeReady",
                                  {ProductStatusReady, ProductStatusReady, ProductStatusReady},
                                  {ProductStatusSelling, ProductStatusSelling, ProductStatusSelling},
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TowerSceneTest, TapCollectsTheRent) {
    TarnWorld* world = tower(2);
    TarnShop* home = world->getShops()[0].get();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(world->movePersontoHome(TarnPerson::create(), home));
    // Set by hand, and no time is stepped before the tap, so the tap meets exactly this status.
    // The 400 coins expected are the rent with two residents.
    home->setStatus(ShopStatusRentReady);
    GameLayer* layer = layerOn(world);
    const int32_t before = world->getTotalCoins();
    tap(middleOf(layer->viewAtIndex(0)));
    EXPECT_EQ(world->getTotalCoins(), before + 400);
    EXPECT_EQ(home->getStatus(), ShopStatusOpen);
    EXPECT_NE(findLabel(layer->viewAtIndex(0), "+400"), nullptr);
}

class FloorUnderConstruction : public TowerSceneTest {
  protected:
    void SetUp() override {
        world = tower(1);
        building = world->buildShop(ShopGenreRestaurant, 0);
        building->setBuildPeriod(150);  // 2 h 30 min: three bucks at first
        layer = layerOn(world);
        // The tower's single floor has index 0, so the new site on top of it has index 1.
        floor = layer->viewAtIndex(1);
    }
    std::vector<engine::Menu*> buttons() { return childrenOf<engine::Menu>(floor); }
    engine::Vec2 buttonCentre() {
        engine::Node* menu = floor->getAccelerateButton();
        EXPECT_NE(menu, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing button is
        // reported above and the early return avoids following a null pointer.
        if (!menu) return {};
        engine::Node* item = menu->getChildren().front();
        return item->convertToWorldSpace(
            {item->getContentSize().width / 2, item->getContentSize().height / 2});
    }

    TarnWorld* world = nullptr;
    engine::RefPtr<TarnShop> building;
    GameLayer* layer = nullptr;
    ShopView* floor = nullptr;
};

TEST_F(FloorUnderConstruction, TwoTapsShowOneButton) {
    tap(middleOf(floor));
    // Short enough that the first button is still showing when the second tap lands.
    frames(10);
    tap(middleOf(floor) + engine::Vec2{-90, -40});  // beside the button
    EXPECT_EQ(buttons().size(), 1u);
    EXPECT_EQ(floor->accBuildingPrice(), 3);
    EXPECT_NE(findLabel(floor, "x3  FINISH"), nullptr);
    // Five seconds after the second tap exceed the 4.5 s whether or not that tap started the time
    // anew.
    frames(60 * 5);  // it hides itself after 4.5 s
    EXPECT_TRUE(buttons().empty());
}

TEST_F(FloorUnderConstruction, ButtonFinishesForBucks) {
    ASSERT_TRUE(StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, 5));
    tap(middleOf(floor));
    frames(30);
    // Moves the clock without stepping frames, so the button does not hide meanwhile. The price
    // must be worked out at the tap: 90 of the 150 minutes are left, which cost 2 instead of 3,
    // and 5 - 2 leaves 3 bucks.
    clock.advance(3600);  // an hour later it costs two
    tap(buttonCentre());
    EXPECT_EQ(building->getStatus(), ShopStatusOpen);
    EXPECT_EQ(world->getCashCount(), 3);
    EXPECT_EQ(floor->getConstructSprite(), nullptr);
    frames(30);
    EXPECT_TRUE(buttons().empty());
    EXPECT_TRUE(childrenOf<TarnAlertView>(layer).empty());
}

TEST_F(FloorUnderConstruction, NotEnoughBucksAsksToGetMore) {
    // One buck short of the price of 3, so the tap may neither finish the floor nor take the two
    // bucks.
    ASSERT_TRUE(StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, 2));
    tap(middleOf(floor));
    frames(30);
    tap(buttonCentre());
    EXPECT_EQ(building->getStatus(), ShopStatusUnderConstruction);
    EXPECT_EQ(world->getCashCount(), 2);
    auto alerts = childrenOf<TarnAlertView>(layer);
    // Stops the test here if there is no alert, since the next line reads the first one.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->getMessageLabel()->getString(), "Not enough BUCKS. Get more BUCKS?");
    frames(30);
    EXPECT_TRUE(buttons().empty()) << "the button is gone; construction goes on";
}

}  // namespace
