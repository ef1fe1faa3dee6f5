#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace engine {
class LabelTTF;
class LayerColor;
}  // namespace engine

// The notice at the top of the tower while saves fail: why, and where the game tried to save. It
// does not take taps; play goes on, and it goes away with the first save that succeeds.
class SaveNotice : public engine::Node {
  public:
    static SaveNotice* create(engine::Size window, float scale);

    // The player-visible text for a failed save.
    static std::string text(const std::string& reason, const std::string& folder);

    // Shows the notice for `reason` ("" hides it).
    void show(const std::string& reason, const std::string& folder);
    bool isShown() const { return isVisible(); }
    const std::string& message() const;

  private:
    SaveNotice() = default;
    bool build(engine::Size window, float scale);
    engine::LayerColor* box_ = nullptr;
    engine::LabelTTF* label_ = nullptr;
    std::string reason_;
    float scale_ = 1;
};
