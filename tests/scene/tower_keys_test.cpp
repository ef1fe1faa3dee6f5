// The tower's page keys through the desktop keyboard backend: Page Up and Page Down move a screen
// of whole floors and rest on floor boundaries, Home and End reach the lobby and the roof, and
// nothing scrolls while an alert or a dialog holds the screen.
#include <SDL.h>

#include <cmath>

#include "engine/backend/sdl/SdlInput.h"
#include "scene/HomeScrollView.h"
#include "scene/TowerKeys.h"
#include "tests/scene/TowerSceneFixture.h"
#include "tests/support/KitHostTest.h"
#include "tests/support/NoTouches.h"
#include "uikit/TarnAlertView.h"

namespace {

class TowerKeysTest : public KitHostTest<TowerSceneTest> {
  protected:
    void SetUp() override {
        layer = layerOn(tower(12));
        host.layer = layer;
        frames(1);
    }
    void press(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        keyboard.handle(e);
        e.type = SDL_KEYUP;
        keyboard.handle(e);
    }
    float offset() const { return layer->getContentOffset().y; }
    float top() const { return -layer->getScrollView()->minContainerOffset().y; }

    NoTouches touches;
    engine::SdlInput keyboard{touches};
    GameLayer* layer = nullptr;
};

TEST_F(TowerKeysTest, PagesHomeAndEnd) {
    const float floor = 132, page = 3 * floor;  // three floors fit above the ground band
    ASSERT_GT(top(), 2 * page + floor);
    struct Step {
        SDL_Keycode key;
        float from;  // -1: wherever the previous step left it
        float expected;
    } steps[] = {
        {SDLK_PAGEUP, 0, page},    {SDLK_PAGEUP, -1, 2 * page},
        {SDLK_PAGEDOWN, -1, page}, {SDLK_PAGEUP, 100, 4 * floor},  // rests on the nearest floor boundary
        {SDLK_PAGEDOWN, 50, 0},                                    // not below the lobby
        {SDLK_END, -1, 0},                                         // set below
        {SDLK_PAGEUP, -1, 0},                                      // not above the roof
        {SDLK_HOME, -1, 0},
    };
    // The roof with the top floor on a floor boundary: the highest one below the top.
    steps[5].expected = steps[6].expected = std::floor(top() / floor) * floor;
    ASSERT_GT(top() - steps[5].expected, 0);
    ASSERT_LT(top() - steps[5].expected, floor);
    for (const Step& s : steps) {
        if (s.from >= 0) layer->setContentOffset({0, s.from}, false);
        press(s.key);
        frames(30);
        EXPECT_FLOAT_EQ(offset(), s.expected) << SDL_GetKeyName(s.key) << " from " << s.from;
    }
    // The floors in view follow the keys as they follow a drag.
    press(SDLK_END);
    frames(30);
    ASSERT_NE(layer->viewAtIndex(11), nullptr);
    EXPECT_TRUE(layer->viewAtIndex(11)->isVisible());
    EXPECT_EQ(layer->viewAtIndex(0), nullptr) << "the lobby's floor is far below the roof";
}

TEST_F(TowerKeysTest, PressesInARowAddUp) {
    press(SDLK_PAGEUP);
    press(SDLK_PAGEUP);  // before the first scroll has ended
    frames(30);
    EXPECT_FLOAT_EQ(offset(), 2 * 3 * 132.f);
}

TEST_F(TowerKeysTest, NothingScrollsUnderAnAlertAndEscapeClosesItFirst) {
    engine::RefPtr<TarnAlertView> alert(TarnAlertView::create(
        {25, 80, 427, 136}, "Not enough BUCKS. Get more BUCKS?", std::string("NO"), "YES"));
    alert->showInView(layer);
    press(SDLK_PAGEUP);
    press(SDLK_END);
    frames(30);
    EXPECT_FLOAT_EQ(offset(), 0);
    press(SDLK_ESCAPE);
    EXPECT_TRUE(alert->isDismissed());
    EXPECT_EQ(host.count, 0u);
    press(SDLK_PAGEUP);
    frames(30);
    EXPECT_FLOAT_EQ(offset(), 3 * 132.f);
}

}  // namespace
