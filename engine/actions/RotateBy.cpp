/*
 * Sets the rotation to the starting angle plus a share of the turn, without wrapping: from 300
 * degrees, a turn of 120 ends at 420.
 */
#include "engine/actions/RotateBy.h"

#include "engine/nodes/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

RotateBy::RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace engine
