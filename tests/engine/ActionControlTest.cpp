/*
 * Checks how running actions are stopped, paused and let go of, from outside and from call-backs
 * in the middle of a frame. Each test starts actions on nodes of a scene, steps the engine with
 * frames, interferes, and steps on. Most lengths are chosen so that one frame moves a node by one
 * unit, which lets a position tell how many steps were taken. A helper node at the end records the
 * pictures an animation asks for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

using namespace engine;

namespace {

class ActionControlTest : public EngineTest {};

TEST_F(ActionControlTest, StopByTagStopsOnlyTheTaggedAction) {
    Node* n = addNode();
    Action* scale = ScaleTo::create(1, 2);
    scale->setTag(7);
    n->runAction(scale);
    n->runAction(MoveTo::create(1, Vec2{60, 0}));
    EXPECT_EQ(n->getActionByTag(7), scale);
    EXPECT_EQ(n->getActionByTag(8), nullptr);
    frames(30);
    n->stopActionByTag(7);
    n->stopActionByTag(8);  // no such tag: nothing happens
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    frames(30);
    // Stopped after 30 of 60 frames, halfway from 1 to 2. The untagged move runs on to its end.
    EXPECT_NEAR(n->getScale(), 1.5f, 1e-3);
    EXPECT_EQ(n->getPositionX(), 60);
}

TEST_F(ActionControlTest, StoppingFromACallBackSkipsTheRestOfThatFrame) {
    Node* n = addNode();
    Action* move = n->runAction(MoveBy::create(1, {60, 0}));
    // Started first, so it is stepped first in each frame.
    Node* other = addNode();
    other->runAction(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { n->stopAllActions(); })}));
    (void)move;
    frames(60);
    // The move makes its 30th step before the call-back of the same frame stops it, so it ends at
    // 30 and not 29.
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
}

// An action stopped (even twice, restarted in between) by an earlier step of the same frame
// is held until the frame's walk has passed it, not stepped, and let go of when the frame ends.
TEST_F(ActionControlTest, AnActionStoppedMidFrameLivesToTheFrameEndAndThenGoes) {
    // Its use count shows whether the action still exists: one for this variable and one for the
    // copy inside the action's call-back.
    auto token = std::make_shared<int>(0);
    Node* a = addNode();
    Node* b = addNode();
    // Far longer than the test, so the action cannot finish by itself and be released for that
    // reason.
    Action* x = Spawn::create({MoveBy::create(10, {100, 0}),
                               Sequence::create({DelayTime::create(20), CallFunc::create([token] {})})});
    a->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([b, x] {
                                       b->stopAllActions();
                                       // Uses x right after it was stopped, which works only
                                       // because a stopped action is held until the frame ends.
                                       b->runAction(x);
                                       b->stopAllActions();
                                   })}));
    b->runAction(x);  // after a's, so stepped after it; the manager holds the only reference
    // Stops one frame short of the call-back, which comes at 0.5 seconds, frame 30.
    frames(29);
    const float at = b->getPositionX();
    EXPECT_GT(at, 0);
    EXPECT_EQ(token.use_count(), 2);
    frames(1);  // the frame of the call-back
    EXPECT_EQ(b->getPositionX(), at) << "a stopped action takes no step";
    EXPECT_EQ(token.use_count(), 1) << "let go of once the frame ended";
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionControlTest, RemovalWithoutCleanupPausesActionsUntilTheNodeReturns) {
    Node* holder = addNode();
    // Keeps the node alive while it is outside the tree.
    RefPtr<Node> n = Node::create();
    holder->addChild(n);
    n->runAction(MoveBy::create(0.5f, {30, 0}));
    frames(15);
    n->removeFromParentAndCleanup(false);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    // The move is still registered, merely paused, so 15 further frames after the return complete
    // it.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    scene->addChild(n);
    frames(15);
    EXPECT_EQ(n->getPositionX(), 30);
}

TEST_F(ActionControlTest, RemovalWithCleanupStopsTheSubtreeForGood) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(MoveBy::create(0.5f, {30, 0}));
    int ticks = 0;
    child->scheduleFunction([&](float) { ++ticks; }, "tick");
    frames(1);
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isFunctionScheduled("tick"));
    // Coming back does not revive what cleanup removed: the tick count and the position stay at
    // the one frame run before.
    scene->addChild(parent);
    frames(30);
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(child->getPositionX(), 1, 1e-3);
}

TEST_F(ActionControlTest, ACallBackMayRemoveItsOwnNode) {
    Node* n = addNode();
    bool after = false;
    n->runAction(Sequence::create({CallFunc::createWithSender([](Node* self) { self->removeFromParent(); }),
                                   CallFunc::create([&] { after = true; })}));
    // Both parts are without length, so the second would have run in the first frame already. The
    // node may be gone by now, so the checks look at the scene and a local flag instead.
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after);  // cleanup stopped the rest of the sequence
}

TEST_F(ActionControlTest, DirectorPauseFreezesActionsAndSchedules) {
    Node* n = addNode();
    int ticks = 0;
    n->scheduleFunction([&](float) { ++ticks; }, "tick");
    n->runAction(MoveBy::create(0.5f, {30, 0}));
    frames(15);
    Director::getInstance()->pause();
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    // The scheduled function runs once per frame, so 15 ticks show that the 30 paused frames did
    // not reach it.
    EXPECT_EQ(ticks, 15);
    Director::getInstance()->resume();
    frames(15);
    EXPECT_EQ(n->getPositionX(), 30);
    EXPECT_EQ(ticks, 30);
}

TEST_F(ActionControlTest, NodePauseAffectsOnlyThatNode) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(MoveBy::create(0.5f, {30, 0}));
    b->runAction(MoveBy::create(0.5f, {30, 0}));
    a->pause();
    frames(30);
    // Paused before its first step, so it has not moved at all and still needs the full 30 frames
    // later.
    EXPECT_EQ(a->getPositionX(), 0);
    EXPECT_EQ(b->getPositionX(), 30);
    a->resume();
    frames(30);
    EXPECT_EQ(a->getPositionX(), 30);
}

// Records the frames it is asked to show.
class FrameNode : public Node {
  public:
    void setDisplayFrameByName(const std::string& name) override {
        // The list keeps the history of requests, while the current name answers the getter below.
        shown.push_back(name);
        current = name;
    }
    // Lets the animation learn which picture to put back when it ends.
    std::string getDisplayFrameName() const override { return current; }
    std::vector<std::string> shown;
    std::string current = "idle";
};

TEST_F(ActionControlTest, AnimateShowsEachFrameForItsDelay) {
    auto* n = new FrameNode();
    scene->addChild(n);
    n->release();
    // Four entries of 0.1 seconds last 24 frames. The last argument asks for the original picture
    // to return afterwards.
    n->runAction(Animate::create({"f1", "f2", "f2", "f3"}, 0.1f, true));
    frames(5);  // still in the first 0.1 s
    EXPECT_EQ(n->shown, (std::vector<std::string>{"f1"}));
    frames(1);  // 0.1 s: the second frame
    EXPECT_EQ(n->current, "f2");
    frames(12);  // 0.3 s: the last frame
    EXPECT_EQ(n->current, "f3");
    frames(6);  // 0.4 s: done, original frame back
    // The repeated f2 appears once: the second entry lengthens its time on screen without another
    // request.
    EXPECT_EQ(n->shown, (std::vector<std::string>{"f1", "f2", "f3", "idle"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

}  // namespace
