/*
 * Reads both scales from the node when a run starts and interpolates each axis on its own; the
 * uniform create passes one value for both.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return makeAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // The last update assigns the end values themselves, so rounding in the interpolation cannot
    // leave the node slightly off.
    if (t >= 1) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

}  // namespace engine
