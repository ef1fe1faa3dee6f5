// The HUD's counters follow the world and the store.
#include "scene/HudLayer.h"
#include "tests/scene/TowerSceneFixture.h"

namespace {

// Checks that the HUD's labels follow the world's money and the store's balance, and that its
// parts lie inside the 320 by 480 screen. Coins and cash added through the world show at once.
// Currency credited through StoreBridge waits for updateHud, and a market purchase or refund waits
// for pump.
TEST_F(TowerSceneTest, HudCountsTheLobbyAsAFloorAndShowsTheMoney) {
    TarnWorld* world = tower(3);
    GameLayer* layer = layerOn(world);
    HudLayer* hud = layer->getHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getParent(), layer);
    EXPECT_EQ(hud->getFloorsLabel()->getString(), "4");
    EXPECT_EQ(hud->getCoinsLabel()->getString(), "1000");
    EXPECT_EQ(hud->getResidentsLabel()->getString(), std::to_string(world->getResidents().size()));

    world->addCoin(234);  // every coin change refreshes at once
    EXPECT_EQ(hud->getCoinsLabel()->getString(), "1234");
    world->addCash(7);
    EXPECT_EQ(hud->getBucksLabel()->getString(), "7");
}

TEST_F(TowerSceneTest, BucksAddedOutsideTheGameAppearAtTheNextRefresh) {
    GameLayer* layer = layerOn(tower(1));
    HudLayer* hud = layer->getHud();
    StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, 40);  // the offer wall credits directly
    // The credit bypasses the world, so nothing triggers a refresh and the label still holds the
    // old text.
    EXPECT_EQ(hud->getBucksLabel()->getString(), "0");
    layer->updateHud();
    EXPECT_EQ(hud->getBucksLabel()->getString(), "40");
}

TEST_F(TowerSceneTest, CompletedAndRefundedPurchasesRefreshTheHud) {
    GameLayer* layer = layerOn(tower(1));
    HudLayer* hud = layer->getHud();
    store::StoreComponent* store = StoreBridge::component();
    StoreBridge::buyCurrencyPack(StoreBridge::productIdForPack(1));
    store->waitForMarket();
    EXPECT_EQ(hud->getBucksLabel()->getString(), "0") << "not before the main thread hears of it";
    // The order is buy, wait, pump: waiting lets the market finish, but the result reaches the HUD
    // only when pump delivers it on this thread.
    StoreBridge::pump();
    EXPECT_EQ(hud->getBucksLabel()->getString(), "10");
    // A refund travels the same way and takes the pack's 10 back out, 10 - 10 = 0.
    store->simulateRefund(StoreBridge::productIdForPack(1));
    store->waitForMarket();
    StoreBridge::pump();
    EXPECT_EQ(hud->getBucksLabel()->getString(), "0");
}

TEST_F(TowerSceneTest, HudBarsAndLabelsStayOnScreen) {
    GameLayer* layer = layerOn(tower(12));
    HudLayer* hud = layer->getHud();
    const engine::Rect screen{0, 0, 320, 480};
    std::vector<engine::Node*> parts;
    for (engine::Node* child : hud->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child)) {
            for (engine::Node* item : child->getChildren()) parts.push_back(item);  // the button itself
        } else {
            parts.push_back(child);
        }
    }
    EXPECT_EQ(parts.size(), 13u);  // four bars, four labels, the settings button, four counter buttons
    for (engine::Node* part : parts) {
        const engine::Size size = part->getContentSize();
        // Opposite corners are converted from the part's own space, so its anchor and its parents'
        // positions are already accounted for.
        const engine::Vec2 low = part->convertToWorldSpace({0, 0});
        const engine::Vec2 high = part->convertToWorldSpace({size.width, size.height});
        EXPECT_TRUE(screen.containsPoint(low) && screen.containsPoint(high))
            << "part from " << low.x << "," << low.y << " to " << high.x << "," << high.y;
    }
}

}  // namespace
