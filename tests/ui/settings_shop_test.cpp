// The car shop and the bucks and coins page, down to the store and the HUD.
#include <ostream>
#include <string>

#include "engine/nodes/LabelTTF.h"
#include "model/TarnTransport.h"
#include "store/StoreComponent.h"
#include "tests/ui/settings_fixture.h"
#include "ui/BuyCashView.h"
#include "ui/BuyVehicleView.h"
#include "uikit/TarnSpriteHolder.h"

namespace {

// Finds the parts of the shop pages by tag and presses them as a player would. A part of a car's
// card has the tag base of its kind plus the car's grade, so the padlock of grade 3 is
// kPadlockTagBase + 3. The pages are looked up in the dialog on each call, which means a dialog
// must be open.
class ShopPagesTest : public SettingsTest {
  protected:
    BuyVehicleView* cars() { return dynamic_cast<BuyVehicleView*>(dialog()->getPage(0)); }
    BuyCashView* cash() { return dynamic_cast<BuyCashView*>(dialog()->getPage(1)); }
    engine::Node* cardPart(int grade, int tag) { return cars()->getCard(grade)->getChildByTag(tag); }
    engine::Node* buyMenu(int grade) { return cardPart(grade, BuyVehicleView::kBuyMenuTagBase + grade); }
    // The label hangs on the item's normal image. An empty string comes back if the item or the
    // label is missing; the real texts start with a space, as in " In Use".
    std::string useLabel(int grade) {
        auto* item = itemOf(buyMenu(grade));
        auto* label = item ? dynamic_cast<engine::LabelTTF*>(
                                 item->getNormalImage()->getChildByTag(BuyVehicleView::kUseLabelTag))
                           : nullptr;
        return label ? label->getString() : "";
    }
    // Scrolls the page so the node is in view, then taps it.
    void pressOnPage(engine::ScrollView* page, engine::Node* node) {
        const float want = node->convertToWorldSpace({0, 0}).y;
        const engine::Rect view = page->getViewRect();
        const engine::Vec2 offset = page->getContentOffset();
        // Moves the node's lower left corner to the middle of the view. With the middle at 200 and
        // the node at 120, the offset grows by 80 and the content rises by 80. The tap then finds
        // the node's centre at its new place.
        page->setContentOffset({offset.x, offset.y + (view.getMidY() - want)});
        press(node);
    }
    // Grade 1 is both the best car owned and the one shown, which makes grade 2 the next for sale.
    TarnWorld* carWorld() {
        TarnWorld* w = tower(2);
        w->setBestCarGrade(1);
        w->setCarDisplayGrade(1);
        return w;
    }
    // Goes through the children of each card and takes the first item with this tag that sits in a
    // MenuEx. The check on the menu's type is needed because itemOf accepts any node whose first
    // child is a menu item. Null if no button has the tag.
    engine::Node* cashButton(int tag) {
        for (engine::Node* card : cash()->getContainer()->getChildren())
            for (engine::Node* menu : card->getChildren())
                if (auto* item = itemOf(menu); item && dynamic_cast<MenuEx*>(menu) && item->getTag() == tag)
                    return item;
        return nullptr;
    }
};

TEST_F(ShopPagesTest, NewWorldShowsTheBasicCarInUseTheNextForSaleAndTheRestLocked) {
    openAt(carWorld(), 0);
    EXPECT_EQ(useLabel(1), " In Use");
    ASSERT_TRUE(buyMenu(2)->isVisible());
    EXPECT_TRUE(cardPart(2, BuyVehicleView::kTryMenuTagBase + 2)->isVisible());
    EXPECT_FALSE(cardPart(2, BuyVehicleView::kPadlockTagBase + 2)->isVisible());
    // Grades above the next one show the padlock alone, with neither a buy nor a try button.
    for (int g = 3; g <= 5; ++g) {
        EXPECT_FALSE(buyMenu(g)->isVisible()) << g;
        EXPECT_TRUE(cardPart(g, BuyVehicleView::kPadlockTagBase + g)->isVisible()) << g;
        EXPECT_FALSE(cardPart(g, BuyVehicleView::kTryMenuTagBase + g)->isVisible()) << g;
    }
}

TEST_F(ShopPagesTest, BuyingTheNextCarRaisesTheSpeedForGoodAndSaves) {
    int saves = 0;
    TarnWorld* w = carWorld();
    // The layer is built here and not through openAt, because the test needs its own save
    // function. It counts the calls and reports success each time. The host is given the layer by
    // hand for the same reason.
    game = layerOn(w, [&](TarnWorld&) { return ++saves > 0; });
    host.layer = game;
    game->showSettingsAtPage(0);
    // Exactly the price of grade 2: the count is 0 after the purchase, and with 8 the next test is
    // refused.
    setBucks(9);
    pressOnPage(cars(), itemOf(buyMenu(2)));
    EXPECT_EQ(w->getBestCarGrade(), 2);
    EXPECT_EQ(w->getCarDisplayGrade(), 2);
    EXPECT_EQ(w->getTransport()->getSpeedGrade(), 2);
    EXPECT_EQ(w->getCashCount(), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(useLabel(2), " In Use");
    EXPECT_EQ(useLabel(1), " Use");
    EXPECT_TRUE(buyMenu(3)->isVisible());
    EXPECT_EQ(game->getHud()->getBucksLabel()->getString(), "0");

    pressOnPage(cars(), itemOf(buyMenu(1)));  // shows the basic car, keeps the speed
    EXPECT_EQ(w->getCarDisplayGrade(), 1);
    EXPECT_EQ(w->getTransport()->getSpeedGrade(), 2);
    EXPECT_EQ(useLabel(1), " In Use");
    // Still the one save from the purchase; changing which car is shown does not call the save
    // function.
    EXPECT_EQ(saves, 1);
}

TEST_F(ShopPagesTest, TooFewBucksForACarOffersTheBucksPage) {
    TarnWorld* w = carWorld();
    SettingLayer* d = openAt(w, 0);
    // One short of the 9 that grade 2 costs.
    setBucks(8);
    pressOnPage(cars(), itemOf(buyMenu(2)));
    EXPECT_EQ(w->getBestCarGrade(), 1);
    EXPECT_EQ(w->getCashCount(), 8);
    ASSERT_EQ(lastAlertText(), "Not enough BUCKS. Get more BUCKS?");
    // Accepting the offer turns the open dialog to page 1, the bucks page, without closing it.
    alerts().back()->okClicked(nullptr);
    frames(40);
    EXPECT_EQ(d->getCurrentPage(), 1);
}

TEST_F(ShopPagesTest, AnAlertOverAPageTakesTheTapsOnItAndShieldsThePageBelow) {
    TarnWorld* w = carWorld();
    SettingLayer* d = openAt(w, 0);
    setBucks(8);
    pressOnPage(cars(), itemOf(buyMenu(2)));
    ASSERT_EQ(alerts().size(), 1u);
    TarnAlertView* alert = alerts().back();
    frames(12);
    // The buy button now lies under the box: a tap there must not reach the page.
    const engine::Rect box = alert->getBackground()->getBoundingBox();
    engine::Node* buy = itemOf(buyMenu(2));
    // Makes sure of the layout the test depends on: the box's lower edge is below the button's, so
    // the tap that follows lands on the alert and not beneath it.
    ASSERT_TRUE(alert->getBackground()->getParent()->convertToWorldSpace(box.origin).y <
                buy->convertToWorldSpace({0, 0}).y);
    press(buy);
    EXPECT_EQ(alerts().size(), 1u);
    // The dialog and the alert hold one count each. A buy button that had taken the tap would have
    // asked for another alert.
    EXPECT_EQ(host.count, 2u);
    press(itemOf(alert->getActionMenu()));
    frames(40);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(host.count, 1u);
    EXPECT_EQ(d->getCurrentPage(), 1);
}

TEST_F(ShopPagesTest, TryItWorksOncePerGradeAcrossRestarts) {
    TarnWorld* w = carWorld();
    openAt(w, 0);
    // This is the item; what gets hidden after the try is its parent, the menu.
    engine::Node* tryIt = itemOf(cardPart(2, BuyVehicleView::kTryMenuTagBase + 2));
    pressOnPage(cars(), tryIt);
    EXPECT_TRUE(game->isTestDriving());
    EXPECT_EQ(w->getTransport()->getSpeedGrade(), 2);
    EXPECT_EQ(lastAlertText(),
              "Now you can test drive the " + TarnTransport::nameFromGrade(2) + " for four minutes. Enjoy!");
    EXPECT_FALSE(tryIt->getParent()->isVisible());
    alerts().back()->okClicked(nullptr);
    frames(1);
    EXPECT_EQ(dialog(), nullptr) << "OK returns to the game";

    // A new config object stands for the next start of the game. It knows of the try without
    // sharing memory with ownConfig, so the mark must have been stored outside the object.
    VekoConfig afterRestart;
    EXPECT_TRUE(afterRestart.isCarTestDrived(2));
    // The first drive has to end before the second try, or isTestDriving would be true whatever
    // that try did.
    game->endTestDriving();
    game->showSettingsAtPage(0);
    // Calls the handler directly, so the refusal is tested in the handler itself and does not
    // depend on the button being hidden.
    cars()->testDrive(itemOf(cardPart(2, BuyVehicleView::kTryMenuTagBase + 2)));
    EXPECT_FALSE(game->isTestDriving()) << "a second try does nothing";
}

// One press on a coin pack: the bucks held before it, the pack's number, which is added to
// kCoinTagBase, and the alert and balances expected after it. The tower starts with 1000 coins, so
// 81000 means that pack 1 added 80000 for 25 bucks, while a refused purchase leaves 1000.
struct CoinCase {
    int32_t bucks;
    int pack;
    const char* message;
    int32_t coinsAfter;
    int32_t bucksAfter;
};

// Shown in the test's name and in a failure instead of the case's raw bytes.
void PrintTo(const CoinCase& c, std::ostream* os) {
    *os << c.bucks << " bucks, pack " << c.pack;
}

class CoinExchange : public ShopPagesTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinExchange, PaysBucksForCoinsOrChangesNothing) {
    const CoinCase& c = GetParam();
    TarnWorld* w = carWorld();
    openAt(w, 1);
    frames(40);
    setBucks(c.bucks);
    pressOnPage(cash(), cashButton(BuyCashView::kCoinTagBase + c.pack));
    EXPECT_EQ(lastAlertText(), c.message);
    EXPECT_EQ(w->getTotalCoins(), c.coinsAfter);
    EXPECT_EQ(w->getCashCount(), c.bucksAfter);
    // The HUD shows the bare digits, 81000, without the separators the import question uses.
    EXPECT_EQ(game->getHud()->getCoinsLabel()->getString(), std::to_string(c.coinsAfter));
}

INSTANTIATE_TEST_SUITE_P(Cases, CoinExchange,
                         ::testing::Values(CoinCase{25, 1, "Coin purchase succeeded.", 81000, 0},
                                           CoinCase{4, 0, "Not enough BUCKS.", 1000, 4},
                                           CoinCase{99, 2, "Coin purchase succeeded.", 901000, 0}),
                         [](const ::testing::TestParamInfo<CoinCase>& info) {
                             // GoogleTest wants names of letters, digits and underscores,
                             // different for each case. Pack and bucks together give that, as in
                             // Pack1With25Bucks.
                             return "Pack" + std::to_string(info.param.pack) + "With" +
                                    std::to_string(info.param.bucks) + "Bucks";
                         });

TEST_F(ShopPagesTest, ABucksPackBoughtEndToEndThroughTheSandboxMarket) {
    TarnWorld* w = carWorld();
    openAt(w, 1);
    frames(40);
    engine::Node* pack2 = cashButton(BuyCashView::kBucksTagBase + 2);
    ASSERT_NE(pack2, nullptr);
    pressOnPage(cash(), pack2);
    pressOnPage(cash(), pack2);  // two presses, two purchases
    EXPECT_EQ(w->getCashCount(), 0) << "the page credits nothing itself";
    // The market answers on its own time. The test waits for its answers first and then pumps,
    // since the pump is what brings them to the tower; checking earlier would find 0 bucks.
    StoreBridge::component()->waitForMarket();
    frames(2);  // the application pumps the store each frame; here the test does
    StoreBridge::pump();
    // Two purchases of pack 2 at 100 bucks each.
    EXPECT_EQ(w->getCashCount(), 200);
    EXPECT_EQ(game->getHud()->getBucksLabel()->getString(), "200");
    EXPECT_EQ(StoreBridge::component()->unfinishedTransactions(), 0u);
}

TEST_F(ShopPagesTest, ADeclinedPurchaseAndTheMissingOfferWallAreAnswered) {
    openAt(carWorld(), 1);
    frames(40);
    // Has to be set before the press, as it applies to the next purchase only.
    StoreBridge::component()->simulateNextOutcome(store::SandboxMarket::Outcome::Fail);
    pressOnPage(cash(), cashButton(BuyCashView::kBucksTagBase + 1));
    StoreBridge::component()->waitForMarket();
    StoreBridge::pump();
    EXPECT_EQ(lastAlertText(), "The purchase could not be completed. No BUCKS were charged.");
    // Alerts show one at a time, so this one is closed before the next button brings up its own.
    alerts().back()->okClicked(nullptr);
    pressOnPage(cash(), cashButton(BuyCashView::kBucksTagBase + 4));
    EXPECT_EQ(lastAlertText(), "Free BUCKS offers are not available on this computer.");
}

}  // namespace
