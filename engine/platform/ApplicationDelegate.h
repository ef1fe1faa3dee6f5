#pragma once

namespace engine {

// What the game implements to be told about its life: launch, going to the background (minimised,
// hidden, or about to quit: save now) and coming back.
class ApplicationDelegate {
  public:
    virtual ~ApplicationDelegate() = default;
    // Runs once the window, director and audio exist; return false to quit at once.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Asked when the desktop window loses the keyboard focus: true sends the game to the
    // background as minimising does, until the focus comes back.
    virtual bool pausesWhenUnfocused() { return false; }
    // The screen changed its size in points or its safe area (a resized window, a turned phone);
    // the director has the new values.
    virtual void applicationScreenChanged() {}
};

}  // namespace engine
