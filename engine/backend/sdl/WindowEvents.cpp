/*
 * Turns SDL window events into calls that send the game to the background, bring it back or
 * reshape its screen. Two flags tell apart a window that is hidden and a game paused only by lost
 * focus, so each kind of return undoes the right thing.
 */
#include "engine/backend/sdl/WindowEvents.h"

#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

namespace engine {

void WindowEvents::background() {
    if (actions_.toBackground) actions_.toBackground();
}

void WindowEvents::foreground() {
    if (actions_.toForeground) actions_.toForeground();
}

bool WindowEvents::handle(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            background();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            hidden_ = false;
            pausedForFocus_ = false;
            foreground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A window already hidden has sent the game to the background, so losing focus
            // afterwards adds nothing.
            if (!hidden_ && !pausedForFocus_ && actions_.pausesWhenUnfocused &&
                actions_.pausesWhenUnfocused()) {
                pausedForFocus_ = true;
                background();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (pausedForFocus_) {
                pausedForFocus_ = false;
                // If the window was hidden after losing focus, the game waits for it to be shown
                // or restored.
                if (!hidden_) foreground();
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const float w = static_cast<float>(e.data1), h = static_cast<float>(e.data2);
            const Size screen = Letterbox::screenFor(design_, w, h);
            input_.fitWindow(screen, w, h);
            if (actions_.resized) actions_.resized(screen, w, h);
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            return true;
        default:
            break;
    }
    return false;
}

}  // namespace engine
