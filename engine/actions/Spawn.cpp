/*
 * Runs its parts side by side on one clock: update turns overall progress into seconds and gives
 * each unfinished part its own fraction. states_ runs parallel to actions_ and records which parts
 * wait, run or have finished, so stop reaches only the running ones and a short part is not
 * updated again after its end.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

namespace {
float longest(const std::vector<Action*>& actions) {
    float d = 0;
    for (Action* a : actions)
        if (a) d = std::max(d, a->getDuration());
    return d;
}
}  // namespace

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Spawn* Spawn::create(const std::vector<Action*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

Spawn::Spawn(const std::vector<Action*>& actions) : ActionInterval(longest(actions)) {
    for (Action* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
    }
    // One entry per action is needed even before the first start, since stop indexes states_ by
    // the action's position.
    states_.assign(actions_.size(), PartState::Waiting);
}

Spawn::~Spawn() {
    for (Action* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    duration_ = longest(actions_);  // parts may change length when reset
    ActionInterval::startWithTarget(target);
    states_.assign(actions_.size(), PartState::Waiting);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (states_[i] == PartState::Running) actions_[i]->stop();
    states_.assign(actions_.size(), PartState::Waiting);
    ActionInterval::stop();
}

void Spawn::onReset() {
    for (Action* a : actions_) a->reset();
}

void Spawn::update(float t) {
    if (!target_) return;
    const uint64_t serial = getRunSerial();
    const bool final = t >= 1;
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (states_[i] == PartState::Finished) continue;
        Action* part = actions_[i];
        if (states_[i] == PartState::Waiting) {
            // Marked first, so that a stop made from within startWithTarget also reaches this
            // part.
            states_[i] = PartState::Running;
            part->startWithTarget(target_);
            if (getRunSerial() != serial || !target_) return;
        }
        const double d = part->getDuration();
        if (final || reached(now, d)) {
            part->update(1);
            if (getRunSerial() != serial || !target_) return;
            part->stop();
            states_[i] = PartState::Finished;
        } else {
            // In a spawn of 2 s at t = 0.25, now is 0.5, so a part of 1 s is updated with 0.5.
            part->update(static_cast<float>(now / d));
            if (getRunSerial() != serial || !target_) return;
        }
    }
}

}  // namespace engine
