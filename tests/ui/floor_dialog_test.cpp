// The floor dialog itself: which tab it opens on, tab switching, UPGRADE and MOVE for bucks and
// the follow-ups once it has gone.
#include "ui/SettingLayer.h"
#include "tests/ui/floor_dialog_fixture.h"
#include "ui/UIEmptyView.h"
#include "ui/UIShopView.h"

namespace uitest {
namespace {

// Each test builds a two-floor tower, sets levels, staff and bucks, and only then shows the scene
// and opens a floor's dialog with a tap at its screen point. From there it presses the dialog's
// own tabs and buttons and lets frames pass before it checks the result. Checks cover the dialog,
// the shop and bucks behind it, and the count of open dialogs, which passes on to whatever takes
// over when the dialog closes.
TEST_F(FloorDialogTest, OpensOnProductsWithAWorkerAndTabsSwitchPages) {
    TarnWorld* world = tower(2);
    TarnShop* diner = world->getShops()[1].get();
    employ(resident(world, world->getShops()[0].get(), "Ada Quill", {1, 1, 1, 3, 1}), diner);
    show(world);
    ShopInfoLayer* d = openFloor(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(host.count, 1u);
    EXPECT_EQ(d->getCurrentViewIndexPage(), 0);
    EXPECT_TRUE(d->getPage(0)->isVisible());
    EXPECT_EQ(d->getBonusLabel()->getString(), "+7%");

    pressTab(0);  // the tab shown: nothing changes
    EXPECT_EQ(d->getCurrentViewIndexPage(), 0);
    EXPECT_TRUE(d->getPage(0)->isVisible());
    pressTab(2);
    EXPECT_EQ(d->getCurrentViewIndexPage(), 2);
    EXPECT_FALSE(d->getPage(0)->isVisible());
    EXPECT_TRUE(d->getPage(2)->isVisible());
    EXPECT_NE(dynamic_cast<UIEmptyView*>(d->getPage(2)), nullptr);
    // The marker must stand at the x of tab 2, so a page switch that leaves the marker behind
    // fails here.
    EXPECT_FLOAT_EQ(d->getTabMarker()->getPositionX(), d->tabPosition(2).x);

    tapFloor(1);  // the dialog swallows what its menus do not take
    frames(10);
    EXPECT_EQ(dialog(), d);
}

// The first level and bucks are the state before the press, the After pair what must remain. title
// is the level as shown, one above the stored level, so stored level 9 reads "10".
struct UpgradeCase {
    const char* name;
    int32_t level, bucks;
    int32_t levelAfter, bucksAfter;
    const char* title;
    bool buttonShown, alert;
};

class UpgradeTest : public FloorDialogTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeTest, UpgradeForLevelPlusOneBucks) {
    const UpgradeCase& c = GetParam();
    TarnWorld* world = tower(2);
    TarnShop* diner = world->getShops()[1].get();
    diner->setShopLevel(c.level);
    employ(resident(world, world->getShops()[0].get(), "Ada Quill", {1, 1, 1, 3, 1}), diner);
    setBucks(c.bucks);
    show(world);
    ShopInfoLayer* d = openFloor(1);
    ASSERT_NE(d, nullptr);
    // At stored level 9 the button is hidden and the press is skipped; that case then proves that
    // 20 bucks stay untouched.
    if (d->getUpgradeMenu()->isVisible()) {
        press(d->getUpgradeMenu());
        frames(10);
    }
    EXPECT_EQ(diner->getShopLevel(), c.levelAfter);
    EXPECT_EQ(bucks(), c.bucksAfter);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(d->getChildByTag(ShopInfoLayer::kTitleTag))->getString(),
              std::string(diner->getName() + " (LV ") + c.title + ")");
    EXPECT_EQ(d->getUpgradeMenu()->isVisible(), c.buttonShown);
    EXPECT_EQ(alert() != nullptr, c.alert);
    // Prices on the products page follow the level at once.
    const TarnProduct* p = diner->productAt(0);
    // Each level adds 150 to the product's own price: going from 0 to 1 shows the price plus 150,
    // level 9 shows it plus 1350.
    EXPECT_NE(findLabel(d->getProductsPage()->getRow(0), std::to_string(p->getPrice() + 150 * c.levelAfter)),
              nullptr);
}

// The cost is the stored level plus one: from level 8 it takes 9 bucks, so 9 leave 0, while 8
// change nothing and raise the alert.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeTest,
                         ::testing::Values(UpgradeCase{"EightToNine", 8, 9, 9, 0, "10", false, false},
                                           UpgradeCase{"OneShort", 8, 8, 8, 8, "9", true, true},
                                           UpgradeCase{"ZeroToOne", 0, 1, 1, 0, "2", true, false},
                                           UpgradeCase{"TopLevel", 9, 20, 9, 20, "10", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloorDialogTest, MoveWithoutBucksAsksForMoreAndYesClosesForTheStore) {
    TarnWorld* world = tower(2);
    setBucks(0);
    show(world);
    ShopInfoLayer* d = openFloor(0);
    ASSERT_NE(d, nullptr);
    // The dialog leaves the tower during the test, but its flags are read afterwards, so this
    // reference keeps the object alive.
    engine::RefPtr<ShopInfoLayer> keep(d);
    press(d->getMoveMenu());
    frames(10);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->getMessageLabel()->getString(), "Not enough BUCKS. Get more BUCKS?");
    EXPECT_FALSE(d->getMovePaid());
    pressAlertCancel();  // NO leaves the dialog open
    EXPECT_EQ(dialog(), d);

    press(d->getMoveMenu());
    frames(10);
    pressAlertAction();
    EXPECT_EQ(dialog(), nullptr);
    // Saying YES only marks the dialog; the store is looked for after more frames, when the dialog
    // has gone.
    EXPECT_TRUE(d->getShowCashBuyingOnQuit());
    EXPECT_FALSE(d->getMovePaid());
    frames(10);
    SettingLayer* store = findChild<SettingLayer>(game);
    ASSERT_NE(store, nullptr) << "the store opens once the floor dialog has gone";
    EXPECT_EQ(store->getCurrentPage(), 1) << "at the bucks page";
    EXPECT_EQ(host.count, 1u) << "only the store counts";
}

TEST_F(FloorDialogTest, MovePaidClosesTheDialog) {
    TarnWorld* world = tower(2);
    // One buck is exactly the price of a move, so the balance ends at 0.
    setBucks(1);
    show(world);
    ShopInfoLayer* d = openFloor(0);
    ASSERT_NE(d, nullptr);
    engine::RefPtr<ShopInfoLayer> keep(d);
    press(d->getMoveMenu());
    frames(20);
    EXPECT_TRUE(d->getMovePaid());
    EXPECT_EQ(bucks(), 0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(host.count, 1u) << "the moving mode started and holds the count";
}

}  // namespace
}  // namespace uitest
