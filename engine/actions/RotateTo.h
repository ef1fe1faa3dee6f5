#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the node to an angle (degrees, clockwise) the short way round; it ends exactly on the
// angle when the node started within half a turn of it.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    RotateTo(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_, start_ = 0, diff_ = 0;
};

}  // namespace engine
