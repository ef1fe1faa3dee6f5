#include "uikit/MenuEx.h"

#include "engine/input/Touch.h"

bool outsideTouchArea(const engine::Rect& area, engine::Vec2 worldPoint) {
    if (area.size.width == 0 || area.size.height == 0) return false;
    return !area.containsPoint(worldPoint);
}

MenuEx* MenuEx::create(std::initializer_list<engine::MenuItem*> items) {
    auto* menu = new MenuEx();
    menu->autorelease();
    menu->initWithItems(items);
    return menu;
}

bool MenuEx::onTouchBegan(engine::Touch* touch) {
    // Touch locations are world points already.
    if (outsideTouchArea(touchArea_, touch->getLocation())) return false;
    return engine::Menu::onTouchBegan(touch);
}
