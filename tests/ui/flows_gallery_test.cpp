// Screens of the tower's flows for looking at by eye: the new floor dialog with and without an
// offer, the offer dialog, the daily gift, the find bar and the alerts. Run with
// --gtest_also_run_disabled_tests; the PNGs go to the test temporary directory.
#include "engine/base/Random.h"
#include "model/ObjectDefs.h"
#include "model/TarnGenerator.h"
#include "tests/ui/flows_fixture.h"
#include "ui/DailyGiftLayer.h"
#include "ui/ForSaleLayer.h"
#include "ui/SelectShopLayer.h"

namespace flowstest {
namespace {

class FlowsGallery : public FlowsTest {
  protected:
    void closeAll() {
        while (TarnAlertView* a = alert()) a->dismissAlert();
        for (engine::Node* c : std::vector<engine::Node*>(game->getChildren()))
            if (auto* d = dynamic_cast<DialogLayer*>(c)) d->removeAndCleanupSelf();
        frames(5);
    }
};

TEST_F(FlowsGallery, DISABLED_Screens) {
    giftCountedToday();
    settings.setShopSaleDisplayCounter(0);
    TarnWorld* world = tower(4);
    world->setTotalCoins(100000);
    TarnPerson* ann = TarnPerson::create();
    ann->setName("Annabelle Quill");
    TarnGenerator::randomImagePartssex(ann->getImageParts(), 1);
    ann->setSex(1);
    ASSERT_TRUE(world->movePersontoHome(ann, world->getShops()[0].get()));
    show(world);

    tapTower(aboveRoof());
    shot("newfloor-offer");
    closeAll();

    game->showShopPromotionPage(game->getShop4SaleAtOrder(0));
    shot("forsale");
    closeAll();

    settings.setDailyGiftCounter(3);
    settings.setLastLaunchDate(TarnUtility::getTodayBeginTime() - 86400);
    game->flows().handleDailyGift();
    shot("dailygift-day4");
    closeAll();

    // The find-a-resident flow: question, bar, not-found bubble, reward.
    {
        engine::ScriptedRandom r({0});
        game->chooseFindResidentOrNot(nullptr);
    }
    shot("find-question");
    pressAlertAction();
    shot("find-bar");
    tapTower({160, game->metrics().floorY(2) + 60});
    frames(6);
    shot("find-notfound");
    frames(120);
    tapTower({160, game->metrics().floorY(0) + 60});
    shot("find-reward");
    closeAll();

    world->setTotalCoins(10);
    tapTower(aboveRoof());
    shot("alert-coins");
    closeAll();

    game->flows().showNotEnoughBucks();
    shot("alert-bucks");
    closeAll();

    TarnAlertView* welcome = TarnAlertView::create(
        {25, 80, 427, 136}, TowerFlows::welcomeBackText(12, 3, 1, 2), std::nullopt, "OK");
    welcome->modifyFontSize(16);
    welcome->showInView(game);
    shot("alert-welcome");
    closeAll();

    // All special floors owned: the new floor dialog without an offer.
    game->removeFromParent();
    frames(1);
    TarnWorld* full = tower(2);
    full->setTotalCoins(100000);
    const ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
    for (int i = 0; i < TOTAL_SHOP_COUNT; ++i) {
        const ShopObjectDef& row = defs->rowAt(i);
        if (row.forSale == 1)
            full->buildShop(static_cast<ShopGenre>(row.genre), row.typeInGenre)->constructFinished();
    }
    show(full);
    tapTower(aboveRoof());
    shot("newfloor-plain");
}

}  // namespace
}  // namespace flowstest
