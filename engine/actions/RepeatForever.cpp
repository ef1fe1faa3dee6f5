/*
 * Drives an inner action through endless rounds: step forwards the frame time and, once the inner
 * action is done, stops it, starts it again on the same node and hands on the unused time.
 */
#include "engine/actions/RepeatForever.h"

#include <limits>

#include "engine/actions/ActionInterval.h"

namespace engine {

RepeatForever* RepeatForever::create(Action* inner) {
    return makeAutoreleased<RepeatForever>(inner);
}

RepeatForever::RepeatForever(Action* inner) : inner_(inner) {
    if (inner_) inner_->retain();
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

float RepeatForever::getDuration() const {
    return std::numeric_limits<float>::infinity();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::onReset() {
    if (inner_) inner_->reset();
}

void RepeatForever::step(float dt) {
    if (!inner_ || !target_) return;
    const uint64_t serial = getRunSerial();
    inner_->step(dt);
    // The inner step may have stopped or restarted this action through a callback, and then the
    // old round must not go on.
    if (getRunSerial() != serial || !target_ || !inner_->isDone()) return;
    // An elapsed time of 1.03 s against a duration of 1 s leaves 0.03 s; an inner action that is
    // not an ActionInterval carries nothing over.
    double over = 0;
    if (auto* timed = dynamic_cast<ActionInterval*>(inner_))
        over = timed->getElapsed() - timed->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // One carried-over step at most: a round shorter than a frame repeats once per frame.
    if (over > 1e-9 && inner_->getDuration() > over) inner_->step(static_cast<float>(over));
}

}  // namespace engine
