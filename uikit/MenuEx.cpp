/*
 * Checks a touch against a rectangle before the ordinary menu sees it. The overload that takes a
 * control first converts the world point to that control's dialog frame, since MenuEx keeps its
 * rectangle in those coordinates and the frame may sit off the screen's corner.
 */
#include "uikit/MenuEx.h"

#include "engine/input/Touch.h"
#include "uikit/DialogLayer.h"

bool outsideTouchArea(const engine::Rect& area, engine::Vec2 worldPoint) {
    if (area.size.width == 0 || area.size.height == 0) return false;
    return !area.containsPoint(worldPoint);
}

bool outsideTouchArea(const engine::Node* control, const engine::Rect& area, engine::Vec2 worldPoint) {
    if (area.size.width == 0 || area.size.height == 0) return false;
    return !area.containsPoint(DialogLayer::toFrame(control, worldPoint));
}

MenuEx* MenuEx::create(std::initializer_list<engine::MenuItem*> items) {
    auto* menu = new MenuEx();
    menu->autorelease();
    menu->initWithItems(items);
    return menu;
}

bool MenuEx::onTouchBegan(engine::Touch* touch) {
    if (outsideTouchArea(this, touchArea_, touch->getLocation())) return false;
    return engine::Menu::onTouchBegan(touch);
}
