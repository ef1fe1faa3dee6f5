/*
 * Hands out autoreleased cells tied to no row; keepers must retain them.
 */
#include "engine/widgets/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    cell->autorelease();
    return cell;
}

}  // namespace engine
