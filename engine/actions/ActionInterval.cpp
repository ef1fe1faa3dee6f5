/*
 * Turns summed frame time into progress for update, finishing at exactly 1.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float duration) : duration_(std::max(0.0f, duration)) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    elapsed_ += std::max(0.0f, dt);
    float t = 1;
    // A zero duration always counts as reached, so the division below never sees it; 0.5 s of 2
    // gives 0.25.
    if (reached(elapsed_, duration_))
        done_ = true;
    else
        t = static_cast<float>(elapsed_ / duration_);
    update(t);
}

}  // namespace engine
