#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the node by an angle (degrees, clockwise) from where it was when the run started.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    RotateBy(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float delta_, start_ = 0;
};

}  // namespace engine
