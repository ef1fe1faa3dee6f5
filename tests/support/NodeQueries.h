#pragma once

// Finding what is on screen: labels by text, children by type, the alerts still up, and the
// middle of a node in screen points.
#include <string>
#include <vector>

#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Node.h"
#include "uikit/TarnAlertView.h"

// A label showing `text` anywhere below `root`, or null.
inline engine::LabelTTF* findLabel(engine::Node* root, const std::string& text) {
    if (!root) return nullptr;
    if (auto* l = dynamic_cast<engine::LabelTTF*>(root); l && l->getString() == text) return l;
    for (engine::Node* c : root->getChildren())
        if (auto* found = findLabel(c, text)) return found;
    return nullptr;
}

// The first direct child of `root` of type T, or null.
template <typename T>
T* findChild(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* c : root->getChildren())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// The alerts on `root` not yet dismissed, oldest first.
inline std::vector<TarnAlertView*> openAlerts(engine::Node* root) {
    std::vector<TarnAlertView*> out;
    if (!root) return out;
    for (engine::Node* c : root->getChildren())
        if (auto* a = dynamic_cast<TarnAlertView*>(c); a && !a->isDismissed()) out.push_back(a);
    return out;
}

// The middle of a node on the screen.
inline engine::Vec2 centreOf(engine::Node* n) {
    const engine::Size sz = n->getContentSize();
    return n->convertToWorldSpace({sz.width / 2, sz.height / 2});
}
