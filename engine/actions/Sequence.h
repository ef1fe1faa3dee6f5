#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs finite actions one after the other. When a part ends inside a frame, the rest of that
// frame's time goes to the next parts, so instant parts (call-backs) run on the frame the part
// before them ends.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);
    explicit Sequence(const std::vector<Action*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    void onReset() override;

  private:
    void layout();
    std::vector<Action*> actions_;  // retained
    std::vector<double> starts_;
    size_t next_ = 0;  // first part not finished
    bool nextStarted_ = false;
};

}  // namespace engine
