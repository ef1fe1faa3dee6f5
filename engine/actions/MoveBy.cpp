/*
 * Each update sets the start position plus a share of the offset, so moves made by other code
 * during the run are overwritten.
 */
#include "engine/actions/MoveBy.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

MoveBy::MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

}  // namespace engine
