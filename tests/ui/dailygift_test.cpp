// The daily gift through the application's activation steps: the streak over days, the clock set
// back and forward across midnight, the dialog's gifts and check marks, and the daily rent.
#include "tests/ui/flows_fixture.h"
#include "ui/DailyGiftLayer.h"
#include "ui/ForSaleLayer.h"

namespace flowstest {
namespace {

constexpr int64_t kDay = 86400;

class DailyGift : public FlowsTest {
  protected:
    void SetUp() override {
        // Noon of a day, so a few hours either way stay on the same day.
        clock.set(engine::Clock::localMidnight(kStart) + 12 * 3600);
        world = tower(10);
        show(world);
    }
    // One activation as the application runs it; true when the gift dialog opened.
    bool activate() {
        app.handleOnActive();
        frames(2);
        return dialog<DailyGiftLayer>() != nullptr;
    }
    void claim() {
        DailyGiftLayer* d = dialog<DailyGiftLayer>();
        ASSERT_NE(d, nullptr);
        press(d->getOkMenu());
        frames(20);
        // The offer that may follow closes too.
        if (ForSaleLayer* offer = dialog<ForSaleLayer>()) offer->back2Game(nullptr);
        frames(20);
    }
    // Noon `days` after the first day (the streak's day 1 when it started at 0).
    void moveToDay(int64_t days) {
        clock.set(engine::Clock::localMidnight(kStart + days * kDay + 12 * 3600) + 12 * 3600);
    }
    TarnWorld* world = nullptr;
};

TEST_F(DailyGift, StreakOverDays) {
    struct Step {
        int64_t day;
        bool gift;
        int32_t streak;
    };
    // First launch; twice on one day; four days in a row; a missed day; six days and the seventh.
    const Step steps[] = {{0, true, 1},  {0, false, 1},  {1, true, 2}, {2, true, 3}, {3, true, 4},
                          {5, true, 1},  {6, true, 2},   {7, true, 3}, {8, true, 4}, {9, true, 5},
                          {10, true, 6}, {10, false, 6}, {11, true, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        moveToDay(s.day);
        EXPECT_EQ(activate(), s.gift);
        EXPECT_EQ(settings.getDailyGiftCounter(), s.streak);
        EXPECT_EQ(settings.getLastLaunchDate(), TarnUtility::getTodayBeginTime());
        if (s.gift) claim();
    }
}

TEST_F(DailyGift, ClockSetBackAcrossMidnightGivesNothingAndKeepsTheStreak) {
    moveToDay(0);
    ASSERT_TRUE(activate());
    claim();
    moveToDay(1);
    ASSERT_TRUE(activate());
    claim();
    const int64_t counted = settings.getLastLaunchDate();
    const int32_t coins = world->getTotalCoins();

    // Back to the evening before, then days before: no gift, streak and counted day unchanged.
    for (int64_t back : {int64_t{13 * 3600}, 3 * kDay, 400 * kDay}) {
        SCOPED_TRACE(back);
        clock.set(engine::Clock::localMidnight(clock.get()) + 11 * 3600 - back);
        EXPECT_FALSE(activate());
        EXPECT_EQ(settings.getDailyGiftCounter(), 2);
        EXPECT_EQ(settings.getLastLaunchDate(), counted);
        moveToDay(1);
    }
    // Forward again to the day already counted: still nothing.
    moveToDay(1);
    EXPECT_FALSE(activate());
    EXPECT_EQ(world->getTotalCoins(), coins);
    // The next real day continues the streak.
    moveToDay(2);
    EXPECT_TRUE(activate());
    EXPECT_EQ(settings.getDailyGiftCounter(), 3);
}

TEST_F(DailyGift, ClockForwardAcrossMidnightStartsTheNextDay) {
    clock.set(engine::Clock::localMidnight(clock.get()) + 23 * 3600 + 59 * 60);
    ASSERT_TRUE(activate());
    claim();
    clock.advance(2 * 60);  // just past midnight
    EXPECT_TRUE(activate());
    EXPECT_EQ(settings.getDailyGiftCounter(), 2);
}

TEST_F(DailyGift, DialogGiftsAndCheckMarks) {
    struct Case {
        int32_t streak;
        int32_t coins;  // gift in coins with 10 floors
        int32_t bucks;
    };
    for (const Case c :
         {Case{1, 2000, 0}, Case{3, 5000, 0}, Case{4, 8000, 0}, Case{5, 0, 2}, Case{6, 0, 4}}) {
        SCOPED_TRACE(c.streak);
        setBucks(0);
        settings.setLastLaunchDate(TarnUtility::getTodayBeginTime() - kDay);
        settings.setDailyGiftCounter(c.streak - 1);
        ASSERT_TRUE(activate());
        DailyGiftLayer* d = dialog<DailyGiftLayer>();
        EXPECT_EQ(settings.getDailyGiftCounter(), c.streak);
        for (int32_t k = 0; k < DailyGiftLayer::kDays; ++k) {
            engine::Sprite* tick = d->getCheckMark(k);
            EXPECT_EQ(tick != nullptr, k < c.streak) << k;
        }
        EXPECT_NE(findLabel(d->getCard(2), "x5000"), nullptr);
        EXPECT_NE(findLabel(d->getCard(4), "x2"), nullptr);
        const int32_t before = world->getTotalCoins();
        claim();
        EXPECT_EQ(world->getTotalCoins(), before + c.coins);
        EXPECT_EQ(bucks(), c.bucks);
        EXPECT_EQ(app.getDialogLayerCount(), 0u);
        settings.setLastLaunchDate(0);
    }
}

TEST_F(DailyGift, EveryWayOfClosingGivesTheGiftOnce) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        settings.setLastLaunchDate(TarnUtility::getTodayBeginTime() - kDay);
        settings.setDailyGiftCounter(0);
        ASSERT_TRUE(activate());
        DailyGiftLayer* d = dialog<DailyGiftLayer>();
        const int32_t before = world->getTotalCoins();
        engine::Menu* button = way == 0 ? d->getOkMenu() : way == 1 ? d->getCloseMenu() : d->getFreeMenu();
        press(button);
        press(button);
        frames(30);
        EXPECT_EQ(world->getTotalCoins(), before + 2000);
        EXPECT_EQ(dialog<DailyGiftLayer>(), nullptr);
        if (ForSaleLayer* offer = dialog<ForSaleLayer>()) offer->back2Game(nullptr);
        frames(20);
    }
}

TEST_F(DailyGift, FirstDayEverShowsOneCheckMarkAndTheOfferFollows) {
    settings.setShopSalePeriodBegin(TarnUtility::getTodayBeginTime());
    ASSERT_TRUE(activate());
    DailyGiftLayer* d = dialog<DailyGiftLayer>();
    ASSERT_NE(d->getCheckMark(0), nullptr);
    EXPECT_EQ(d->getCheckMark(1), nullptr);
    press(d->getOkMenu());
    frames(20);
    EXPECT_EQ(dialog<DailyGiftLayer>(), nullptr);
    EXPECT_NE(dialog<ForSaleLayer>(), nullptr) << "the special floor of the sale period";
}

TEST_F(DailyGift, SalePeriodDayFiveClosesWithoutAnOffer) {
    settings.setShopSalePeriodBegin(TarnUtility::getTodayBeginTime() - 5 * kDay);
    ASSERT_TRUE(activate());
    press(dialog<DailyGiftLayer>()->getOkMenu());
    frames(20);
    EXPECT_EQ(dialog<ForSaleLayer>(), nullptr);
    EXPECT_EQ(app.getDialogLayerCount(), 0u);
}

TEST_F(DailyGift, NewDayMakesRentDueInLivedInApartmentsOnly) {
    TarnShop* lived = world->getShops()[0].get();
    TarnShop* empty = world->getShops()[2].get();
    TarnShop* diner = world->getShops()[1].get();
    ASSERT_TRUE(world->movePersontoHome(TarnPerson::create(), lived));
    ASSERT_TRUE(activate());
    EXPECT_EQ(lived->getStatus(), ShopStatusRentReady);
    EXPECT_EQ(empty->getStatus(), ShopStatusOpen);
    EXPECT_NE(diner->getStatus(), ShopStatusRentReady);
    claim();
    lived->setStatus(ShopStatusOpen);
    EXPECT_FALSE(activate());
    EXPECT_EQ(lived->getStatus(), ShopStatusOpen) << "no rent twice a day";
}

TEST_F(DailyGift, NewDayWhileAnAlertIsOpenGivesTheGiftOnceItCloses) {
    // As at a start with a damaged save: its alert is up when the day's gift is counted.
    TarnAlertView* notice = TarnAlertView::create({25, 80, 427, 136}, "Notice", std::nullopt, "OK");
    notice->showInView(game);
    EXPECT_FALSE(activate());
    EXPECT_EQ(settings.getDailyGiftCounter(), 1) << "the day is counted";
    frames(120);
    EXPECT_EQ(dialog<DailyGiftLayer>(), nullptr) << "never over the alert";

    pressAlertAction();
    frames(70);
    ASSERT_NE(dialog<DailyGiftLayer>(), nullptr) << "the counted day's gift is not lost";
    const int32_t before = world->getTotalCoins();
    claim();
    EXPECT_EQ(world->getTotalCoins(), before + 2000);
    frames(130);
    EXPECT_EQ(dialog<DailyGiftLayer>(), nullptr) << "given once";
}

TEST_F(DailyGift, DialogLeftOpenOverMidnightPaysEachDayOnceAtItsAmount) {
    moveToDay(0);
    ASSERT_TRUE(activate());
    DailyGiftLayer* first = dialog<DailyGiftLayer>();
    EXPECT_NE(findLabel(first, "x2000"), nullptr);
    // Past midnight with the first day's dialog still up: the new day is counted behind it.
    moveToDay(1);
    activate();
    EXPECT_EQ(settings.getDailyGiftCounter(), 2);
    EXPECT_EQ(dialog<DailyGiftLayer>(), first) << "one dialog at a time";
    world->buildShop(ShopGenreRetail, 0)->constructFinished();  // the cards keep what they show

    const int32_t before = world->getTotalCoins();
    claim();
    EXPECT_EQ(world->getTotalCoins(), before + 2000) << "the first day's gift as shown";
    frames(70);
    DailyGiftLayer* second = dialog<DailyGiftLayer>();
    ASSERT_NE(second, nullptr) << "the second day's gift follows";
    EXPECT_NE(findLabel(second, "x3300"), nullptr) << "300 x 11 floors";
    claim();
    EXPECT_EQ(world->getTotalCoins(), before + 2000 + 3300);
    frames(130);
    EXPECT_EQ(dialog<DailyGiftLayer>(), nullptr);
}

TEST(DayCount, DaysBetweenMidnightsCountsShortAndLongDaysAsOne) {
    struct Case {
        int64_t diff;
        int64_t days;
    };
    for (const Case c : {Case{0, 0}, Case{86400, 1}, Case{82800, 1}, Case{90000, 1}, Case{-86400, -1},
                         Case{-82800, -1}, Case{7 * 86400 - 3600, 7}, Case{-400 * 86400, -400}})
        EXPECT_EQ(TarnUtility::daysBetween(1700000000, 1700000000 + c.diff), c.days) << c.diff;
}

}  // namespace
}  // namespace flowstest

