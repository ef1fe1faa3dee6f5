#pragma once

#include <initializer_list>

#include "engine/widgets/Menu.h"

// A menu that refuses touches outside a rectangle (used inside scrolling pages, so items scrolled
// out of view cannot be pressed), in the coordinates of the dialog it is in (world points outside
// dialogs). A rectangle of zero width or height leaves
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
// The same for the touch area of `control`, which is in its dialog's coordinates.
bool outsideTouchArea(const engine::Node* control, const engine::Rect& area, engine::Vec2 worldPoint);
