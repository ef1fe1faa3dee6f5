/*
 * Walks the scene graph depth first and turns it into flat lists of buttons and rows, or into the
 * one modal on top. The recursive walkers stop at an invisible node, so a hidden branch adds
 * nothing. They look only downwards, which is why under() and rows() first check the root's
 * ancestors with shown(). The results hold plain node pointers and positions as they were at the
 * call, so they have to be read again once the scene changes.
 */
#include "app/SceneButtons.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Director.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableViewCell.h"
#include "uikit/DialogLayer.h"
#include "uikit/MenuEx.h"
#include "uikit/TarnAlertView.h"

namespace {

// Visible titles and pictures of an item's subtree.
void describe(const engine::Node* node, SceneButtons::Button& out) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<const engine::LabelTTF*>(node)) {
        // Labels are joined in walk order: "x5" followed by "GET IT" reads "x5 GET IT".
        if (!label->getString().empty()) out.text += (out.text.empty() ? "" : " ") + label->getString();
    } else if (auto* digits = dynamic_cast<const engine::LabelAtlas*>(node)) {
        if (!digits->getString().empty()) out.text += (out.text.empty() ? "" : " ") + digits->getString();
    }
    const std::string picture = node->getDisplayFrameName();
    if (!picture.empty()) out.pictures.push_back(picture);
    for (const engine::Node* child : node->getChildren()) describe(child, out);
}

// Inside every clipping scroll view above the node.
bool insideClips(const engine::Node* node, engine::Vec2 p) {
    for (const engine::Node* n = node->getParent(); n; n = n->getParent()) {
        // A view that does not clip leaves its children visible outside its box, so it sets no
        // limit here.
        if (auto* view = dynamic_cast<const engine::ScrollView*>(n); view && view->isClippingToBounds())
            if (!view->getViewRect().containsPoint(p)) return false;
    }
    return true;
}

// Appends the pressable items at or below `node`. A disabled menu ends the walk for its whole
// subtree. An enabled menu has its direct items read first, and then its children are walked as
// well, which finds menus nested inside them.
void collect(engine::Node* node, std::vector<SceneButtons::Button>& out) {
    if (!node->isVisible()) return;
    if (auto* menu = dynamic_cast<engine::Menu*>(node)) {
        if (!menu->isEnabled()) return;
        // Null for a plain Menu, which then skips the touch area test below.
        const auto* restricted = dynamic_cast<const MenuEx*>(menu);
        for (engine::Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItem*>(child);
            if (!item || !item->isVisible() || !item->isEnabled()) continue;
            SceneButtons::Button b;
            b.item = item;
            b.centre = SceneButtons::centreOf(item);
            // The centre stands for the whole button: one scrolled until its centre leaves the
            // view is dropped, even if an edge still shows.
            if (!SceneButtons::onScreen(b.centre) || !insideClips(item, b.centre)) continue;
            if (restricted && outsideTouchArea(restricted, restricted->getTouchArea(), b.centre)) continue;
            describe(item, b);
            out.push_back(std::move(b));
        }
    }
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

// Each hit overwrites `top`, so the last one in depth-first order wins: a nested modal over its
// parent, a later sibling over an earlier one. A dismissed alert is no hit, but its children are
// still searched.
void findModal(engine::Node* node, engine::Node*& top) {
    if (!node->isVisible()) return;
    if (auto* alert = dynamic_cast<TarnAlertView*>(node)) {
        if (!alert->isDismissed()) top = node;
    } else if (dynamic_cast<DialogLayer*>(node)) {
        top = node;
    }
    for (engine::Node* child : node->getChildren()) findModal(child, top);
}

void collectRows(engine::Node* node, std::vector<SceneButtons::Row>& out) {
    if (!node->isVisible()) return;
    if (auto* cell = dynamic_cast<engine::TableViewCell*>(node)) {
        const engine::Vec2 c = SceneButtons::centreOf(cell);
        if (SceneButtons::onScreen(c) && insideClips(cell, c)) out.push_back({cell, c});
        // A cell ends the descent, so cells nested in a row are not listed as rows of their own.
        return;
    }
    for (engine::Node* child : node->getChildren()) collectRows(child, out);
}

}  // namespace

bool SceneButtons::Button::shows(const std::string& picture) const {
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
}

bool SceneButtons::Button::costsBucks() const {
    // "x5 GET IT" passes, while "x" and "xp" do not. The cast keeps isdigit() defined for bytes
    // above 127.
    return text.size() > 1 && text[0] == 'x' && std::isdigit(static_cast<unsigned char>(text[1]));
}

engine::Node* SceneButtons::topModal(engine::Node* root) {
    engine::Node* top = nullptr;
    if (root) findModal(root, top);
    return top;
}

std::vector<SceneButtons::Button> SceneButtons::under(engine::Node* root) {
    std::vector<Button> out;
    if (root && shown(root)) collect(root, out);
    return out;
}

std::vector<SceneButtons::Row> SceneButtons::rows(engine::Node* root) {
    std::vector<Row> out;
    if (root && shown(root)) collectRows(root, out);
    // World y grows upwards, so the larger y comes first. Rows at equal height keep their walk
    // order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Row& a, const Row& b) { return a.centre.y > b.centre.y; });
    return out;
}

// The result points into `buttons`, so it is valid only while that vector lives unchanged.
const SceneButtons::Button* SceneButtons::find(const std::vector<Button>& buttons, const engine::Node* menu) {
    // Without this, a null menu would match an item that has no parent.
    if (!menu) return nullptr;
    for (const Button& b : buttons)
        if (b.item->getParent() == menu) return &b;
    return nullptr;
}

engine::Vec2 SceneButtons::centreOf(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    // The point is given in the node's own space: a 100 by 40 box converts (50, 20), which brings
    // in the position and scale of its ancestors.
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

bool SceneButtons::onScreen(engine::Vec2 p) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return p.x >= 0 && p.y >= 0 && p.x <= win.width && p.y <= win.height;
}

bool SceneButtons::shown(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
