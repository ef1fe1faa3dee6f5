// The products page: display modes after slot states and workers, bucks to finish a timer, and
// the instant restock of workers in their dream job.
#include "engine/base/Random.h"
#include "tests/ui/floor_dialog_fixture.h"
#include "engine/text/TextRasterizer.h"
#include "ui/UIShopView.h"

namespace uitest {
namespace {

// Checks what the product rows of a diner show and what their buttons do. open() sets up a
// two-floor tower with the given workers, slot states and level, and returns the products page, or
// null if no dialog came up, so tests assert on it first. They then change products, bucks or the
// clock, press a row's menu or let frames run, and read modes, labels and product states. The time
// left on a row follows from the product's period, the floor's level and the start time measured
// against the fixture's clock.
class ProductsPageTest : public FloorDialogTest {
  protected:
    // The diner (floor 1) with `workers` workers, its dialog open on the products page.
    UIShopView* open(int workers, std::vector<ProductStatus> slots, int32_t level = 0) {
        world = tower(2);
        diner = world->getShops()[1].get();
        diner->setShopLevel(level);
        for (int i = 0; i < workers; ++i)
            employ(
                resident(world, world->getShops()[0].get(), "Worker " + std::to_string(i), {1, 1, 1, 2, 1}),
                diner);
        // Only the listed slots are touched; a shorter list leaves the others as the tower made
        // them.
        for (size_t k = 0; k < slots.size(); ++k) {
            diner->productAt(k)->setStatus(slots[k]);
            // One minute in the past, so a timed slot is already running when the dialog opens.
            diner->productAt(k)->setStartTime(clock.get() - 60);
        }
        show(world);
        game->openShopInfo(*game->viewAtIndex(1));  // a tap would collect ready goods instead
        frames(10);
        return dialog() ? dialog()->getProductsPage() : nullptr;
    }
    engine::Menu* restockMenu(UIShopView* page, int k) {
        // The tag holds the row number as well, so row and tag must be built from the same k.
        return dynamic_cast<engine::Menu*>(page->getRow(k)->getChildByTag(UIShopView::kRestockMenuTag + k));
    }
    engine::Menu* finishMenu(UIShopView* page, int k) {
        return dynamic_cast<engine::Menu*>(page->getRow(k)->getChildByTag(UIShopView::kFinishMenuTag + k));
    }
    TarnWorld* world = nullptr;
    TarnShop* diner = nullptr;
};

// `modes` and `restockEnabled` need an entry for each of the three rows, while `slots` may be
// shorter. Where RESTOCK is hidden its entry is not looked at.
struct ModeCase {
    const char* name;
    int workers;
    std::vector<ProductStatus> slots;
    std::vector<int> modes;
    std::vector<bool> restockEnabled;  // where RESTOCK is shown
};

class DisplayModes : public ProductsPageTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DisplayModes, FollowSlotsAndWorkers) {
    const ModeCase& c = GetParam();
    UIShopView* page = open(c.workers, c.slots);
    ASSERT_NE(page, nullptr);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(page->getMode(k), c.modes[k]) << "row " << k;
        engine::Menu* restock = restockMenu(page, k);
        const bool shown = restock->isVisible();
        // RESTOCK is drawn for an empty slot (2), ready goods (4), sold goods (6) and a slot
        // waiting for another restock (7). In the cases below only mode 2 has it enabled;
        // elsewhere it is shown but dead.
        EXPECT_EQ(shown, c.modes[k] == 2 || c.modes[k] == 4 || c.modes[k] == 6 || c.modes[k] == 7) << k;
        if (shown) {
            EXPECT_EQ(restock->isEnabled(), c.restockEnabled[k]) << k;
        }
        // The finish button belongs to the two modes with a running timer, restocking (3) and
        // selling (5).
        EXPECT_EQ(finishMenu(page, k)->isVisible(), c.modes[k] == 3 || c.modes[k] == 5) << k;
        EXPECT_EQ(page->getRow(k)->getChildByTag(UIShopView::kNeedWorkersTag)->isVisible(), c.modes[k] == 1);
    }
}

