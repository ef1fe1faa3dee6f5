/*
 * Scales a node through endless rounds of two halves, each moving in a straight line from the
 * scale found at its start to x 1 and that half's own y. step adds frame time to the round,
 * stepRound either puts the pose off or sets it through pose and apply, and a finished round is
 * rewound before its leftover time is spent.
 */
#include "scene/Breathing.h"

#include <algorithm>
#include <limits>

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"

Breathing* Breathing::create(float half, float tall, float shortScale) {
    return engine::makeAutoreleased<Breathing>(half, tall, shortScale);
}

Breathing::Breathing(float half, float tall, float shortScale)
    : half_(half), round_(static_cast<float>(static_cast<double>(half) + half)), endY_{tall, shortScale} {}

float Breathing::getDuration() const {
    return std::numeric_limits<float>::infinity();
}

void Breathing::startWithTarget(engine::Node* target) {
    // A pose still put off belongs to the old target and the old clock, so it is settled before
    // both change.
    applyDeferredPose();
    Action::startWithTarget(target);
    rewindRound();
}

void Breathing::stop() {
    applyDeferredPose();
    Action::stop();
}

void Breathing::applyPose() {
    if (target_) pose(static_cast<float>(elapsed_ / round_));
}

void Breathing::rewindRound() {
    elapsed_ = 0;
    next_ = 0;
    started_ = false;
}

void Breathing::step(float dt) {
    if (!target_) return;
    if (stepRound(dt)) return;
    const double over = elapsed_ - round_;
    // With a round of 1 s at 0.9 and a frame of 0.3, the end is posed, the clock rewound and 0.2
    // played into the new round.
    rewindRound();
    // One carried-over step at most: a round shorter than a frame repeats once per frame.
    if (over > 1e-9 && round_ > over) stepRound(static_cast<float>(over));
}

bool Breathing::stepRound(float dt) {
    elapsed_ += std::max(0.0f, dt);
    const bool done = engine::ActionInterval::reached(elapsed_, round_);
    // A round's end is always posed: the next round starts from where this one leaves the head.
    if (!done && deferPose()) return true;
    pose(done ? 1 : static_cast<float>(elapsed_ / round_));
    return !done;
}

void Breathing::pose(float t) {
    const bool final = t >= 1;
    const double now = static_cast<double>(t) * round_;
    // With halves of 1 s and t 0.75, now is 1.5: the first half is finished at its end scale, then
    // the second reads its start and runs to 0.5.
    while (next_ < 2) {
        if (!started_) {
            started_ = true;
            startX_ = target_->getScaleX();
            startY_ = target_->getScaleY();
        }
        const double start = next_ * half_;
        if (final || engine::ActionInterval::reached(now, start + half_)) {
            apply(1);
            ++next_;
            started_ = false;
            continue;
        }
        apply(static_cast<float>((now - start) / half_));
        break;
    }
}

void Breathing::apply(float t) {
    const float endY = endY_[next_];
    if (t >= 1) {
        target_->setScaleX(1);
        target_->setScaleY(endY);
        return;
    }
    target_->setScaleX(startX_ + (1 - startX_) * t);
    target_->setScaleY(startY_ + (endY - startY_) * t);
}
