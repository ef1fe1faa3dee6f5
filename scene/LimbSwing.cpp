/*
 * Swings a set of limbs from one progress value. update either poses the limbs at once or, when
 * drawing is deferred, keeps the progress for applyPose. pose then walks through the quarters,
 * with beginQuarter reading the start angles and apply setting the rotations.
 */
#include "scene/LimbSwing.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace {
// The quarters' total, summed in double precision like the quarters' starts.
float totalOf(float quarter) {
    double at = 0;
    for (int i = 0; i < LimbSwing::kQuarters; ++i) at += quarter;
    return static_cast<float>(at);
}
}  // namespace

LimbSwing* LimbSwing::create(float quarter, std::vector<Limb> limbs) {
    return engine::makeAutoreleased<LimbSwing>(quarter, std::move(limbs));
}

LimbSwing::LimbSwing(float quarter, std::vector<Limb> limbs)
    : ActionInterval(totalOf(quarter)), quarter_(quarter), limbs_(std::move(limbs)), turns_(limbs_.size()) {
    double at = 0;
    for (int i = 0; i < kQuarters; ++i) {
        starts_[i] = at;
        at += quarter_;
    }
}

void LimbSwing::startWithTarget(engine::Node* target) {
    // A kept pose continues from next_ and started_, so it has to be applied before they are
    // reset.
    applyDeferredPose();
    ActionInterval::startWithTarget(target);
    next_ = 0;
    started_ = false;
}

void LimbSwing::beginQuarter() {
    started_ = true;
    for (size_t i = 0; i < limbs_.size(); ++i) {
        Turn& turn = turns_[i];
        turn.start = limbs_[i].node->getRotation();
        turn.end = limbs_[i].angles[next_];
        // Brings the turn into -180 to 180. From 350 to 10 the difference is -340, which becomes
        // 20, so the limb goes forward through 360.
        float diff = std::fmod(turn.end - turn.start, 360.0f);
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        turn.diff = diff;
        turn.direct = std::fabs(turn.end - turn.start) <= 180;
    }
}

void LimbSwing::apply(float f) {
    for (size_t i = 0; i < limbs_.size(); ++i) {
        const Turn& turn = turns_[i];
        // A direct turn lands on the exact target, free of rounding. One that wrapped keeps its
        // running value, 370 rather than 10 in the case of 350 to 10, which is the same direction.
        limbs_[i].node->setRotation(f >= 1 && turn.direct ? turn.end : turn.start + turn.diff * f);
    }
}

void LimbSwing::stop() {
    applyDeferredPose();  // the limbs stand where the last step left them
    ActionInterval::stop();
}

void LimbSwing::update(float t) {
    if (!target_) return;
    if (deferPose()) {
        dueT_ = t;
        return;
    }
    pose(t);
}

void LimbSwing::applyPose() {
    if (target_) pose(dueT_);
}

void LimbSwing::pose(float t) {
    const bool final = t >= 1;
    const double now = static_cast<double>(t) * duration_;
    // A long frame may finish several quarters: each ends on its angle before the next starts.
    while (next_ < kQuarters) {
        if (!started_) beginQuarter();
        const double start = starts_[next_];
        // With quarters of 0.1 s and a frame at 0.25 s, two quarters are finished and the third is
        // set halfway. At full progress the remaining quarters are finished whatever the rounding
        // of the times.
        if (final || reached(now, start + quarter_)) {
            apply(1);
            ++next_;
            started_ = false;
            continue;
        }
        apply(static_cast<float>((now - start) / quarter_));
        return;
    }
}