using PS = ProductStatus;
// Each row needs one more worker than the row before it: two workers open rows 0 and 1 and leave
// row 2 in mode 1. A restock in row 0 puts the empty rows in mode 7, even with three workers,
// since one restock runs at a time.
INSTANTIATE_TEST_SUITE_P(
    Slots, DisplayModes,
    ::testing::Values(ModeCase{"TwoWorkers",
                               2,
                               {PS::ProductStatusEmpty, PS::ProductStatusEmpty, PS::ProductStatusEmpty},
                               {2, 2, 1},
                               {true, true, false}},
                      ModeCase{"NoWorkers", 0, {}, {1, 1, 1}, {false, false, false}},
                      ModeCase{"OneRestocksOthersWait",
                               3,
                               {PS::ProductStatusRestocking, PS::ProductStatusEmpty, PS::ProductStatusEmpty},
                               {3, 7, 7},
                               {false, false, false}},
                      ModeCase{"ReadySellingSold",
                               3,
                               {PS::ProductStatusReady, PS::ProductStatusSelling, PS::ProductStatusSold},
                               {4, 5, 6},
                               {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProductsPageTest, FinishingTheRestockFreesTheOtherRows) {
    UIShopView* page = open(3, {ProductStatusRestocking, ProductStatusEmpty, ProductStatusEmpty});
    ASSERT_NE(page, nullptr);
    TarnProduct* p = diner->productAt(0);
    // The restock began 60 s before the dialog opened and level 0 adds nothing to the period, so a
    // full period later it is a minute overdue.
    clock.advance(p->getPreparePeriod() * 60);
    frames(70);  // the page's own per-second refresh sees the timer run out
    EXPECT_EQ(p->getStatus(), ProductStatusReady);
    EXPECT_EQ(page->getMode(0), UIShopView::ModeInStock);
    EXPECT_EQ(page->getMode(1), UIShopView::ModeCanRestock);
    EXPECT_TRUE(restockMenu(page, 1)->isEnabled());
}

TEST_F(ProductsPageTest, FinishPriceIsOneBuckPerStartedHour) {
    UIShopView* page = open(2, {ProductStatusRestocking, ProductStatusSelling}, 2);
    ASSERT_NE(page, nullptr);
    TarnProduct* stock = diner->productAt(0);
    TarnProduct* sale = diner->productAt(1);
    stock->setPreparePeriod(10);  // (10 + 5 x 2) minutes = 1200 s
    stock->setStartTime(clock.get());
    sale->setSellPeriod(100);  // long enough that every case began in the past
    // Level 2 adds 20 minutes to a sale: (100 + 20) x 60 = 7200 s. With 3601 s left it began 3599
    // s ago.
    const int64_t saleTotal = (sale->getSellPeriod() + 20) * 60;
    const struct {
        int64_t left;
        int32_t price;
    } sales[] = {{3601, 2}, {3600, 1}, {1, 1}};
    // All of the 1200 s are still to go, which is less than an hour and so costs 1.
    EXPECT_EQ(page->finishPrice(0), 1);
    for (const auto& c : sales) {
        sale->setStartTime(clock.get() - (saleTotal - c.left));
        EXPECT_EQ(page->finishPrice(1), c.price) << c.left << " s left";
    }
    // The last case left 1 s on the sale, so both rows must now show a price of 1 in their labels.
    page->refreshProductViews(false);
    EXPECT_NE(findLabel(page->getRow(1), "x1 SELL NOW"), nullptr);
    EXPECT_NE(findLabel(page->getRow(0), "x1 STOCK NOW"), nullptr);
}

TEST_F(ProductsPageTest, StockNowPaysAndClosesOrAsksForBucks) {
    UIShopView* page = open(1, {ProductStatusRestocking});
    ASSERT_NE(page, nullptr);
    setBucks(0);
    press(finishMenu(page, 0));
    frames(10);
    ASSERT_NE(alert(), nullptr);
    // Without bucks the press changes nothing but the alert; the restock goes on.
    EXPECT_EQ(diner->productAt(0)->getStatus(), ProductStatusRestocking);
    pressAlertCancel();

    setBucks(5);
    // Read before the press, because the price follows from the time left and the press ends both
    // the timer and the dialog.
    const int32_t price = page->finishPrice(0);
    press(finishMenu(page, 0));
    frames(20);
    EXPECT_EQ(bucks(), 5 - price);
    EXPECT_EQ(diner->productAt(0)->getStatus(), ProductStatusReady);
    EXPECT_EQ(diner->getStatus(), ShopStatusProductsReady) << "the floor's indicator follows at once";
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ProductsPageTest, RestockAfterAnUpgradeShowsTheNewDuration) {
    UIShopView* page = open(1, {});
    ASSERT_NE(page, nullptr);
    setBucks(1);
    press(dialog()->getUpgradeMenu());
    frames(10);
    const TarnProduct* p = diner->productAt(0);
    // One upgrade makes a restock 5 minutes longer, so a period of 10 shows as 15 minutes, or 900
    // s. The row must show this without the dialog being opened again.
    EXPECT_NE(findLabel(page->getRow(0),
                        ShopView::labelFromSecondsalwaysShowHour((p->getPreparePeriod() + 5) * 60, true)),
              nullptr);
}

struct InstantCase {
    const char* name;
    int dreamers;
    uint32_t draw;
    bool instant;
};

class InstantRestock : public ProductsPageTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantRestock, TenPercentPerWorkerInTheDreamJob) {
    const InstantCase& c = GetParam();
    UIShopView* page = open(3, {});
    ASSERT_NE(page, nullptr);
    // open() has employed three workers; the first `dreamers` of them get this very floor as their
    // dream job.
    for (int i = 0; i < c.dreamers; ++i) {
        TarnPerson* w = diner->workerFromIndex(i);
        w->setDreamJobShopGenre(diner->getShopGenre());
        w->setDreamJobShopTypeInGenre(diner->getShopTypeInGenre());
    }
    // RESTOCK closes the dialog, and this reference keeps it alive so that its flag can be read
    // afterwards.
    engine::RefPtr<ShopInfoLayer> d(dialog());
    {
        // The braces limit the scripted number to the press, so the frames after it do not draw
        // from the script.
        engine::ScriptedRandom random({c.draw});
        press(restockMenu(page, 0));
    }
    frames(20);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(diner->productAt(0)->getStatus(), c.instant ? ProductStatusReady : ProductStatusRestocking);
    EXPECT_EQ(d->getStartInstantRestockAniOnQuit(), c.instant);
}

// The last two digits of the draw are compared with ten times the number of dreamers. For one
// dreamer 109 counts as 9, below 10, and 110 as 10, which is not. For three, 229 counts as 29,
// below 30, and 30 just misses. With no dreamer even 0 is not below 0.
INSTANTIATE_TEST_SUITE_P(Draws, InstantRestock,
                         ::testing::Values(InstantCase{"NoDreamerNever", 0, 0, false},
                                           InstantCase{"OneDreamerBelowTen", 1, 109, true},
                                           InstantCase{"OneDreamerAtTen", 1, 110, false},
                                           InstantCase{"ThreeDreamersBelowThirty", 3, 229, true},
                                           InstantCase{"ThreeDreamersAtThirty", 3, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The timers of the products page stay on one line inside their box at any period a save holds
// (the largest, 2^31 - 1 minutes, at the top level), idle and counting down.
TEST_F(ProductsPageTest, TimersStayInsideTheirBoxesAtAnyPeriod) {
    // As seconds the largest period is 128849018820, far past 32 bits, so this value also tries
    // the width of the arithmetic.
    for (const int32_t minutes : {5, 6000, 200000, INT32_MAX}) {
        SCOPED_TRACE(minutes);
        // Each period gets a new tower and dialog. Row 0 counts down while rows 1 and 2 show their
        // idle duration.
        UIShopView* page = open(3, {ProductStatusRestocking, ProductStatusEmpty, ProductStatusEmpty}, 9);
        ASSERT_NE(page, nullptr);
        for (int k = 0; k < 3; ++k) diner->productAt(k)->setPreparePeriod(minutes);
        page->refreshProductViews(true);
        // Just over a second at 60 frames a second, so the page's own refresh has rewritten the
        // timers too.
        frames(70);
        for (int k = 0; k < 3; ++k) {
            auto* time =
                dynamic_cast<engine::LabelTTF*>(page->getRow(k)->getChildByTag(UIShopView::kTimeTag));
            ASSERT_NE(time, nullptr);
            // Measures the label's current text with its own font, size and box, so a change to
            // any of them is covered.
            engine::TextRasterizer::Request req;
            req.text = time->getString();
            req.fontName = time->getFontName();
            req.fontSize = time->getFontSize();
            req.box = time->getDimensions();
            EXPECT_TRUE(engine::TextRasterizer::fits(req))
                << k << ": '" << req.text << "' at " << req.fontSize;
            EXPECT_LE(req.text.size(), 8u) << req.text;
        }
        // Takes the dialog away so that the next period does not start with the old one still
        // open.
        if (dialog()) dialog()->removeFromParent();
        frames(2);
    }
}

}  // namespace
}  // namespace uitest
