#pragma once

#include <initializer_list>

#include "engine/widgets/Menu.h"

// A menu that refuses touches outside a rectangle in world points (used inside scrolling pages,
// so items scrolled out of view cannot be pressed). A rectangle of zero width or height leaves
// touches unrestricted.
class MenuEx : public engine::Menu {
  public:
    static MenuEx* create(std::initializer_list<engine::MenuItem*> items = {});

    void initWithTouchArea(const engine::Rect& area) { touchArea_ = area; }
    const engine::Rect& getTouchArea() const { return touchArea_; }

    bool onTouchBegan(engine::Touch* touch) override;

  protected:
    MenuEx() = default;

  private:
    engine::Rect touchArea_;
};

// True when `area` restricts touches and does not contain the world point.
bool outsideTouchArea(const engine::Rect& area, engine::Vec2 worldPoint);
