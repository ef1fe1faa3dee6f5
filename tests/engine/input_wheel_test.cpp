// The mouse wheel through the whole input path (SDL event → touches → dispatcher → widgets):
// a notch scrolls a view by a fixed step at the pointer and nothing else happens.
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
    // One notch up (+1) or down (−1) with the pointer at window pixel (px, py).
    void wheel(float notches, int px, int py) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = (Sint32)notches;
        e.wheel.preciseY = notches;
        e.wheel.mouseX = px;
        e.wheel.mouseY = py;
        input.handle(e);
    }
    ToDispatcher sink;
    SdlInput input{sink};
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

}  // namespace
