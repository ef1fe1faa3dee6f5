/*
 * Adds two checks in front of the stock switch's touch handling: the switch must be visible, and
 * the touch must lie inside its area.
 */
#include "uikit/ControlSwitchEx.h"

#include "engine/input/Touch.h"
#include "engine/widgets/WidgetUtil.h"
#include "uikit/MenuEx.h"

ControlSwitchEx* ControlSwitchEx::create(engine::Node* mask, engine::Node* on, engine::Node* off,
                                         engine::Node* thumb, engine::Node* onLabel, engine::Node* offLabel) {
    auto* s = new ControlSwitchEx();
    // Put in the autorelease pool before init, so a switch whose init fails is still freed.
    s->autorelease();
    if (!s->init(mask, on, off, thumb, onLabel, offLabel)) return nullptr;
    return s;
}

bool ControlSwitchEx::onTouchBegan(engine::Touch* touch) {
    if (!engine::isVisibleInTree(this)) return false;
    if (outsideTouchArea(this, touchArea_, touch->getLocation())) return false;
    return engine::ControlSwitch::onTouchBegan(touch);
}
