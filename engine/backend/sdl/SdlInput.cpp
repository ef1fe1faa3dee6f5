/*
 * Turns SDL events into touches in points for the sink, and into text or keys for TextInput and
 * KeyDispatcher. Positions go through the window mapping, so setWindowMapping() or fitWindow()
 * must run before handle(), and again when the window's size changes. Which button and fingers are
 * down is remembered between events: a move or lift without its press is dropped, and cancelAll()
 * can end what is still held.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keys not listed come out as Key::Other, which handle() reports as not input, so a new key must
// be added here to reach the KeyDispatcher.
Key keyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Other;
    }
}

// Ctrl+V (Cmd+V on a Mac keyboard) or Shift+Insert.
bool isPaste(SDL_Keycode key, Uint16 mod) {
    if (key == SDLK_v) return (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    return key == SDLK_INSERT && (mod & KMOD_SHIFT) != 0;
}

}  // namespace

// The window's size is kept beside the mapping because SDL gives finger positions as fractions of
// the window: with a width of 800, a finger at 0.25 is at 200 before the letterbox is applied.
void SdlInput::setWindowMapping(const Letterbox& windowUnits, float windowWidth, float windowHeight) {
    map_ = windowUnits;
    winW_ = windowWidth;
    winH_ = windowHeight;
}

void SdlInput::fitWindow(Size design, float windowWidth, float windowHeight) {
    setWindowMapping(Letterbox::fit(design, windowWidth, windowHeight), windowWidth, windowHeight);
}

// Fingers are keyed by device and finger together, since two devices may use the same finger
// number. Only a press creates an id; a move or lift of an unknown finger gets -1 and is dropped,
// as happens after cancelAll() with the finger still down.
int SdlInput::fingerId(int64_t touchId, int64_t finger, bool create) {
    auto key = std::make_pair(touchId, finger);
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = nextFinger_++;
    fingers_[key] = id;
    return id;
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; those are skipped because the finger
            // events bring them too. mouseDown_ admits one press at a time, so began and ended
            // stay paired for touch 0.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                return false;
            mouseDown_ = true;
            mouseLast_ = toPoints((float)e.button.x, (float)e.button.y);
            sink_.touchesBegan({{0, mouseLast_}});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            mouseLast_ = toPoints((float)e.motion.x, (float)e.motion.y);
            sink_.touchesMoved({{0, mouseLast_}});
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return false;
            mouseDown_ = false;
            mouseLast_ = toPoints((float)e.button.x, (float)e.button.y);
            sink_.touchesEnded({{0, mouseLast_}});
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || mouseDown_) return false;
            float dy = e.wheel.preciseY, dx = e.wheel.preciseX;
            // Flipped means the system has already reversed the values; negating them makes dy > 0
            // a wheel turned up again.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
            if (dx == 0 && dy == 0) return false;
            // Wheel up shows what is above, like dragging the content down. The drag starts at
            // the pointer where the wheel turned and is cancelled rather than lifted, so it
            // neither flings a scroll view on nor presses the button it ends on.
            const float step = kWheelPoints * wheelFactor(e.wheel.timestamp, dy != 0 ? dy : dx);
            Vec2 start = toPoints((float)e.wheel.mouseX, (float)e.wheel.mouseY);
            // Points count upwards, so a wheel turned up ends below its start: one slow notch has
            // factor 1 and ends 30 points lower.
            Vec2 end = start + Vec2(dx * step, -dy * step);
            const int id = -1;  // never a mouse or finger id
            sink_.touchesBegan({{id, start}});
            sink_.touchesMoved({{id, end}});
            sink_.touchesCancelled({{id, end}});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // already seen as the mouse
            int id = fingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            Vec2 p = toPoints(e.tfinger.x * winW_, e.tfinger.y * winH_);
            if (e.type == SDL_FINGERDOWN) {
                fingerLast_[id] = p;
                sink_.touchesBegan({{id, p}});
            } else if (e.type == SDL_FINGERMOTION) {
                fingerLast_[id] = p;
                sink_.touchesMoved({{id, p}});
            } else {
                fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
                fingerLast_.erase(id);
                sink_.touchesEnded({{id, p}});
            }
            return true;
        }
        case SDL_TEXTINPUT:
            TextInput::instance().deliverText(e.text.text);
            return true;
        case SDL_KEYUP: {
            // Always delivered, so a key held before a text field opened is still let go.
            const Key k = keyOf(e.key.keysym.sym);
            if (k == Key::Other) return false;
            KeyDispatcher::instance().deliverRelease(k);
            return true;
        }
        case SDL_KEYDOWN:
            if (!TextInput::instance().isOpen()) {
                const Key k = keyOf(e.key.keysym.sym);
                if (k == Key::Other) return false;
                // Repeats are swallowed but count as handled, so a held key gives one press.
                if (!e.key.repeat) KeyDispatcher::instance().deliverPress(k);
                return true;
            }
            if (e.key.keysym.sym == SDLK_BACKSPACE) {
                TextInput::instance().deliverBackspace();
                return true;
            }
            // Escape leaves the field as Return does; the next Escape reaches the dialog.
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                e.key.keysym.sym == SDLK_ESCAPE) {
                TextInput::instance().deliverReturn();
                return true;
            }
            if (isPaste(e.key.keysym.sym, e.key.keysym.mod)) {
                if (char* text = SDL_GetClipboardText()) {
                    TextInput::instance().deliverText(text);
                    SDL_free(text);
                }
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Sums the notches of the last 200 ms, this turn included, and compares their rate with
// kWheelSlowRate. One notch alone is 1 * 1000 / 200 = 5 a second, factor 1; three in the window
// are 15 a second, factor 3; from ten on the factor stays at 10. Fractions of a notch are raised
// to 1.
float SdlInput::wheelFactor(uint32_t timestampMs, float notches) {
    // A turn the other way, or a pause, starts slow again.
    const bool sameWay = !wheelTurns_.empty() && (wheelTurns_.back().notches > 0) == (notches > 0);
    if (!sameWay) wheelTurns_.clear();
    // The first test covers a turn stamped later than this one, where the unsigned difference
    // would wrap round. A turn exactly 200 ms old is dropped too.
    wheelTurns_.erase(std::remove_if(wheelTurns_.begin(), wheelTurns_.end(),
                                     [timestampMs](const WheelTurn& t) {
                                         return timestampMs < t.at || timestampMs - t.at >= kWheelWindowMs;
                                     }),
                      wheelTurns_.end());
    wheelTurns_.push_back({timestampMs, notches});
    float turned = 0;
    for (const WheelTurn& t : wheelTurns_) turned += std::fabs(t.notches);
    const float rate = turned * 1000.0f / kWheelWindowMs;
    return std::clamp(rate / kWheelSlowRate, 1.0f, kWheelMaxFactor);
}

// The points are gathered and the state cleared before the sink is called, so a call back into
// this class finds nothing held. nextFinger_ runs on, so fingers pressed later get ids not used
// before.
void SdlInput::cancelAll() {
    std::vector<TouchPoint> points;
    if (mouseDown_) points.push_back({0, mouseLast_});
    for (auto& [id, p] : fingerLast_) points.push_back({id, p});
    mouseDown_ = false;
    fingers_.clear();
    fingerLast_.clear();
    if (!points.empty()) sink_.touchesCancelled(points);
}

}  // namespace engine
