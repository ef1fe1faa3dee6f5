#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs a finite action over and over until stopped. Time left over when one round ends in the
// middle of a frame goes to the next round, so rounds do not drift.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(Action* inner);
    explicit RepeatForever(Action* inner);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    float getDuration() const override;
    Action* getInnerAction() const { return inner_; }

  protected:
    void onReset() override;

  private:
    Action* inner_;  // retained
};

}  // namespace engine
