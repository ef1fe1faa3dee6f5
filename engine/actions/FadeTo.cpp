/*
 * Fades linearly from the opacity read when a run starts to a fixed end value; FadeIn and FadeOut
 * only supply that end.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

FadeIn* FadeIn::create(float duration) {
    return makeAutoreleased<FadeIn>(duration);
}

FadeOut* FadeOut::create(float duration) {
    return makeAutoreleased<FadeOut>(duration);
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // The difference is negative when fading down: from 200 to 0, t = 0.25 gives 150.
    const float v = start_ + (static_cast<float>(end_) - start_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

}  // namespace engine
