#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action that takes effect at once, on its first step.
class ActionInstant : public Action {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float getDuration() const override { return 0; }

  private:
    bool done_ = false;
};

}  // namespace engine
