#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action spread over a fixed duration. Frame time accumulates in double precision and the
// run completes on the frame whose accumulated time reaches the duration (within a few
// microseconds, so that n frames of 1/n of the duration end exactly on the last one).
class ActionInterval : public Action {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }

    // True when `elapsed` has reached `duration` up to the frame-time tolerance.
    static bool reached(double elapsed, double duration) {
        return elapsed + 1e-6 * (duration > 1.0 ? duration : 1.0) >= duration;
    }

  protected:
    explicit ActionInterval(float duration);
    float duration_;

  private:
    double elapsed_ = 0;
    bool done_ = false;
};

}  // namespace engine
