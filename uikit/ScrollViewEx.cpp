/*
 * Shares one touch between the registered controls and the scrolling base class. onTouchBegan
 * offers it to the controls and then to the base; moves go to the control that took it, or else to
 * the base. releaseControls ends the control's part, as a press or as a cancel. activeMenu_ and
 * activeSwitch_ carry that choice from one event to the next.
 */
#include "uikit/ScrollViewEx.h"

#include <cmath>

#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "uikit/ControlSwitchEx.h"
#include "uikit/MenuEx.h"

ScrollViewEx* ScrollViewEx::create(engine::Size viewSize, engine::Node* container) {
    auto* view = new ScrollViewEx(viewSize);
    view->autorelease();
    view->setContainer(container ? container : engine::Node::create());
    return view;
}

ScrollViewEx::ScrollViewEx(engine::Size viewSize) : engine::ScrollView(viewSize) {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
}

void ScrollViewEx::addMenuToContentsArray(MenuEx* menu) {
    if (menu) contents_.emplace_back(menu);
}

void ScrollViewEx::addMenuToContentsArray(ControlSwitchEx* control) {
    if (control) contents_.emplace_back(control);
}

void ScrollViewEx::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool ScrollViewEx::onTouchBegan(engine::Touch* touch) {
    engine::RefPtr<ScrollViewEx> keep(this);
    touchLocation_ = touch->getLocation();
    activeMenu_ = nullptr;
    activeSwitch_ = nullptr;
    // A control's handler may register another control; the copy keeps the loop valid and holds a
    // reference to each node it visits.
    const auto contents = contents_;
    for (const auto& node : contents) {
        if (auto* menu = dynamic_cast<MenuEx*>(node.get())) {
            if (menu->onTouchBegan(touch)) activeMenu_ = menu;
        } else if (auto* sw = dynamic_cast<ControlSwitchEx*>(node.get())) {
            if (sw->onTouchBegan(touch)) activeSwitch_ = sw;
        }
    }
    const bool taken = engine::ScrollView::onTouchBegan(touch);
    // A control that took the touch would otherwise wait for an end that never comes.
    if (!taken) releaseControls(touch, true);
    return taken;
}

bool ScrollViewEx::dragsAlongView(const engine::Touch* touch) const {
    // Measured from where the touch began, as moves do not update touchLocation_. Once past
    // kTapDistance, a drag of (30, 40) scrolls a vertical view while (40, 30) stays with the
    // control; a tie counts as scrolling.
    const engine::Vec2 d = touch->getLocation() - touchLocation_;
    if (d.length() < kTapDistance) return false;
    switch (getDirection()) {
        case engine::ScrollViewDirection::Vertical:
            return std::fabs(d.y) >= std::fabs(d.x);
        case engine::ScrollViewDirection::Horizontal:
            return std::fabs(d.x) >= std::fabs(d.y);
        case engine::ScrollViewDirection::Both:
            return true;
        default:
            return false;
    }
}

void ScrollViewEx::onTouchMoved(engine::Touch* touch) {
    engine::RefPtr<ScrollViewEx> keep(this);
    // A drag that starts on a button scrolls the page, as one anywhere else does.
    if ((activeMenu_ || activeSwitch_) && dragsAlongView(touch)) releaseControls(touch, true);
    if (activeMenu_)
        activeMenu_->onTouchMoved(touch);
    else if (activeSwitch_)
        activeSwitch_->onTouchMoved(touch);
    else
        engine::ScrollView::onTouchMoved(touch);
}

void ScrollViewEx::releaseControls(engine::Touch* touch, bool cancelled) {
    // The references move to locals and the fields are cleared before any handler runs, so the
    // control outlives its own callback and a nested call finds nothing left to release.
    engine::RefPtr<MenuEx> menu = std::move(activeMenu_);
    engine::RefPtr<ControlSwitchEx> sw = std::move(activeSwitch_);
    activeMenu_ = nullptr;
    activeSwitch_ = nullptr;
    if (menu) cancelled ? menu->onTouchCancelled(touch) : menu->onTouchEnded(touch);
    if (sw) cancelled ? sw->onTouchCancelled(touch) : sw->onTouchEnded(touch);
}

void ScrollViewEx::onTouchEnded(engine::Touch* touch) {
    engine::RefPtr<ScrollViewEx> keep(this);
    // The control gets its end first, then the base gets one too, because it also received the
    // start of this touch.
    releaseControls(touch, false);
    engine::ScrollView::onTouchEnded(touch);
}

void ScrollViewEx::onTouchCancelled(engine::Touch* touch) {
    engine::RefPtr<ScrollViewEx> keep(this);
    releaseControls(touch, true);
    engine::ScrollView::onTouchCancelled(touch);
}
