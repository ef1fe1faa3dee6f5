/*
 * Climbs the parent chain until it meets a hidden node; null gives true.
 */
#include "engine/widgets/WidgetUtil.h"

#include "engine/nodes/Node.h"

namespace engine {

bool isVisibleInTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace engine
