/*
 * Plays its parts in order by turning overall progress into seconds and comparing them with the
 * end of the current part. layout works out the start offsets and the total length, and update
 * moves next_ forward, starting, finishing and stopping parts on the way. nextStarted_ tells
 * update and stop whether the part at next_ has been started.
 */
#include "engine/actions/Sequence.h"

namespace engine {

namespace {
float totalDuration(const std::vector<Action*>& actions) {
    double d = 0;
    for (Action* a : actions)
        if (a) d += a->getDuration();
    return static_cast<float>(d);
}
}  // namespace

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

Sequence::Sequence(const std::vector<Action*>& actions) : ActionInterval(totalDuration(actions)) {
    for (Action* a : actions) {
        // Null entries are left out here, so the other loops over actions_ use the pointers
        // unchecked.
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
    }
    layout();
}

void Sequence::layout() {
    // Parts may change length when reset (a random delay), so this runs again on every start.
    starts_.clear();
    double at = 0;
    for (Action* a : actions_) {
        starts_.push_back(at);
        at += a->getDuration();
    }
    duration_ = static_cast<float>(at);
}

Sequence::~Sequence() {
    for (Action* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    layout();
    ActionInterval::startWithTarget(target);
    next_ = 0;
    nextStarted_ = false;
}

void Sequence::stop() {
    if (nextStarted_ && next_ < actions_.size()) actions_[next_]->stop();
    nextStarted_ = false;
    ActionInterval::stop();
}

void Sequence::onReset() {
    for (Action* a : actions_) a->reset();
}

void Sequence::update(float t) {
    if (!target_) return;
    const uint64_t serial = getRunSerial();
    const bool final = t >= 1;
    const double now = static_cast<double>(t) * duration_;
    while (next_ < actions_.size()) {
        Action* part = actions_[next_];
        if (!nextStarted_) {
            // Set before the part starts, because a stop made from within that start reaches the
            // part only when this flag is true.
            nextStarted_ = true;
            part->startWithTarget(target_);
            if (getRunSerial() != serial || !target_) return;
        }
        const double d = part->getDuration();
        const double end = starts_[next_] + d;
        // The last update finishes every remaining part, whatever rounding did to the offsets.
        if (final || reached(now, end)) {
            part->update(1);
            // A call-back may have stopped or restarted this sequence.
            if (getRunSerial() != serial || !target_) return;
            part->stop();
            ++next_;
            nextStarted_ = false;
            continue;
        }
        // A part of 1 s that starts at 0.5 s gets 0.25 when now is 0.75.
        part->update(static_cast<float>((now - starts_[next_]) / d));
        return;
    }
}

}  // namespace engine