namespace flowstest {
namespace {

// The day is counted in the settings before the dialog shows; the gift's coins and the world's
// paid mark are saved together later. A start on the counted day offers the gift again exactly
// when the saved world was not paid it (the game ended in between), never when it was.
TEST_F(DailyGift, ACountedGiftTheSavedWorldWasNotPaidIsOfferedAgainOnce) {
    struct Case {
        const char* what;
        int64_t paidDay;  // in the world as loaded; kToday: the counted day
        bool offered;
    };
    constexpr int64_t kToday = -2;
    for (const Case& c : {Case{"paid today", kToday, false}, Case{"paid an earlier day", 1, true},
                          Case{"never paid", 0, true}, Case{"a file from before the mark", -1, false}}) {
        SCOPED_TRACE(c.what);
        moveToDay(0);
        settings.setLastLaunchDate(TarnUtility::getTodayBeginTime());
        settings.setDailyGiftCounter(3);
        world->setDailyGiftPaidDay(c.paidDay == kToday ? settings.getLastLaunchDate() : c.paidDay);
        const int32_t before = world->getTotalCoins();
        EXPECT_EQ(activate(), c.offered);
        EXPECT_EQ(settings.getDailyGiftCounter(), 3) << "the streak is not counted again";
        if (!c.offered) continue;
        claim();
        EXPECT_EQ(world->getTotalCoins(), before + 5000);
        EXPECT_EQ(world->getDailyGiftPaidDay(), settings.getLastLaunchDate());
        EXPECT_FALSE(activate()) << "paid once";
    }
}

// The bucks days credit the wallet once per day: asked again for the same day (the world's mark
// did not reach the disk), the wallet refuses, so the bucks come once.
TEST_F(DailyGift, BucksOfOneDayAreCreditedOnce) {
    setBucks(0);
    const int64_t day = TarnUtility::getTodayBeginTime();
    EXPECT_TRUE(world->payDailyGift(day, 5, 0, 2));
    world->setDailyGiftPaidDay(0);  // as the file a crash left behind
    EXPECT_TRUE(world->payDailyGift(day, 5, 0, 2));
    EXPECT_EQ(bucks(), 2);
    EXPECT_EQ(world->getDailyGiftPaidDay(), day);
}

}  // namespace
}  // namespace flowstest
