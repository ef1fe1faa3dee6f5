// The desktop window's events: a new size refits the letterbox that input passes through;
// minimising, restoring and the keyboard focus send the game to the background and back.
#include "engine/backend/sdl/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"

using engine::Letterbox;
using engine::SdlInput;
using engine::Size;
using engine::TouchPoint;
using engine::Vec2;
using engine::WindowEvents;

namespace {

struct LastTouch : engine::TouchSink {
    std::vector<Vec2> began;
    // at(0) throws on an empty list, so a began without points fails the test instead of reading
    // past the end.
    void touchesBegan(const std::vector<TouchPoint>& p) override { began.push_back(p.at(0).location); }
    void touchesMoved(const std::vector<TouchPoint>&) override {}
    void touchesEnded(const std::vector<TouchPoint>&) override {}
    void touchesCancelled(const std::vector<TouchPoint>&) override {}
};

SDL_WindowEvent windowEvent(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_WindowEvent e{};
    e.type = SDL_WINDOWEVENT;
    e.event = event;
    e.data1 = data1;
    e.data2 = data2;
    return e;
}

// The background state as the shell keeps it: each change is told once.
struct Life {
    bool background = false;
    std::string told;
    // The callbacks hold this and the pauses pointer, so both must outlive their use by
    // WindowEvents. The pointer lets a test flip the setting later; a copied bool would freeze it
    // at construction.
    WindowEvents::Actions actions(bool* pauses) {
        return {[this] {
                    if (!background) told += "B";
                    background = true;
                },
                [this] {
                    if (background) told += "F";
                    background = false;
                },
                [pauses] { return *pauses; }, nullptr};
    }
};

// The height is 320 * h / w with the fraction dropped, kept between the design's 480 and 746,
// which is 320 * 21 / 9 cut down. So 1080 x 1920 gives 568.9, hence 568; 900 x 2600 would give 924
// and stops at 746; 1920 x 1080 would give 180 and stays at 480.
TEST(ScreenShape, PortraitShapesGrowTheScreenUpToNineByTwentyOne) {
    struct Case {
        const char* what;
        float w, h;
        float height;  // of the screen in points; the width stays 320
    } cases[] = {
        {"2:3, the design", 640, 960, 480},
        {"9:16", 1080, 1920, 568},
        {"9:19.5", 1080, 2340, 693},
        {"9:21", 1080, 2520, 746},
        {"9:21 of odd pixels", 1079, 2517, 746},
        {"taller than 9:21 stops there", 900, 2600, 746},
        {"landscape keeps the design", 1920, 1080, 480},
        {"square keeps the design", 800, 800, 480},
        {"no window yet", 0, 0, 480},
    };
    for (const Case& c : cases) {
        const Size screen = Letterbox::screenFor({320, 480}, c.w, c.h);
        EXPECT_FLOAT_EQ(screen.width, 320) << c.what;
        EXPECT_FLOAT_EQ(screen.height, c.height) << c.what;
    }
}

// At 1000 x 960 the scale is 2 and the bars are 180 wide, so x 100 is (100 - 180) / 2 = -40: a
// click in a bar keeps coordinates outside the screen and is not clamped. At 640 x 1200 the screen
// becomes 600 points high, and pixel 1080 is 600 - 540 = 60. At 640 x 1600 it stops at 746 points,
// leaving bars of (1600 - 1492) / 2 = 54 pixels.
TEST(WindowEvents, ResizingKeepsClicksOnTheSamePointsOfTheLetterboxedScreen) {
    LastTouch sink;
    SdlInput input(sink);
    bool pauses = false;
    Life life;
    WindowEvents events(input, {320, 480}, life.actions(&pauses));
    struct Case {
        const char* what;
        int w, h;       // the new window size
        int px, py;     // a click, in window coordinates
        Vec2 expected;  // in points
    } cases[] = {
        {"twice the design", 640, 960, 320, 480, {160, 240}},
        {"wider: bars left and right", 1000, 960, 500, 480, {160, 240}},
        {"wider: the screen's top-left corner", 1000, 960, 180, 0, {0, 480}},
        {"wider: in the left bar", 1000, 960, 100, 480, {-40, 240}},
        {"taller: the screen grows, no bars", 640, 1200, 320, 1080, {160, 60}},
        {"taller than 9:21: bars top and bottom", 640, 1600, 320, 54, {160, 746}},
        {"a phone, 390 x 844", 390, 844, 195, 422, {160, 346}},
        {"four times", 1280, 1920, 4, 4, {1, 479}},
        {"smaller than the design", 160, 240, 80, 120, {160, 240}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(events.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, c.w, c.h)));
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        down.button.x = c.px;
        down.button.y = c.py;
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        input.handle(down);
        // The release ends the touch; without it SdlInput would take the next row's press as a
        // repeat and report no began.
        input.handle(up);
        ASSERT_FALSE(sink.began.empty());
        EXPECT_FLOAT_EQ(sink.began.back().x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(sink.began.back().y, c.expected.y) << c.what;
    }
    EXPECT_EQ(life.told, "") << "resizing is no trip to the background";
}

// Lost focus and a minimised window are separate reasons to stay away, and the game returns when
// neither holds. In the fourth row the focus comes back but the window is still minimised, so B
// stands alone; in the fifth the focus reason ends first and RESTORED brings the F.
TEST(WindowEvents, FocusPausesOnlyWhenAskedAndMinimisingAlways) {
    struct Case {
        const char* what;
        bool pauses;
        std::vector<Uint8> events;
        std::string told;
    } cases[] = {
        {"focus away and back", true, {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, "BF"},
        {"focus ignored", false, {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, ""},
        {"minimise and restore", false, {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, "BF"},
        {"focus back while still minimised",
         true,
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         "B"},
        {"unfocused, then minimised: focus alone does not bring it back",
         true,
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED,
          SDL_WINDOWEVENT_RESTORED},
         "BF"},
        {"hidden and shown", true, {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, "BF"},
    };
    for (const Case& c : cases) {
        // Fresh objects for each row, because WindowEvents remembers why the game is away and
        // would carry that into the next row.
        LastTouch sink;
        SdlInput input(sink);
        bool pauses = c.pauses;
        Life life;
        WindowEvents events(input, {320, 480}, life.actions(&pauses));
        for (Uint8 e : c.events) EXPECT_FALSE(events.handle(windowEvent(e)));
        EXPECT_EQ(life.told, c.told) << c.what;
    }
}

TEST(WindowEvents, TheSettingIsAskedWhenTheFocusGoesAndClosingIsAQuit) {
    LastTouch sink;
    SdlInput input(sink);
    bool pauses = false;
    Life life;
    WindowEvents events(input, {320, 480}, life.actions(&pauses));
    // While pauses is false neither focus event tells anything, so the BF checked at the end comes
    // from the second round alone.
    events.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    pauses = true;  // switched on while the game runs
    events.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(events.isPausedForFocus());
    pauses = false;  // and off again while away: the return still resumes
    events.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(life.told, "BF");
    // True means the window was asked to close; the resize, focus and minimise events checked
    // above return false.
    EXPECT_TRUE(events.handle(windowEvent(SDL_WINDOWEVENT_CLOSE)));
}

}  // namespace
