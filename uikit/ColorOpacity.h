#pragma once

namespace engine {
class Node;
}

// Whether a node takes part in colour and opacity changes passed down by the kit's containers:
// pictures, labels, colour layers, menu items, switches, progress bars and the kit's own
// containers. Plain nodes and layers, menus and scroll views do not.
bool hasColorOpacityProtocol(const engine::Node* node);
