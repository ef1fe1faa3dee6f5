#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

Animate* Animate::create(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginalFrame) {
    return makeAutoreleased<Animate>(std::move(frames), delayPerFrame, restoreOriginalFrame);
}

Animate::Animate(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginalFrame)
    : ActionInterval(static_cast<float>(frames.size()) * std::max(0.0f, delayPerFrame)),
      frames_(std::move(frames)),
      restore_(restoreOriginalFrame) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = SIZE_MAX;
    if (restore_) original_ = target->getDisplayFrameName();
}

void Animate::stop() {
    if (restore_ && target_ && !original_.empty()) target_->setDisplayFrameByName(original_);
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!target_ || frames_.empty()) return;
    // Frame i covers [i, i + 1) delays; the small bias keeps a frame from showing one step late
    // when the elapsed time lands on its start up to float rounding.
    const double pos = static_cast<double>(t) * frames_.size() + 1e-4;
    const size_t i = std::min(frames_.size() - 1, static_cast<size_t>(std::max(0.0, std::floor(pos))));
    if (i == shown_) return;
    const bool same = shown_ < frames_.size() && frames_[shown_] == frames_[i];
    shown_ = i;
    if (!same) target_->setDisplayFrameByName(frames_[i]);
}

}  // namespace engine
