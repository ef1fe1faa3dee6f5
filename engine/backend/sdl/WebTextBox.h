#pragma once

#include <string>

#include "engine/render/Letterbox.h"

namespace engine {

// In the browser, a field that has the keyboard is edited in a real text box of the page laid over
// it: only an element of the page brings up a phone's on-screen keyboard and lets an input method
// compose, which the canvas cannot. Each frame the box follows the field (shown, moved, hidden);
// the page hands its text back as it changes (engine_text_box_changed) and Enter or Escape in it
// leave the field as they do on the desktop (engine_text_box_return). Does nothing elsewhere.
class WebTextBox {
  public:
    // `windowUnits`: how the screen sits in the window (the page's CSS pixels).
    static void update(const Letterbox& windowUnits);

    // The page's text box now holds `utf8`: the focused field becomes that, as typing and deleting
    // would make it (its length limit applies). Returns the field's text afterwards.
    static std::string apply(const std::string& utf8);
};

}  // namespace engine
