#pragma once

#include "engine/input/Touch.h"
#include "engine/render/Letterbox.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace engine {

// Receives touches in points (the touch dispatcher in the running game; a recorder in tests).
class TouchSink {
  public:
    virtual ~TouchSink() = default;
    virtual void touchesBegan(const std::vector<TouchPoint>& points) = 0;
    virtual void touchesMoved(const std::vector<TouchPoint>& points) = 0;
    virtual void touchesEnded(const std::vector<TouchPoint>& points) = 0;
    virtual void touchesCancelled(const std::vector<TouchPoint>& points) = 0;
};

// Turns SDL mouse, finger, wheel and keyboard events into touches in points and typed text.
// While a field has the keyboard, Backspace deletes, Return (or Escape) closes it and Ctrl+V
// (Cmd+V, Shift+Insert) types the clipboard's text; other keys reach the KeyDispatcher otherwise.
// The left mouse button is touch 0; each finger gets its own id from 1. A wheel notch is a short
// drag from the pointer that ends cancelled (no fling, no press): kWheelPoints for a wheel turned
// slowly, up to kWheelMaxFactor times that the faster it turns. Window coordinates pass through
// the window's letterbox.
class SdlInput {
  public:
    static constexpr float kWheelPoints = 30;
    // Turning speed is the notches of the last kWheelWindowMs in one direction; up to
    // kWheelSlowRate notches a second each notch moves kWheelPoints, faster ones move more in
    // proportion.
    static constexpr uint32_t kWheelWindowMs = 200;
    static constexpr float kWheelSlowRate = 5;
    static constexpr float kWheelMaxFactor = 10;

    explicit SdlInput(TouchSink& sink) : sink_(sink) {}
    // `windowUnits`: how the design area sits in the window's event coordinates.
    void setWindowMapping(const Letterbox& windowUnits, float windowWidth, float windowHeight);
    const Letterbox& windowMapping() const { return map_; }
    // The design area letterboxed into a window of that size (its event coordinates).
    void fitWindow(Size design, float windowWidth, float windowHeight);
    // True when the event was input (touch or text).
    bool handle(const SDL_Event& e);
    // Ends every touch in progress as cancelled (going to the background).
    void cancelAll();
    // How many kWheelPoints a turn of `notches` at `timestampMs` moves, given the turns before.
    float wheelFactor(uint32_t timestampMs, float notches);

  private:
    Vec2 toPoints(float wx, float wy) const { return map_.toPoint(wx, wy); }
    int fingerId(int64_t touchId, int64_t fingerId, bool create);

    TouchSink& sink_;
    Letterbox map_;
    float winW_ = 0, winH_ = 0;
    bool mouseDown_ = false;
    Vec2 mouseLast_;
    std::map<std::pair<int64_t, int64_t>, int> fingers_;
    std::map<int, Vec2> fingerLast_;
    int nextFinger_ = 1;
    struct WheelTurn {
        uint32_t at;
        float notches;
    };
    std::vector<WheelTurn> wheelTurns_;  // recent turns, all in one direction
};

}  // namespace engine
