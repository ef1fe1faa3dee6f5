/*
 * Interpolates from the position read when a run starts to a fixed end.
 */
#include "engine/actions/MoveTo.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    // Assigning end_ itself keeps float rounding from leaving the node slightly off.
    target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

}  // namespace engine
