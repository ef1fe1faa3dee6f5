#pragma once

#include <cstdint>

#include <vector>

namespace engine {

// The keys the game listens to; everything else arrives as Other.
enum class Key { Other, Up, Down, Left, Right, W, S, Escape, Enter, PageUp, PageDown, Home, End };

// Receives key presses and releases. Returning true keeps the key from listeners added earlier.
class KeyListener {
  public:
    virtual ~KeyListener() = default;
    virtual bool keyPressed(Key key) = 0;
    virtual bool keyReleased(Key /*key*/) { return false; }
};

// Hands physical key events to listeners, the one added last first. The shell feeds it; while a
// text field has the keyboard, keys go to the field instead and never reach here. A held key
// repeats no presses.
class KeyDispatcher {
  public:
    static KeyDispatcher& instance();

    void addListener(KeyListener* listener);
    void removeListener(KeyListener* listener);

    // Called by the shell.
    void deliverPress(Key key);
    void deliverRelease(Key key);
    // Keys released so far (a count that only grows), for code that acts after any player input.
    uint64_t releasedCount() const { return releasedCount_; }

  private:
    template <class F>
    void deliver(F&& f);
    std::vector<KeyListener*> listeners_;
    uint64_t releasedCount_ = 0;
};

}  // namespace engine
