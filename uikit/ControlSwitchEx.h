#pragma once

#include "engine/widgets/ControlSwitch.h"

// An on/off switch that refuses touches while it or an ancestor is hidden, and outside a
// rectangle in world points (none when the rectangle has zero width or height).
class ControlSwitchEx : public engine::ControlSwitch {
  public:
    static ControlSwitchEx* create(engine::Node* mask, engine::Node* on, engine::Node* off,
                                   engine::Node* thumb, engine::Node* onLabel, engine::Node* offLabel);

    void initWithTouchArea(const engine::Rect& area) { touchArea_ = area; }
    const engine::Rect& getTouchArea() const { return touchArea_; }

    bool onTouchBegan(engine::Touch* touch) override;

  protected:
    ControlSwitchEx() = default;

  private:
    engine::Rect touchArea_;
};
