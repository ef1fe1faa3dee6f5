/*
 * Runs a modal dialog centred in the window, from entering the scene to closing by button or
 * Escape. Entering registers it for touches and keys and raises the open-dialog count; leaving
 * reverses this. Escape looks for the dialog's own close button and activates it, so the keyboard
 * takes the same route as a tap, and back2Game is used when there is no such button.
 */
#include "uikit/DialogLayer.h"

#include <cmath>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertView.h"

DialogLayer::DialogLayer() {
    setCascadeColorEnabled(false);
}

DialogLayer::~DialogLayer() {
    // Also covers a dialog destroyed without having gone through onExit, so that no pointer to it
    // stays registered.
    engine::KeyDispatcher::instance().removeListener(this);
}

engine::Size DialogLayer::frameSize() {
    return engine::Director::getInstance()->getDesignSize();
}

engine::Vec2 DialogLayer::frameOrigin() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size frame = frameSize();
    // Half of the spare space goes on each side, rounded down to whole points: a 375 wide window
    // with a 320 wide frame gives 27.5, so x is 27. A frame larger than the window gives a
    // negative origin.
    return {std::floor((win.width - frame.width) / 2), std::floor((win.height - frame.height) / 2)};
}

void DialogLayer::recentre() {
    setPosition(frameOrigin());
}

// Climbs from the node to the nearest enclosing dialog and converts into its space; outside a
// dialog the point comes back unchanged.
engine::Vec2 DialogLayer::toFrame(const engine::Node* inside, engine::Vec2 worldPoint) {
    for (const engine::Node* n = inside; n; n = n->getParent())
        if (auto* dialog = dynamic_cast<const DialogLayer*>(n)) return dialog->convertToNodeSpace(worldPoint);
    return worldPoint;
}

void DialogLayer::onEnter() {
    recentre();
    KitHost::increaseDialogs();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    // Reset on each entry, so clearing the flag beforehand has no effect.
    dismissAlertsOnExit_ = true;
    engine::KeyDispatcher::instance().addListener(this);
    engine::Layer::onEnter();
}

void DialogLayer::onExit() {
    engine::KeyDispatcher::instance().removeListener(this);
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    if (dismissAlertsOnExit_) dismissAllTarnAlertViews();
    KitHost::decreaseDialogs();
    engine::Layer::onExit();
}

bool DialogLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void DialogLayer::setColor(engine::Color3B c) {
    engine::Layer::setColor(c);
}

void DialogLayer::dismissAllTarnAlertViews() {
    engine::Node* game = KitHost::currentGameLayer();
    if (!game || game->getChildrenCount() == 0) return;
    // Held in a separate list because dismissing an alert may change the game layer's children.
    std::vector<engine::RefPtr<TarnAlertView>> alerts;
    for (engine::Node* child : game->getChildren())
        if (auto* alert = dynamic_cast<TarnAlertView*>(child)) alerts.emplace_back(alert);
    for (auto& alert : alerts) alert->dismissAlert();
}

void DialogLayer::removeAndCleanupSelf() {
    // Removal may release the last reference while this method is still running.
    engine::RefPtr<DialogLayer> keep(this);
    setVisible(false);
    removeFromParentAndCleanup(true);
}

// A dialog without a closing animation of its own simply leaves.
void DialogLayer::back2Game(engine::Ref*) {
    removeAndCleanupSelf();
}

namespace {

constexpr const char* kClosePicture = "RedX.png";

// True when no node from this one up to and including root is hidden. Ancestors above root are not
// looked at.
bool shownUpTo(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == root) return true;
    }
    return true;
}

// Searches depth first, testing a node before its children, and returns the first sprite item
// whose normal picture is the close picture.
engine::MenuItemSprite* closeButtonUnder(engine::Node* node) {
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
        auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (picture && picture->getDisplayFrameName() == kClosePicture) return item;
    }
    for (engine::Node* child : node->getChildren())
        if (engine::MenuItemSprite* found = closeButtonUnder(child)) return found;
    return nullptr;
}

}  // namespace

engine::MenuItem* DialogLayer::findCloseButton() const {
    // The search needs a non-const node because it returns an item the caller can activate.
    return closeButtonUnder(const_cast<DialogLayer*>(this));
}

void DialogLayer::closeFromKeyboard() {
    engine::MenuItem* close = findCloseButton();
    if (!close) {
        back2Game(nullptr);
        return;
    }
    // A close button that is switched off or hidden (the dialog is busy or closing) keeps it.
    auto* menu = dynamic_cast<engine::Menu*>(close->getParent());
    // If the button is not directly inside a menu, only its own state and visibility count. When a
    // check fails the dialog stays open, and back2Game is not used instead.
    if (close->isEnabled() && (!menu || menu->isEnabled()) && shownUpTo(close, this)) close->activate();
}

bool DialogLayer::keyPressed(engine::Key key) {
    if (key == engine::Key::Escape) {
        engine::RefPtr<DialogLayer> keep(this);  // closing may let the dialog go
        closeFromKeyboard();
    }
    // Each key is reported as handled, not only Escape.
    return true;
}
