// The vertical list: rows made on demand and reused, row 0 at the top, taps on rows.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestFixture.h"
#include "engine/widgets/TableView.h"
#include "widgets_touch.h"

using namespace engine;
using namespace widgettest;

namespace {

// Data source and delegate in one, so a test can check both what the table asked for and what it
// reported. Each cell request raises either made or reused.
struct Rows : TableViewDataSource, TableViewDelegate {
    unsigned count = 100;
    int made = 0, reused = 0;
    std::vector<int> touched, tops;
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return {200, 20}; }
    TableViewCell* tableCellAtIndex(TableView* t, unsigned) override {
        // The index goes unused and no number is set here, so the getIdx() read on a touch has to
        // come from the table.
        if (TableViewCell* c = t->dequeueCell()) {
            ++reused;
            return c;
        }
        ++made;
        TableViewCell* c = TableViewCell::create();
        c->setContentSize({200, 20});
        return c;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableViewScrolledToRow(TableView*, unsigned row) override { tops.push_back(static_cast<int>(row)); }
};

class TableTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        table = TableView::create(&rows, {200, 100});  // five rows fit; the view is y 0..100
        // Set before reloadData(), or the first report of row 0 would miss rows.tops.
        table->setDelegate(&rows);
        scene->addChild(table);
        table->reloadData();
    }
    Rows rows;
    TableView* table = nullptr;
};

TEST_F(TableTest, StartsAtTheTopWithOnlyTheVisibleRowsMade) {
    EXPECT_EQ(rows.made, 5);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
    // Row 0's top edge is at the view's top edge.
    const Vec2 topLeft = table->cellAtIndex(0)->convertToWorldSpace({0, 20});
    EXPECT_EQ(topLeft, (Vec2{0, 100}));
    EXPECT_EQ(rows.tops, (std::vector<int>{0}));
}

TEST_F(TableTest, ScrollingReusesCellsAndReportsTheTopRow) {
    // 100 rows are 2000 high, so the lowest offset is 100 - 2000 = -1900 and shows row 0. Each
    // step adds one row's height; step 50 ends at -900 with rows 50..54 in view.
    for (int step = 1; step <= 50; ++step)
        table->setContentOffset({0, table->minContainerOffset().y + 20.f * step});
    EXPECT_LE(rows.made, 7);
    EXPECT_GT(rows.reused, 40);
    EXPECT_NE(table->cellAtIndex(50), nullptr);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(rows.tops.back(), 50);
    EXPECT_EQ(table->topRow(), 50);
}

TEST_F(TableTest, TapTellsTheRowUnderTheFingerAndDragsTellNothing) {
    tap({50, 95});  // row 0
    // Row 2 covers y 40..60, so 41 is just inside its lower edge.
    tap({50, 41});  // row 2
    drag({50, 50}, {50, 90});
    EXPECT_EQ(rows.touched, (std::vector<int>{0, 2}));
    // The offset is absolute, so what the drag left behind does not matter: -1900 + 200 puts row
    // 10 at y 80..100.
    table->setContentOffset({0, table->minContainerOffset().y + 200});  // ten rows down
    tap({50, 95});
    EXPECT_EQ(rows.touched.back(), 10);
}

TEST_F(TableTest, ReloadWithFewerRowsThanTheViewKeepsRowZeroAtTheTop) {
    // Two rows take y 60..100 and leave the rest of the view empty.
    rows.count = 2;
    table->reloadData();
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({0, 20}), (Vec2{0, 100}));
    tap({50, 50});  // below the last row
    EXPECT_TRUE(rows.touched.empty());
    rows.count = 0;
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    tap({50, 95});
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableTest, HandlerMayRemoveTheTable) {
    // Removes the table from inside its own touch callback, so the table must get through the rest
    // of the touch after losing its parent. The tap at y 290 falls on row 0 of a table covering y
    // 200..300.
    struct Remover : Rows {
        void tableCellTouched(TableView* t, TableViewCell*) override { t->removeFromParentAndCleanup(true); }
    } remover;
    TableView* t = TableView::create(&remover, {200, 100});
    t->setDelegate(&remover);
    t->setPosition(0, 200);
    scene->addChild(t);
    t->reloadData();
    tap({50, 290});
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // only the fixture's table is left
}

}  // namespace
