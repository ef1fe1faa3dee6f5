#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableViewCell.h"
#include "engine/widgets/TableViewDataSource.h"

namespace engine {

// A vertical list: row 0 at the top. Only the rows inside the view have cells; a cell scrolled
// out is put aside and handed back by dequeueCell for the next row that needs one. A tap (see
// ScrollView) on a row tells the delegate.
class TableView : public ScrollView {
  public:
    // Neither is retained.
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);

    void setDataSource(TableViewDataSource* s) { dataSource_ = s; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* d);
    TableViewDelegate* getTableDelegate() const { return tableDelegate_; }

    // Asks the data source again, shows the top of the list.
    void reloadData();
    // A cell put aside, or null.
    TableViewCell* dequeueCell();
    // The cell shown for `row`, or null when the row is not in view.
    TableViewCell* cellAtIndex(unsigned row) const;
    unsigned numberOfRows() const { return rows_; }
    // The row at a point in the container's space, or -1.
    int rowAtContainerPoint(Vec2 p) const;
    // Row at the top of the view, or -1 when empty.
    int topRow() const;

    void onTouchEnded(Touch* touch) override;

  protected:
    explicit TableView(Size viewSize);
    void contentMoved() override;

  private:
    void layoutVisibleCells();
    void recycle(unsigned row);
    Vec2 rowOrigin(unsigned row) const;

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    unsigned rows_ = 0;
    Size cellSize_;
    std::map<unsigned, RefPtr<TableViewCell>> used_;
    std::vector<RefPtr<TableViewCell>> free_;
    int lastTopRow_ = -2;
};

}  // namespace engine
