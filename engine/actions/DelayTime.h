#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for a while (a pause inside a sequence).
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}

  protected:
    // Lets a subclass pick a new length, e.g. when it is reset.
    void setDuration(float d) { duration_ = d > 0 ? d : 0; }
};

}  // namespace engine
