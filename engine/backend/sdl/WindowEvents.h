#pragma once

#include "engine/base/Types.h"

#include <functional>

struct SDL_WindowEvent;

namespace engine {

class SdlInput;

// What the desktop window's events mean for the game. Minimising or hiding the window sends the
// game to the background and restoring or showing it brings it back. Losing the keyboard focus
// does the same when `pausesWhenUnfocused` says so at that moment, and getting it back undoes
// only that. A new window size gives the screen its new shape (Letterbox::screenFor) and refits
// the letterbox through which input reaches it; `resized` passes the screen on to drawing and
// the game.
class WindowEvents {
  public:
    struct Actions {
        std::function<void()> toBackground;
        std::function<void()> toForeground;
        std::function<bool()> pausesWhenUnfocused;  // null: focus changes nothing
        // The window's new size in its event units, and the screen in points it now shows.
        std::function<void(Size screen, float windowWidth, float windowHeight)> resized;
    };

    WindowEvents(SdlInput& input, Size design, Actions actions)
        : input_(input), design_(design), actions_(std::move(actions)) {}

    // True when the window asks to close.
    bool handle(const SDL_WindowEvent& e);

    bool isPausedForFocus() const { return pausedForFocus_; }

  private:
    void background();
    void foreground();

    SdlInput& input_;
    Size design_;
    Actions actions_;
    bool hidden_ = false;
    bool pausedForFocus_ = false;
};

}  // namespace engine
