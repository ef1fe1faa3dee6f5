// Scroll views: dragging and its projection, taps handed to the container, limits and bounce,
// animated offsets, and clipping of what is drawn.
#include <gtest/gtest.h>

#include <memory>

#include "EngineTestFixture.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/ClipRenderer.h"
#include "engine/widgets/ScrollView.h"
#include "widgets_touch.h"

using namespace engine;
using namespace widgettest;

namespace {

struct CountingDelegate : ScrollViewDelegate {
    int calls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++calls; }
};

// A touch-enabled container that records the taps handed to it.
class TapLayer : public Layer {
  public:
    static TapLayer* create() {
        auto* l = new TapLayer();
        l->autorelease();
        return l;
    }
    int taps = 0;
    Vec2 lastTap;
    void onTouchEnded(Touch* t) override {
        ++taps;
        lastTap = t->getLocation();
    }
};

class ScrollTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content = TapLayer::create();
        content->setContentSize({600, 1000});
        content->setTouchEnabled(true);
        view = ScrollView::create({300, 400}, content);
        view->setPosition(10, 20);  // the view covers x 10..310, y 20..420 on screen
        view->setDelegate(&delegate);
        scene->addChild(view);
    }
    CountingDelegate delegate;
    TapLayer* content = nullptr;
    ScrollView* view = nullptr;
};

struct DirectionCase {
    const char* name;
    ScrollViewDirection direction;
    Vec2 expected;  // offset after a drag by (-40, -60)
};

class ScrollDirectionTest : public ScrollTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(ScrollDirectionTest, DragMovesTheContentAlongItsAxesOnceBeyondTheTapDistance) {
    view->setDirection(GetParam().direction);
    view->setBounceable(false);
    view->setContentOffset({-100, -100});
    // The first step stays within 10 points, so the content follows only the later 50 of 60.
    down({200, 300});
    move({200 - 4, 300 - 6});
    for (int i = 2; i <= 10; ++i) move({200 - 4.f * i, 300 - 6.f * i});
    EXPECT_TRUE(view->isTouchMoved());
    up({160, 240});
    const Vec2 o = view->getContentOffset();
    EXPECT_NEAR(o.x, GetParam().expected.x, 0.01);
    EXPECT_NEAR(o.y, GetParam().expected.y, 0.01);
    EXPECT_EQ(content->taps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ScrollDirectionTest,
    ::testing::Values(DirectionCase{"vertical", ScrollViewDirection::Vertical, {-100, -154}},
                      DirectionCase{"horizontal", ScrollViewDirection::Horizontal, {-136, -100}},
                      DirectionCase{"both", ScrollViewDirection::Both, {-136, -154}},
                      DirectionCase{"none", ScrollViewDirection::None, {-100, -100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollTest, ShortTouchIsATapForATouchEnabledContainerAndScrollsNothing) {
    struct Case {
        Vec2 end;
        int taps;
    };
    // Less than 10 points from the start is a tap; 10 or more is a drag.
    for (const Case c : {Case{{103, 106}, 1}, Case{{106, 107}, 1}, Case{{106, 108}, 0}, Case{{100, 110}, 0},
                         Case{{100, 140}, 0}}) {
        content->taps = 0;
        view->setContentOffset({0, -200});
        drag({100, 100}, c.end);
        EXPECT_EQ(content->taps, c.taps) << c.end.x << "," << c.end.y;
        if (c.taps) {
            EXPECT_EQ(content->lastTap, c.end);
            EXPECT_EQ(view->getContentOffset(), (Vec2{0, -200}));
        }
    }
    content->setTouchEnabled(false);
    content->taps = 0;
    tap({100, 100});
    EXPECT_EQ(content->taps, 0);
}

TEST_F(ScrollTest, TouchesOutsideTheViewOrOnAHiddenViewAreNotTaken) {
    CatchAll behind;
    tap({5, 100});    // left of the view
    tap({100, 430});  // above it
    view->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(behind.began, 3);
    EXPECT_EQ(content->taps, 0);
}

TEST_F(ScrollTest, WithoutBounceTheOffsetStaysWithinTheContent) {
    view->setBounceable(false);
    EXPECT_EQ(view->minContainerOffset(), (Vec2{-300, -600}));
    view->setContentOffset({50, -900});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -600}));
    drag({100, 100}, {100, 400}, 10);  // lifts the content 300 points
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -300}));
    frames(120);  // it glides on and stops at the limit at the latest
    EXPECT_LE(view->getContentOffset().y, 0);
    drag({100, 100}, {100, 400}, 10);  // past its end: stops there
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
    frames(120);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollTest, WithBounceAnOverscrolledDragSpringsBackAfterRelease) {
    view->setDirection(ScrollViewDirection::Vertical);
    view->setContentOffset({0, 0});  // the bottom of the content at the bottom of the view
    down({100, 100});
    for (int i = 1; i <= 10; ++i) move({100, 100 + 10.f * i});
    EXPECT_GT(view->getContentOffset().y, 50);  // pulled past the limit while held
    up({100, 200});
    frames(120);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollTest, AnimatedOffsetArrivesAfterTheBounceDurationAndReportsEachStep) {
    view->setContentOffset({0, -300}, true);
    frames(1);
    EXPECT_TRUE(view->isAnimating());
    EXPECT_GT(view->getContentOffset().y, -300);
    frames(10);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -300}));
    EXPECT_GE(delegate.calls, 9);
    // A new touch stops an animation where it is.
    view->setContentOffsetInDuration({0, 0}, 1.0f);
    frames(30);
    down({100, 100});
    const Vec2 held = view->getContentOffset();
    frames(60);
    EXPECT_EQ(view->getContentOffset(), held);
    up({100, 100});
}

