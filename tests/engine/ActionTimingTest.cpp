/*
 * Steps actions by hand and compares node properties with hand-computed values. A test starts
 * actions on a node, then calls the fixture's `frames`, which feeds the director fixed time steps,
 * so no real clock takes part and the results repeat. Most nodes start in the running scene, and
 * one is deliberately left outside it to show that time does not reach it there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineTestFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

using namespace engine;

namespace {

class ActionTimingTest : public EngineTest {};

// Every interval action run for 0.5 s in 30 frames of 1/60 s: not at its end value after 29
// frames, exactly at it (and finished) after 30.
struct TimedCase {
    const char* name;
    // Called inside the loop, so the action is made just before it is handed to its node.
    std::function<Action*()> make;
    // Compares with `==`, not a tolerance: the last frame has to set the target itself, not a sum
    // of 30 small steps that lands near it.
    std::function<bool(const Node*)> atEnd;
};

TEST_F(ActionTimingTest, IntervalActionsEndExactlyOnTheirLastFrame) {
    const TimedCase cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.5f, Vec2{40, -10});
         },
         [](const Node* n) {
             return n->getPosition() == Vec2{40, -10};
         }},
        {"MoveBy",
         [] {
             // Relative to the start set in the loop: (10, 20) + (-3, 7) = (7, 27).
             return MoveBy::create(0.5f, Vec2{-3, 7});
         },
         [](const Node* n) {
             return n->getPosition() == Vec2{7, 27};
         }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](const Node* n) { return n->getOpacity() == 0; }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 100); },
         [](const Node* n) { return n->getOpacity() == 100; }},
        {"ScaleTo per axis", [] { return ScaleTo::create(0.5f, 0.38f, 1.04f); },
         [](const Node* n) { return n->getScaleX() == 0.38f && n->getScaleY() == 1.04f; }},
        {"RotateTo", [] { return RotateTo::create(0.5f, -35.5f); },
         [](const Node* n) { return n->getRotation() == -35.5f; }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 90); },
         [](const Node* n) { return n->getRotation() == 100; }},
        {"Sequence of halves",
         [] {
             // Each half takes 15 frames and adds 5 to x, so 10 + 5 + 5 = 20. After 29 frames the
             // second half is still one frame short.
             return Sequence::create({MoveBy::create(0.25f, {5, 0}), MoveBy::create(0.25f, {5, 0})});
         },
         [](const Node* n) {
             return n->getPosition() == Vec2{20, 20};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        // A start away from zero tells relative actions from absolute ones: RotateBy 90 must end
        // at 10 + 90 = 100, not at 90.
        n->setPosition(10, 20);
        n->setRotation(10);
        n->runAction(c.make());
        // Thirty float steps of 1/60 need not add up to exactly 0.5, so both sides of the boundary
        // are checked: not done one frame early, and no 31st frame needed.
        frames(29);
        EXPECT_FALSE(c.atEnd(n));
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        frames(1);
        EXPECT_TRUE(c.atEnd(n));
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

// 60 points in 1 s means x = 60 * elapsed: 15 frames are 0.25 s, giving 15, and a further 0.5 s
// gives 45.
TEST_F(ActionTimingTest, ProgressIsProportionalToElapsedTime) {
    Node* n = addNode();
    n->runAction(MoveTo::create(1.0f, Vec2{60, 0}));
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    frames(1, 0.5f);  // one long frame
    EXPECT_NEAR(n->getPositionX(), 45, 1e-3);
    frames(1, 10.0f);  // overshoot clamps to the target
    EXPECT_EQ(n->getPositionX(), 60);
}

// The ten frames outside the scene must not count; the action then still needs its full 30 frames
// after the node is added.
TEST_F(ActionTimingTest, ActionOnlyAdvancesInRunningScene) {
    Node* outside = Node::create();
    outside->runAction(MoveTo::create(0.5f, Vec2{30, 0}));
    frames(10);
    EXPECT_EQ(outside->getPositionX(), 0);
    scene->addChild(outside);
    frames(30);
    EXPECT_EQ(outside->getPositionX(), 30);
}

// From 350 to 10 the short way is +20, so halfway is 360, not wrapped to 0. The long way would be
// at 180 by then.
TEST_F(ActionTimingTest, RotateToTakesTheShortWayRound) {
    Node* n = addNode();
    n->setRotation(350);
    n->runAction(RotateTo::create(0.5f, 10));
    frames(15);
    EXPECT_NEAR(n->getRotation(), 360, 1e-3);
}

TEST_F(ActionTimingTest, ZeroDurationActionsFinishOnTheirFirstFrame) {
    Node* n = addNode();
    n->runAction(MoveTo::create(0, Vec2{5, 5}));
    // The empty delay must not cost a frame of its own: the sequence has to reach Hide within the
    // same step.
    n->runAction(Sequence::create({DelayTime::create(0), Hide::create()}));
    frames(1);
    EXPECT_EQ(n->getPosition(), (Vec2{5, 5}));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

}  // namespace
