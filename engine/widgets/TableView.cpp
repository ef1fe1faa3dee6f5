/*
 * Shows a long list with cells only for the rows that overlap the view. reloadData fetches the row
 * count and size and jumps to the top; after that contentMoved lays out cells and reports a new
 * top row. Cells move between used_, keyed by row, and free_, from which dequeueCell hands them
 * back. Rows count down from the top while y grows upward, so conversions subtract from the total
 * height.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"

namespace engine {

// Only stores the data source: there are no rows until reloadData runs, and that needs the
// container set here.
TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    auto* table = new TableView(viewSize);
    table->autorelease();
    table->setContainer(Node::create());
    table->setDataSource(dataSource);
    return table;
}

TableView::TableView(Size viewSize) : ScrollView(viewSize) {
    setDirection(ScrollViewDirection::Vertical);
}

void TableView::setDelegate(TableViewDelegate* d) {
    tableDelegate_ = d;
    ScrollView::setDelegate(d);
}

// With 10 rows of height 40, row 0 sits at y 360 and row 9 at 0.
Vec2 TableView::rowOrigin(unsigned row) const {
    return {0, cellSize_.height * static_cast<float>(rows_ - row - 1)};
}

void TableView::reloadData() {
    RefPtr<TableView> keep(this);
    // Row numbers are copied first because recycle erases from used_, which would break a loop
    // over it.
    std::vector<unsigned> shown;
    for (auto& [row, cell] : used_) shown.push_back(row);
    for (unsigned row : shown) recycle(row);
    rows_ = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    cellSize_ = dataSource_ ? dataSource_->cellSizeForTable(this) : Size{};
    // The row arithmetic divides by the height, so a height of zero or less counts as an empty
    // list.
    if (cellSize_.height <= 0) rows_ = 0;
    getContainer()->setContentSize(
        {std::max(cellSize_.width, getViewSize().width), cellSize_.height * static_cast<float>(rows_)});
    // topRow never returns -2, so the next contentMoved reports the top row even if it is the same
    // as before.
    lastTopRow_ = -2;
    setContentOffset(minContainerOffset(), false);  // the top of the list; lays the cells out
    if (rows_ == 0) contentMoved();
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableViewCell* cell = free_.back().get();
    // Popping drops the list's reference, possibly the last one; this one, balanced by
    // autorelease, keeps the cell alive for the caller.
    cell->retain();
    free_.pop_back();
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned row) const {
    auto it = used_.find(row);
    return it == used_.end() ? nullptr : it->second.get();
}

int TableView::rowAtContainerPoint(Vec2 p) const {
    if (rows_ == 0 || p.y < 0 || p.x < 0 || p.x > getContainer()->getContentSize().width) return -1;
    const float fromTop = cellSize_.height * static_cast<float>(rows_) - p.y;
    if (fromTop < 0) return -1;
    const auto row = static_cast<unsigned>(std::floor(fromTop / cellSize_.height));
    // At p.y 0 with 10 rows of 40, fromTop is 400 and gives row 10, which is rejected here.
    return row < rows_ ? static_cast<int>(row) : -1;
}

int TableView::topRow() const {
    if (rows_ == 0) return -1;
    const float viewTop = -getContentOffset().y + getViewSize().height;
    const float fromTop = cellSize_.height * static_cast<float>(rows_) - viewTop;
    // Content pulled below the view's top gives a negative distance, which counts as row 0.
    const int row = static_cast<int>(std::floor(std::max(0.f, fromTop) / cellSize_.height));
    return std::min(row, static_cast<int>(rows_) - 1);
}

void TableView::recycle(unsigned row) {
    auto it = used_.find(row);
    if (it == used_.end()) return;
    RefPtr<TableViewCell> cell = it->second;
    used_.erase(it);
    // Told before the removal and reset, while the cell still has its index.
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell.get());
    cell->removeFromParentAndCleanup(true);
    cell->reset();
    free_.push_back(cell);
}

void TableView::layoutVisibleCells() {
    if (!dataSource_ || rows_ == 0) return;
    const float bottom = -getContentOffset().y, top = bottom + getViewSize().height;
    const float total = cellSize_.height * static_cast<float>(rows_);
    // With 10 rows of 40, a view 100 high and offset -250, the view covers 50 to 150 from the top:
    // first is 1 and last is ceil(3.75) - 1 = 3.
    const int first = std::max(0, static_cast<int>(std::floor((total - top) / cellSize_.height)));
    const int last = std::min(static_cast<int>(rows_) - 1,
                              static_cast<int>(std::ceil((total - bottom) / cellSize_.height)) - 1);
    std::vector<unsigned> gone;
    for (auto& [row, cell] : used_)
        if (static_cast<int>(row) < first || static_cast<int>(row) > last) gone.push_back(row);
    // Recycling before the loop below lets dequeueCell reuse these cells for the rows coming in.
    for (unsigned row : gone) recycle(row);
    for (int r = first; r <= last; ++r) {
        const auto row = static_cast<unsigned>(r);
        if (used_.count(row)) continue;
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, row);
        if (!cell) continue;
        cell->setIdx(r);
        cell->setAnchorPoint({0, 0});
        cell->setPosition(rowOrigin(row));
        if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
        used_[row] = cell;
    }
}

void TableView::contentMoved() {
    layoutVisibleCells();
    const int top = topRow();
    if (top != lastTopRow_) {
        // Stored before the call, so a move made by the delegate compares against the new row.
        lastTopRow_ = top;
        if (tableDelegate_ && top >= 0)
            tableDelegate_->tableViewScrolledToRow(this, static_cast<unsigned>(top));
    }
}

void TableView::onTouchEnded(Touch* touch) {
    RefPtr<TableView> keep(this);
    if (isDragging() && !isTouchMoved() && isTap(touch) && tableDelegate_) {
        const int row = rowAtContainerPoint(getContainer()->convertToNodeSpace(touch->getLocation()));
        if (row >= 0) {
            if (TableViewCell* cell = cellAtIndex(static_cast<unsigned>(row))) {
                // Keeps the cell alive if the delegate reloads the table during the call.
                RefPtr<TableViewCell> held(cell);
                tableDelegate_->tableCellTouched(this, cell);
            }
        }
    }
    ScrollView::onTouchEnded(touch);
}

}  // namespace engine