TEST_F(ScrollTest, ReleasedDragGlidesOnAndStops) {
    view->setDirection(ScrollViewDirection::Vertical);
    view->setContentOffset({0, -300});
    drag({100, 100}, {100, 200}, 10);
    const float released = view->getContentOffset().y;
    frames(300);
    EXPECT_GT(view->getContentOffset().y, released);
    EXPECT_FALSE(view->isDragging());
    const float stopped = view->getContentOffset().y;
    frames(30);
    EXPECT_EQ(view->getContentOffset().y, stopped);
}

TEST_F(ScrollTest, DragHeldStillBeforeTheReleaseDoesNotGlide) {
    view->setDirection(ScrollViewDirection::Vertical);
    view->setContentOffset({0, -300});
    down({100, 100});
    for (int i = 1; i <= 10; ++i) move({100, 100 + 10.f * i});
    frames(30);  // the finger rests for half a second, then lifts
    up({100, 200});
    const float released = view->getContentOffset().y;
    frames(120);
    EXPECT_EQ(view->getContentOffset().y, released);
}

TEST(ClipRendererCut, KeepsTheMatchingPartOfFlippedAndTurnedQuads) {
    const Rect clip{0, 0, 10, 10};
    ClipRenderer::Cut cut;
    // Plain quad from x 5..15, y -5..5: the part u 0..0.5, v 0.5..1 remains.
    ASSERT_TRUE(ClipRenderer::cutQuad({{5, -5}, {15, -5}, {5, 5}, {15, 5}}, clip, cut));
    EXPECT_FLOAT_EQ(cut.u1, 0.5f);
    EXPECT_FLOAT_EQ(cut.v0, 0.5f);
    EXPECT_EQ(cut.quad.bl, (Vec2{5, 0}));
    EXPECT_EQ(cut.quad.tr, (Vec2{10, 5}));
    // Flipped in x (br left of bl): u runs leftwards, so the kept part is u 0.5..1.
    ASSERT_TRUE(ClipRenderer::cutQuad({{15, 0}, {5, 0}, {15, 10}, {5, 10}}, clip, cut));
    EXPECT_FLOAT_EQ(cut.u0, 0.5f);
    EXPECT_FLOAT_EQ(cut.u1, 1.0f);
    // Quarter turn: u runs up, v runs right.
    ASSERT_TRUE(ClipRenderer::cutQuad({{5, 5}, {5, 15}, {-5, 5}, {-5, 15}}, clip, cut));
    EXPECT_FLOAT_EQ(cut.u1, 0.5f);
    EXPECT_FLOAT_EQ(cut.v1, 0.5f);
    EXPECT_FALSE(ClipRenderer::cutQuad({{20, 20}, {30, 20}, {20, 30}, {30, 30}}, clip, cut));
}

TEST_F(ScrollTest, DrawingIsClippedToTheView) {
    std::unique_ptr<SdlRenderer> screen(SdlRenderer::createHeadless({320, 480}, 1));
    ASSERT_TRUE(screen);
    Renderer::setCurrent(screen.get());
    content->addChild(LayerColor::create({255, 0, 0, 255}, 600, 1000));
    screen->beginFrame({0, 0, 0, 255});
    Director::getInstance()->drawScene(*screen);
    EXPECT_EQ(screen->readPixel({100, 100}).r, 255);  // inside the view
    EXPECT_EQ(screen->readPixel({315, 100}).r, 0);    // right of it
    EXPECT_EQ(screen->readPixel({100, 440}).r, 0);    // above it
    EXPECT_EQ(screen->readPixel({5, 10}).r, 0);
    view->setClippingToBounds(false);
    screen->beginFrame({0, 0, 0, 255});
    Director::getInstance()->drawScene(*screen);
    EXPECT_EQ(screen->readPixel({315, 100}).r, 255);
    Renderer::setCurrent(nullptr);
}

}  // namespace
