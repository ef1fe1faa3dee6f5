// The more-games icon and moving a floor: what they start, and that neither acts over a dialog.
#include "store/StoreComponent.h"
#include "tests/ui/flows_fixture.h"
#include "ui/DailyGiftLayer.h"

namespace flowstest {
namespace {

TEST_F(FlowsTest, MoreGamesIconSendsItsCommandUnlessADialogIsOpen) {
    int sent = 0;
    ASSERT_NE(StoreBridge::component(), nullptr);
    StoreBridge::component()->addCommand("showinterstitial", [&sent] {
        ++sent;
        return std::string();
    });
    show(tower(2));
    seconds(20);
    ASSERT_TRUE(game->getMoreGamesIcon()->isVisible());

    game->addChild(DailyGiftLayer::create(*game), 1);
    game->showMoreGameImp(nullptr);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(game->getMoreGamesIcon()->isVisible());

    dialog<DailyGiftLayer>()->removeAndCleanupSelf();
    press(static_cast<engine::Menu*>(game->getMoreGamesIcon()));
    frames(20);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(game->getMoreGamesIcon()->isVisible());
}

TEST_F(FlowsTest, MovingAFloorShowsTheRideButtonsAndHoldsTheDialogCount) {
    TarnWorld* world = tower(6);
    show(world);
    TarnShop* floor = world->getShops()[4].get();
    game->startMovingShop(floor);
    EXPECT_TRUE(game->ride().isMovingShopMode());
    EXPECT_EQ(game->ride().getMovingShop(), floor);
    for (engine::Node* control : {game->getUpButton(), game->getDownButton(), game->getCloseButton()})
        EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(app.getDialogLayerCount(), 1u) << "no dialog opens while the floor moves";
    frames(60);
    EXPECT_FLOAT_EQ(game->getContentOffset().y, game->metrics().shopHeight * 4 + game->metrics().baseHeight);
}

TEST_F(FlowsTest, MovingAFloorWithADialogOpenDoesNothing) {
    TarnWorld* world = tower(3);
    show(world);
    game->addChild(DailyGiftLayer::create(*game), 1);
    game->startMovingShop(world->getShops()[1].get());
    EXPECT_FALSE(game->ride().isMovingShopMode());
    EXPECT_FALSE(game->getUpButton()->isVisible());
    EXPECT_EQ(app.getDialogLayerCount(), 1u) << "only the dialog's own count";
}

}  // namespace
}  // namespace flowstest
