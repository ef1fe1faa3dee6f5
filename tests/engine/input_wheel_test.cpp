// The mouse wheel through the whole input path (SDL event → touches → dispatcher → widgets):
// a notch scrolls a view at the pointer and nothing else happens; a slow notch moves a fixed
// step, a fast turn moves further.
#include <SDL.h>
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ScrollView.h"
#include "widgets_touch.h"

using namespace engine;
using namespace widgettest;

namespace {

struct ToDispatcher : TouchSink {
    void touchesBegan(const std::vector<TouchPoint>& p) override { dispatcher()->touchesBegan(p); }
    void touchesMoved(const std::vector<TouchPoint>& p) override { dispatcher()->touchesMoved(p); }
    void touchesEnded(const std::vector<TouchPoint>& p) override { dispatcher()->touchesEnded(p); }
    void touchesCancelled(const std::vector<TouchPoint>& p) override { dispatcher()->touchesCancelled(p); }
};

// A 320 × 480-point screen in a 640 × 960 window.
class WheelTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        input.setWindowMapping(Letterbox::fit({320, 480}, 640, 960), 640, 960);
    }
    // One notch up (+1) or down (−1) with the pointer at window pixel (px, py), `afterMs` after
    // the previous one (slowly unless told).
    void wheel(float notches, int px, int py, uint32_t afterMs = 1000) {
        clockMs += afterMs;
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.timestamp = clockMs;
        e.wheel.y = (Sint32)notches;
        e.wheel.preciseY = notches;
        e.wheel.mouseX = px;
        e.wheel.mouseY = py;
        input.handle(e);
    }
    ToDispatcher sink;
    SdlInput input{sink};
    uint32_t clockMs = 0;
};

TEST_F(WheelTest, ANotchScrollsTheViewUnderThePointerByOneStepAndStops) {
    Node* content = Node::create();
    content->setContentSize({300, 2000});
    ScrollView* view = ScrollView::create({300, 400}, content);
    view->setDirection(ScrollViewDirection::Vertical);
    view->setPosition(10, 40);  // x 10..310, y 40..440
    scene->addChild(view);
    view->setContentOffset({0, -1000});

    wheel(1, 320, 480);  // screen centre: wheel up shows what is above
    frames(120);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -1000 - SdlInput::kWheelPoints) << "no glide after a notch";
    wheel(-1, 320, 480);
    wheel(-1, 320, 480);
    frames(120);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -1000 + SdlInput::kWheelPoints);

    wheel(1, 320, 20);  // the pointer above the view (y 470 in points): not its wheel
    frames(120);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -1000 + SdlInput::kWheelPoints);
}

TEST_F(WheelTest, ANotchOverAButtonDoesNotPressIt) {
    int presses = 0;
    Node* pic = Node::create();
    pic->setContentSize({100, 100});
    auto* item = MenuItemSprite::create(pic, nullptr, nullptr, [&presses](Ref*) { ++presses; });
    Menu* menu = Menu::create({item});
    menu->setPosition(160, 240);  // the button covers y 190..290 in points
    scene->addChild(menu);
    for (float notches : {1.f, -1.f}) wheel(notches, 320, 480);
    EXPECT_EQ(presses, 0);
    tap({160, 240});
    EXPECT_EQ(presses, 1) << "the button still works";
}

TEST_F(WheelTest, AFasterTurnScrollsFurther) {
    // Notches `apart` ms apart, each moving kWheelPoints × the notches of the last 200 ms / 1 s
    // per 5 notches, at most 10 times.
    struct Case {
        uint32_t apart;
        int notches;
        float points;
    } cases[] = {
        {1000, 4, 4 * 30.f},               // slow: a step each
        {100, 4, (1 + 2 + 2 + 2) * 30.f},  // two notches in any 200 ms
        {20, 12, (55 + 10 + 10) * 30.f},   // a spin: 1, 2, … 10, then capped
        {199, 3, (1 + 2 + 2) * 30.f},      // just inside the window
        {200, 3, 3 * 30.f},                // just outside it
    };
    for (const Case& c : cases) {
        Node* content = Node::create();
        content->setContentSize({300, 20000});
        ScrollView* view = ScrollView::create({300, 400}, content);
        view->setDirection(ScrollViewDirection::Vertical);
        scene->addChild(view);
        view->setContentOffset({0, -12000});
        clockMs += 5000;  // the previous case's turns are long past
        for (int i = 0; i < c.notches; ++i) wheel(1, 320, 500, c.apart);
        frames(60);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, -12000 - c.points) << c.apart << " ms apart";
        view->removeFromParent();
    }
}

TEST_F(WheelTest, TurningBackOrPausingStartsSlowAgain) {
    Node* content = Node::create();
    content->setContentSize({300, 20000});
    ScrollView* view = ScrollView::create({300, 400}, content);
    view->setDirection(ScrollViewDirection::Vertical);
    scene->addChild(view);
    view->setContentOffset({0, -10000});
    for (int i = 0; i < 5; ++i) wheel(1, 320, 500, 20);  // 1 + 2 + 3 + 4 + 5 steps up
    frames(30);
    const float afterSpin = view->getContentOffset().y;
    EXPECT_FLOAT_EQ(afterSpin, -10000 - 15 * SdlInput::kWheelPoints);
    wheel(-1, 320, 500, 20);  // the other way at once: one step
    frames(30);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, afterSpin + SdlInput::kWheelPoints);
    wheel(-1, 320, 500, 20);
    wheel(-1, 320, 500, 400);  // after a pause: one step again
    frames(30);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, afterSpin + (1 + 2 + 1) * SdlInput::kWheelPoints);
}

}  // namespace
