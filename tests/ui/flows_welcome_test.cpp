// The welcome back note: after ten minutes away it says once what finished meanwhile, after the
// daily gift and its offer, never over another dialog and never when nothing happened.
#include "model/TarnProduct.h"
#include "tests/ui/flows_fixture.h"
#include "ui/DailyGiftLayer.h"
#include "ui/ForSaleLayer.h"

namespace flowstest {
namespace {

class WelcomeBack : public FlowsTest {
  protected:
    void SetUp() override {
        giftCountedToday();
        world = tower(3);                                          // apartment, restaurant, apartment
        world->setDailyGiftPaidDay(settings.getLastLaunchDate());  // and paid
        diner = world->getShops()[1].get();
        show(world);
    }
    // The game went away `seconds` ago; the activation steps run now.
    void returnAfter(int64_t away) {
        settings.setLastActiveTime(clock.get() - away);
        app.handleOnActive();
    }
    // A restock that ends `minutes` from now.
    void restockEndingIn(int slot, int64_t minutes) {
        TarnProduct* p = diner->productAt(slot);
        p->setStatus(ProductStatusRestocking);
        p->setPreparePeriod(60);  // level 0: an hour
        p->setStartTime(clock.get() - 3600 + minutes * 60);
    }
    TarnWorld* world = nullptr;
    TarnShop* diner = nullptr;
};

TEST(WelcomeBackText, SaysWhatFinished) {
    struct Case {
        int32_t sold, ready, built, rent;
        const char* text;
    };
    for (const Case c :
         {Case{0, 0, 0, 0, ""}, Case{1, 0, 0, 0, "Welcome back! 1 product sold."},
          Case{3, 2, 0, 0, "Welcome back! 3 products sold and 2 ready to sell."},
          Case{0, 0, 1, 1, "Welcome back! 1 floor finished and rent due in 1 apartment."},
          Case{2, 1, 2, 3,
               "Welcome back! 2 products sold, 1 ready to sell, 2 floors finished and rent due in "
               "3 apartments."}})
        EXPECT_EQ(TowerFlows::welcomeBackText(c.sold, c.ready, c.built, c.rent), c.text);
}

TEST_F(WelcomeBack, TellsOnceWhatFinishedAfterTenMinutesAway) {
    struct Case {
        int64_t away;    // seconds
        int64_t endsIn;  // minutes from now of the restock at return; negative: finished meanwhile
        bool told;
    };
    for (const Case c : {Case{3600, -30, true}, Case{599, -5, false}, Case{600, -5, true},
                         Case{3600, 20, false}, Case{-3600, -30, false}}) {
        SCOPED_TRACE(c.away);
        restockEndingIn(0, c.endsIn);
        returnAfter(c.away);
        EXPECT_EQ(alert(), nullptr) << "the world catches up first";
        seconds(2);
        EXPECT_EQ(alertText(), c.told ? "Welcome back! 1 ready to sell." : "");
        if (alert()) pressAlertAction();
        seconds(3);
        EXPECT_EQ(alert(), nullptr) << "once";
        diner->productAt(0)->setStatus(ProductStatusEmpty);
        seconds(1);
    }
}

TEST_F(WelcomeBack, CountsSalesFloorsAndRent) {
    TarnShop* home = world->getShops()[0].get();
    ASSERT_TRUE(world->movePersontoHome(TarnPerson::create(), home));
    TarnProduct* selling = diner->productAt(1);
    selling->setStatus(ProductStatusSelling);
    selling->setStartTime(clock.get() - 100000);
    engine::RefPtr<TarnShop> building = world->buildShop(ShopGenreApartment, 3);
    game->updateGameWithNewShop(building.get());
    building->setStartTime(clock.get() - 3600);
    // A new day as well: the gift dialog comes first and the note waits for it.
    settings.setLastLaunchDate(TarnUtility::getTodayBeginTime() - 86400);
    settings.setShopSalePeriodBegin(TarnUtility::getTodayBeginTime());
    returnAfter(7200);
    seconds(3);
    ASSERT_NE(dialog<DailyGiftLayer>(), nullptr);
    EXPECT_EQ(alert(), nullptr) << "never over another dialog";
    press(dialog<DailyGiftLayer>()->getOkMenu());
    frames(20);
    ASSERT_NE(dialog<ForSaleLayer>(), nullptr);
    seconds(2);
    EXPECT_EQ(alert(), nullptr) << "not over the offer either";
    press(dialog<ForSaleLayer>()->getNoMenu());
    frames(20);
    seconds(1);
    EXPECT_EQ(alertText(), "Welcome back! 1 product sold, 1 floor finished and rent due in 1 apartment.");
}

TEST_F(WelcomeBack, NothingHappenedMeansNoNote) {
    returnAfter(5 * 3600);
    seconds(5);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_GE(settings.getLastActiveTime(), clock.get() - 5) << "the return is remembered";
}

}  // namespace
}  // namespace flowstest
