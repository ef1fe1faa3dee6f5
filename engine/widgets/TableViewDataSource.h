#pragma once

#include "engine/base/Types.h"
#include "engine/widgets/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// What a TableView shows: the number of rows, their (common) size and the cell of a row.
class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    // A filled cell for `row`: `table->dequeueCell()` when it gives one, else a new cell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned row) = 0;
};

// What a TableView tells: taps on rows, rows put aside, and the row at the top of the view.
class TableViewDelegate : public ScrollViewDelegate {
  public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
    // The row at the top of the view changed (also after reloadData).
    virtual void tableViewScrolledToRow(TableView*, unsigned) {}
    void scrollViewDidScroll(ScrollView*) override {}
};

}  // namespace engine
