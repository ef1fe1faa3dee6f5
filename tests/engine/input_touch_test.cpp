// Window events become touches in points: content scale, letterbox bars, wheel drags, fingers.
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Letterbox;
using engine::SdlInput;
using engine::TouchPoint;
using engine::Vec2;

namespace {

struct Recorder : engine::TouchSink {
    struct Ev {
        char phase;
        int id;
        Vec2 p;
    };
    std::vector<Ev> events;
    // One entry per point, so a call that carries two points leaves two events of the same phase.
    void add(char ph, const std::vector<TouchPoint>& pts) {
        for (auto& t : pts) events.push_back({ph, t.id, t.location});
    }
    void touchesBegan(const std::vector<TouchPoint>& p) override { add('b', p); }
    void touchesMoved(const std::vector<TouchPoint>& p) override { add('m', p); }
    void touchesEnded(const std::vector<TouchPoint>& p) override { add('e', p); }
    void touchesCancelled(const std::vector<TouchPoint>& p) override { add('c', p); }
};

// which stays 0 for an ordinary mouse; SDL_TOUCH_MOUSEID marks a click that SDL made out of a
// finger.
SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from its top left, 0 to 1, unlike the mouse's
// pixels. Device 7 is arbitrary; it just has to differ from SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float nx, float ny, SDL_TouchID dev = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = dev;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

}  // namespace

// The window's y runs down, while points run up from the bottom. At scale 2 pixel (100, 100) is
// (50, 480 - 50) = (50, 430). An 800 x 960 window still has scale 2, leaving (800 - 640) / 2 = 80
// pixels on each side: (180 - 80) / 2 = 50. At 640 x 1200 the bars are 120 high, so pixel 1080 is
// (1080 - 120) / 2 = 480 points down, which is y 0.
TEST(TouchConversion, MousePixelsToPointsAtScaleAndLetterbox) {
    struct Case {
        const char* what;
        float winW, winH;
        int px, py;
        Vec2 expected;
    } cases[] = {
        {"scale 2", 640, 960, 100, 100, {50, 430}},
        {"scale 1", 320, 480, 100, 100, {100, 380}},
        {"bars left and right", 800, 960, 180, 0, {50, 480}},
        {"bars top and bottom", 640, 1200, 0, 1080, {0, 0}},
    };
    for (const Case& c : cases) {
        Recorder rec;
        SdlInput in(rec);
        in.setWindowMapping(Letterbox::fit({320, 480}, c.winW, c.winH), c.winW, c.winH);
        EXPECT_TRUE(in.handle(button(SDL_MOUSEBUTTONDOWN, c.px, c.py)));
        ASSERT_EQ(rec.events.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(rec.events[0].p.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(rec.events[0].p.y, c.expected.y) << c.what;
    }
}

TEST(TouchConversion, PressDragReleaseIsOneTouch) {
    Recorder rec;
    SdlInput in(rec);
    in.setWindowMapping(Letterbox::fit({320, 480}, 640, 960), 640, 960);
    EXPECT_FALSE(in.handle(motion(10, 10))) << "hovering is no touch";
    in.handle(button(SDL_MOUSEBUTTONDOWN, 0, 0));
    in.handle(button(SDL_MOUSEBUTTONDOWN, 0, 0));  // a repeated press does not start another
    in.handle(motion(20, 40));
    in.handle(button(SDL_MOUSEBUTTONUP, 20, 40));
    // The touch is over after the first release, so a second one is reported as not taken.
    EXPECT_FALSE(in.handle(button(SDL_MOUSEBUTTONUP, 20, 40)));
    EXPECT_FALSE(in.handle(button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)))
        << "mouse made from a finger";
    ASSERT_EQ(rec.events.size(), 3u);
    EXPECT_EQ(std::string() + rec.events[0].phase + rec.events[1].phase + rec.events[2].phase, "bme");
    // Pixel (20, 40) at scale 2 is 10 points across and 20 down: (10, 480 - 20).
    EXPECT_EQ(rec.events[2].p, Vec2(10, 460));
}

TEST(TouchConversion, FingersGetTheirOwnIds) {
    Recorder rec;
    SdlInput in(rec);
    in.setWindowMapping(Letterbox::fit({320, 480}, 640, 960), 640, 960);
    in.handle(finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
    in.handle(finger(SDL_FINGERDOWN, 12, 0.0f, 1.0f));
    in.handle(finger(SDL_FINGERMOTION, 11, 0.25f, 0.5f));
    EXPECT_FALSE(in.handle(finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f))) << "unknown finger";
    EXPECT_FALSE(in.handle(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)))
        << "finger made from the mouse";
    in.handle(finger(SDL_FINGERUP, 11, 0.25f, 0.5f));
    ASSERT_EQ(rec.events.size(), 4u);
    // Half of 640 is pixel 320, which is point 160 at scale 2; (0, 1) is the bottom left corner,
    // the origin in points.
    EXPECT_EQ(rec.events[0].p, Vec2(160, 240));
    EXPECT_EQ(rec.events[1].p, Vec2(0, 0));
    EXPECT_NE(rec.events[0].id, rec.events[1].id);
    EXPECT_NE(rec.events[0].id, 0) << "0 is the mouse";
    // Finger 11 keeps its id from press to release, although finger 12 came down in between.
    EXPECT_EQ(rec.events[3].id, rec.events[0].id);
    EXPECT_EQ(rec.events[3].p, Vec2(80, 240));

    // Finger 11 was lifted, so one cancel is left to send, under the id finger 12 got when it came
    // down.
    in.cancelAll();  // finger 12 is still down
    ASSERT_EQ(rec.events.size(), 5u);
    EXPECT_EQ(rec.events[4].phase, 'c');
    EXPECT_EQ(rec.events[4].id, rec.events[1].id);
}

TEST(TouchConversion, WheelScrollsLikeADrag) {
    Recorder rec;
    SdlInput in(rec);
    in.setWindowMapping(Letterbox::fit({320, 480}, 640, 960), 640, 960);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.preciseY = 1;
    EXPECT_TRUE(in.handle(e));
    ASSERT_EQ(rec.events.size(), 3u);
    EXPECT_EQ(rec.events[0].phase, 'b');
    EXPECT_EQ(rec.events[2].phase, 'c') << "cancelled, not lifted: no fling and no press";
    // The event sets no pointer position, so the test compares the distance between the first and
    // last touch rather than places.
    Vec2 moved = rec.events[2].p - rec.events[0].p;
    EXPECT_FLOAT_EQ(moved.y, -SdlInput::kWheelPoints) << "wheel up drags the content down";
    EXPECT_GE(moved.length(), 10) << "long enough not to be a tap";
}
