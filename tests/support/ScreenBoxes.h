#pragma once

// Boxes of nodes on the screen, for checking that what the player must read is not covered.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"

// A node's box on the screen (its bounding box through its parents).
inline engine::Rect onScreen(const engine::Node* node) {
    const engine::Rect b = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    if (!parent) return b;
    engine::Vec2 corners[4] = {parent->convertToWorldSpace({b.getMinX(), b.getMinY()}),
                               parent->convertToWorldSpace({b.getMaxX(), b.getMinY()}),
                               parent->convertToWorldSpace({b.getMinX(), b.getMaxY()}),
                               parent->convertToWorldSpace({b.getMaxX(), b.getMaxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The box of everything drawn under a node (a figure is only its parts; a menu, being a layer the
// size of the screen, only its items). Empty when nothing under it has a size.
inline engine::Rect drawnOnScreen(const engine::Node* node) {
    engine::Rect box;
    bool any = false;
    auto add = [&](const engine::Rect& r) {
        if (r.size.width <= 0 || r.size.height <= 0) return;
        if (!any) {
            box = r;
            any = true;
            return;
        }
        const float x0 = std::min(box.getMinX(), r.getMinX()), y0 = std::min(box.getMinY(), r.getMinY());
        const float x1 = std::max(box.getMaxX(), r.getMaxX()), y1 = std::max(box.getMaxY(), r.getMaxY());
        box = {x0, y0, x1 - x0, y1 - y0};
    };
    if (!dynamic_cast<const engine::Layer*>(node)) add(onScreen(node));
    for (const engine::Node* child : node->getChildren()) add(drawnOnScreen(child));
    return box;
}

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

inline std::string str(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", r.getMinX(), r.getMinY(), r.size.width,
                  r.size.height);
    return text;
}
