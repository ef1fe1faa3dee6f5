#pragma once

namespace engine {

class Node;

// True when the node and all its ancestors are visible.
bool isVisibleInTree(const Node* node);

}  // namespace engine
