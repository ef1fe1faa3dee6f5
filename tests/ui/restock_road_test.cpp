// One restocking from a new worker to the coins, played on the headless tower with real taps.
#include "tests/ui/floor_dialog_fixture.h"
#include "ui/UIEmptyView.h"
#include "ui/UIPersonListView.h"
#include "ui/UIPersonView.h"
#include "ui/UIShopView.h"

namespace uitest {
namespace {

// Follows one product from an empty slot back to an empty slot: hire a cook, restock, collect the
// goods so that they sell, collect the money. Each stage needs the state the one before it left,
// so the steps cannot be reordered. The clock jumps by the product's own periods, and the second
// played after each jump lets the game notice that a timer has run out.
TEST_F(FloorDialogTest, HireRestockSellAndCollect) {
    TarnWorld* world = tower(2);
    TarnShop* home = world->getShops()[0].get();
    TarnShop* restaurant = world->getShops()[1].get();
    TarnPerson* cook = resident(world, home, "Ada Quill", {1, 1, 1, 4, 1});
    show(world);

    // A floor without workers opens on the first worker tab with its vacant card.
    ShopInfoLayer* d = openFloor(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getCurrentViewIndexPage(), 1);
    auto* vacant = dynamic_cast<UIEmptyView*>(d->getPage(1));
    ASSERT_NE(vacant, nullptr);
    EXPECT_NE(findLabel(vacant, "JOB AVAILABLE"), nullptr);

    press(vacant->getActionMenu());  // HIRE
    frames(30);
    auto* list = findChild<UIPersonListView>(d->getPage(1));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->candidates(), std::vector<TarnPerson*>{cook});
    tapRow(list->getListView(), 0);
    frames(40);

    EXPECT_EQ(cook->getWorkShopID(), restaurant->getShopID());
    // The floor keeps its workers as 32-bit ids, hence the cast of the person's id.
    EXPECT_EQ(restaurant->getWorkers(), std::vector<int32_t>{static_cast<int32_t>(cook->getPersonID())});
    ASSERT_NE(dynamic_cast<UIPersonView*>(d->getPage(1)), nullptr) << "the new worker's card";
    EXPECT_EQ(d->getCurrentViewIndexPage(), 1);

    pressTab(0);
    UIShopView* products = d->getProductsPage();
    ASSERT_EQ(d->getCurrentViewIndexPage(), 0);
    EXPECT_EQ(products->getMode(0), UIShopView::ModeCanRestock);
    // One worker opens the first row only, so the second still asks for workers.
    EXPECT_EQ(products->getMode(1), UIShopView::ModeNeedWorkers);
    // The tag is the base plus the row number, which is 0 here.
    press(dynamic_cast<engine::Menu*>(products->getRow(0)->getChildByTag(UIShopView::kRestockMenuTag)));
    frames(20);
    EXPECT_EQ(dialog(), nullptr) << "RESTOCK closes the dialog";
    EXPECT_EQ(host.count, 0u);
    TarnProduct* dish = restaurant->productAt(0);
    EXPECT_EQ(dish->getStatus(), ProductStatusRestocking);
    EXPECT_EQ(dish->getStartTime(), clock.get());

    clock.advance(dish->getPreparePeriod() * 60);
    seconds(1);
    EXPECT_EQ(restaurant->getStatus(), ShopStatusProductsReady);
    // The same tap acts by the floor's status: with goods ready it starts the sale, and later,
    // with money ready, it pays out.
    tapFloor(1);
    EXPECT_EQ(dish->getStatus(), ProductStatusSelling);
    EXPECT_EQ(dialog(), nullptr) << "a floor with goods ready collects instead of opening";
    frames(120);

    clock.advance(dish->getSellPeriod() * 60);
    seconds(1);
    EXPECT_EQ(restaurant->getStatus(), ShopStatusMoneyReady);
    // Taken just before the tap, so only this payout is in the difference. The cast below drops
    // the fraction: a price of 15 gives 16.5 and pays 16.
    const int32_t before = world->getTotalCoins();
    tapFloor(1);
    // Skill 4 in restaurants: a 10 % bonus on the price.
    EXPECT_EQ(world->getTotalCoins() - before,
              static_cast<int32_t>(1.1f * static_cast<float>(dish->getPrice())));
    EXPECT_EQ(dish->getStatus(), ProductStatusEmpty);
}

}  // namespace
}  // namespace uitest
