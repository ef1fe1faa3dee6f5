#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// One row of a TableView; the data source fills it and the table reuses it for other rows.
class TableViewCell : public Node {
  public:
    static constexpr int kNoRow = -1;
    static TableViewCell* create();

    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    // Forgets its row (when the table puts it aside for reuse).
    void reset() { idx_ = kNoRow; }

  protected:
    TableViewCell() = default;

  private:
    int idx_ = kNoRow;
};

}  // namespace engine
