// The more-games icon and moving a floor: what they start, and that neither acts over a dialog.
#include "store/StoreComponent.h"
#include "tests/ui/flows_fixture.h"
#include "engine/nodes/LabelTTF.h"
#include "scene/HudLayer.h"
#include "ui/DailyGiftLayer.h"
#include "ui/OwnerAvatarLayer.h"
#include "ui/SettingLayer.h"

namespace flowstest {
namespace {

TEST_F(FlowsTest, MoreGamesIconSendsItsCommandUnlessADialogIsOpen) {
    int sent = 0;
    ASSERT_NE(StoreBridge::component(), nullptr);
    StoreBridge::component()->addCommand("showinterstitial", [&sent] {
        ++sent;
        return std::string();
    });
    StoreBridge::component()->setHasMoreGames(true);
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

// Where no more-games service exists (the desktop, the browser) the icon never shows.
TEST_F(FlowsTest, NoMoreGamesIconWithoutTheService) {
    ASSERT_NE(StoreBridge::component(), nullptr);
    ASSERT_FALSE(StoreBridge::component()->hasMoreGames());
    show(tower(2));
    seconds(40);
    EXPECT_FALSE(game->getMoreGamesIcon()->isVisible());
}

// A tap on a counter stays on the HUD: coins and bucks open the store at their page, floors and
// residents say what they count; nothing reaches the lobby or the place above the roof.
TEST_F(FlowsTest, CountersTakeTheirOwnTaps) {
    struct Case {
        HudLayer::Counter counter;
        const char* caption;  // null: the store opens at the bucks and coins page
    };
    for (const Case c : {Case{HudLayer::kFloors, "Floors"}, Case{HudLayer::kResidents, "Residents"},
                         Case{HudLayer::kCoins, nullptr}, Case{HudLayer::kBucks, nullptr}}) {
        SCOPED_TRACE(c.counter);
        TarnWorld* world = tower(1);
        world->setTotalCoins(0);  // a tap above the roof would ask for coins
        show(world);
        engine::Node* item = game->getHud()->getCounterItem(c.counter);
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
        frames(20);
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(dialog<OwnerAvatarLayer>(), nullptr);
        if (c.caption) {
            EXPECT_EQ(app.getDialogLayerCount(), 0u);
            ASSERT_NE(game->getHud()->getCaption(), nullptr);
            EXPECT_EQ(game->getHud()->getCaption()->getString(), c.caption);
        } else {
            ASSERT_NE(dialog<SettingLayer>(), nullptr);
            EXPECT_EQ(dialog<SettingLayer>()->getCurrentPage(), 1);
        }
        game->removeFromParent();
        frames(1);
    }
}

}  // namespace
}  // namespace flowstest
