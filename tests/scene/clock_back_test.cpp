// The floor's construction clock after the wall clock went back a year: the floor shows the
// minutes it still has to build, not a year of hours.
#include "tests/scene/TowerSceneFixture.h"

namespace {

TEST_F(TowerSceneTest, ConstructionClockAfterTheClockWentBack) {
    TarnWorld* w = tower(1);
    engine::RefPtr<TarnShop> site = w->buildShop(ShopGenreRestaurant, 0);
    site->setBuildPeriod(5);
    site->setStartTime(kStart + 365 * 24 * 3600);  // saved by a clock a year ahead
    GameLayer* layer = layerOn(w);
    seconds(1);
    ShopView* view = layer->viewForShop(*site);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getClockLabel(), nullptr);
    EXPECT_EQ(view->getClockLabel()->getString(), ShopView::labelFromSecondsalwaysShowHour(300, false));
    EXPECT_EQ(site->cashNeeded2FinishConstruction(), 1);
    clock.advance(300);
    seconds(1);
    EXPECT_EQ(site->getStatus(), ShopStatusOpen);
}

}  // namespace
