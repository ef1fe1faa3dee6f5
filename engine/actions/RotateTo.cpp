/*
 * Picks the shorter turn when a run starts, then interpolates along it.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

RotateTo::RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod keeps the value inside one full turn, and one correction brings it within half a turn:
    // from 350 to 10, -340 becomes 20.
    float diff = std::fmod(end_ - start_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // That run ends at 370, since end_ itself is 340 degrees away from start_.
    const bool direct = std::fabs(end_ - start_) <= 180;
    target_->setRotation(t >= 1 && direct ? end_ : start_ + diff_ * t);
}

}  // namespace engine
