#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Frame animation: shows the named frames one after the other, `delayPerFrame` seconds each,
// through the node's setDisplayFrameByName. A name may repeat to hold a frame longer. With
// `restoreOriginalFrame` the node gets back the frame it showed before the run when it ends.
class Animate : public ActionInterval {
  public:
    static Animate* create(std::vector<std::string> frames, float delayPerFrame,
                           bool restoreOriginalFrame = false);
    Animate(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginalFrame);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const std::vector<std::string>& getFrames() const { return frames_; }

  private:
    std::vector<std::string> frames_;
    bool restore_;
    std::string original_;
    size_t shown_ = SIZE_MAX;
};

}  // namespace engine
