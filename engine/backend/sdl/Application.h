#pragma once

#include "engine/base/Types.h"
#include "engine/platform/ApplicationDelegate.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;

// Hosts the game on the desktop: opens a window (or a headless surface), the audio device and the
// director, tells the delegate about launch, background and foreground, and runs the frame loop:
// input, Director::step, Director::drawScene, present, pacing to vsync or 60 Hz.
class Application {
  public:
    struct Config {
        Size designSize{320, 480};  // points
        float contentScale = 2;     // pixels per point; the window is designSize × this
        // The window's size at start, in its units (0: designSize × contentScale). The screen
        // takes its shape (Letterbox::screenFor); headless, the surface is that screen × scale.
        Size window;
        // Safe area in points, fixed (screenshots, tests); unset: the platform's (the page's
        // env(safe-area-inset-*) in a browser, none on the desktop).
        std::optional<EdgeInsets> safeArea;
        bool headless = false;   // offscreen software drawing, dummy audio, no display needed
        int64_t frames = -1;     // stop after this many frames (< 0: until closed)
        std::string screenshot;  // PNG of the last frame, written before exit
        bool fast = false;       // with `frames`: step every frame, draw only the last one
        std::string title = "Tower";
        bool fixedStep = false;  // every frame advances exactly one interval (headless always)
        // Input played back at given frames, for screenshots of a flow: a tap at a point (in
        // points), or text typed through the keyboard's text events ("\b" is Backspace, "\n"
        // Return).
        struct ScriptedInput {
            int64_t frame = 0;
            bool tap = true;
            enum class Touch { Tap, Press, Release } touch = Touch::Tap;  // a tap, or one half of a hold
            Vec2 point;
            std::string text;
        };
        std::vector<ScriptedInput> script;
        // An automated player: runs before each frame's input and step (false ends the run).
        std::function<bool(int64_t frame)> beforeFrame;
        // Whether a frame is drawn (null: as `fast` says); `afterDraw` sees each drawn frame.
        std::function<bool(int64_t frame)> drawFrame;
        std::function<void(Renderer& screen)> afterDraw;
    };

    // Runs until the window closes, SIGTERM/SIGINT, or `frames`. Returns the process exit status
    // (non-zero with a message on stderr when no display or drawing target can be opened).
    static int run(ApplicationDelegate& delegate, const Config& config);

    // Asks the running loop to end after the current frame (as closing the window does).
    static void requestQuit();
    static bool isInBackground();
    // Ends the game without saving and starts it again from the files in the writable directory
    // (the browser reloads the page). False where the platform cannot.
    static bool restartFromSavedFiles();
};

}  // namespace engine
