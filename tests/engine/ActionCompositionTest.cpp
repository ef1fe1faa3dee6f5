/*
 * Checks how actions behave when they are combined: in sequence, side by side, repeated, or reset
 * and run again. Each test puts actions on nodes, steps the engine a fixed number of frames and
 * compares positions or a log with exact expectations. The log entries carry the frame in which a
 * call-back ran, so a part that ends one frame late shows up. Sixty frames make one second, so a
 * length of 0.25 is 15 frames. The fixture's frame counter stays right only if tests step through
 * its own helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

using namespace engine;

namespace {

class ActionCompositionTest : public EngineTest {
  protected:
    // Appends "<label>@<frame>" when it runs.
    CallFunc* mark(const std::string& label) {
        // The label is copied, but the frame is read when the call-back runs. The lambda also
        // holds the fixture's pointer, so it must not run after the test has ended.
        return CallFunc::create([this, label] { log.push_back(label + "@" + std::to_string(frame)); });
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the step, so that a call-back in the first step logs frame 1 and
            // not 0.
            ++frame;
            frames(1);
        }
    }
    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(ActionCompositionTest, SequenceRunsPartsInTurnAndCallsBackOnTheFrameAPartEnds) {
    Node* n = addNode();
    // The parts without length take no frame of their own. "start" runs in frame 1 together with
    // the first step of the move, the move ends in frame 15, and the delay ends in frame 30, where
    // both "a" and "b" follow at once.
    n->runAction(Sequence::create({mark("start"), MoveBy::create(0.25f, {10, 0}), mark("half"),
                                   Show::create(), DelayTime::create(0.25f), mark("a"), mark("b")}));
    run(14);
    EXPECT_LT(n->getPositionX(), 10);
    run(16);
    EXPECT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "half@15", "a@30", "b@30"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositionTest, SpawnRunsPartsTogetherForTheLongestOne) {
    Node* n = addNode();
    // The longest part is the scaling with 0.5 seconds, so "end" waits for frame 30 although the
    // fade is done at 15 and the inner sequence at 6.
    n->runAction(Sequence::create({Spawn::create({FadeIn::create(0.25f), ScaleTo::create(0.5f, 2),
                                                  Sequence::create({DelayTime::create(0.1f), mark("in")})}),
                                   mark("end")}));
    n->setOpacity(0);
    run(15);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_LT(n->getScale(), 2);
    run(15);
    EXPECT_EQ(n->getScale(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"in@6", "end@30"}));
}

TEST_F(ActionCompositionTest, CallBacksOfDifferentNodesRunInTheOrderTheirActionsStarted) {
    Node* a = addNode();
    Node* b = addNode();
    b->runAction(Sequence::create({DelayTime::create(0.1f), mark("b1")}));
    a->runAction(Sequence::create({DelayTime::create(0.1f), mark("a1")}));
    b->runAction(Sequence::create({DelayTime::create(0.1f), mark("b2")}));
    run(6);
    // The order goes by node first: b was given an action before a, so both of b's call-backs
    // precede a1, even though b2 was started last.
    EXPECT_EQ(log, (std::vector<std::string>{"b1@6", "b2@6", "a1@6"}));
}

// A node paused and resumed (a floor scrolled away and back) steps in its old place again, and
// a node paused from an earlier node's call-back skips the rest of that frame.
TEST_F(ActionCompositionTest, APausedNodeResumesInItsPlaceInTheOrder) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    for (auto [node, name] : {std::pair{a, "a"}, std::pair{b, "b"}, std::pair{c, "c"}})
        node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), mark(name)})));
    // Paused before its first step, so b has made no progress when it is resumed after frame 6,
    // and its first mark comes at 12.
    b->pause();
    run(6);
    b->resume();
    run(6);
    // This action starts after frame 12 and fires in frame 18, before c's turn. That is why c@18
    // is absent while b@18 is still logged.
    a->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([c] { c->pause(); })}));
    run(6);
    EXPECT_EQ(log, (std::vector<std::string>{"a@6", "c@6", "a@12", "b@12", "c@12", "a@18", "b@18"}));
}

class Receiver : public Ref {
  public:
    void onDone(Ref* obj) {
        // Stored as a bare pointer for comparison; the list does not keep the object alive.
        got.push_back(obj);
        tags.push_back(static_cast<Node*>(obj)->getTag());  // the object must still be alive here
    }
    std::vector<Ref*> got;
    std::vector<int> tags;
};

TEST_F(ActionCompositionTest, CallBackWithObjectKeepsTheObjectAliveUntilItRuns) {
    Receiver receiver;
    Node* n = addNode();
    Node* payload = Node::create();  // only the autorelease pool owns it
    payload->setTag(77);
    n->runAction(
        Sequence::create({DelayTime::create(0.2f), CallFunc::create(&receiver, &Receiver::onDone, payload)}));
    n->runAction(CallFunc::createWithSender(&receiver, &Receiver::onDone));
    run(12);  // the pool was drained many times in between
    // The sender form has no delay and runs in the first frame, so it fills entry 0. The delayed
    // one follows in frame 12 and fills entry 1.
    ASSERT_EQ(receiver.got.size(), 2u);
    EXPECT_EQ(receiver.got[0], n);  // the sender form gets the running node
    EXPECT_EQ(receiver.tags[1], 77);
}

TEST_F(ActionCompositionTest, RepeatForeverRepeatsWithoutDriftUntilStopped) {
    Node* n = addNode();
    int count = 0;
    // 7 frames per round does not divide the frame time evenly.
    Action* rep = n->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(7 * kFrame), CallFunc::create([&] { ++count; })})));
    // Ten rounds of 7 frames. If the time left over at the end of a round were lost, the tenth
    // round would end late and the count would be 9.
    run(70);
    EXPECT_EQ(count, 10);
    n->stopAction(rep);
    run(70);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositionTest, RepeatForeverOfARotationKeepsTurning) {
    Node* n = addNode();
    n->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    run(75);
    // 75 frames are 1.25 seconds, or two and a half turns of 90 degrees.
    EXPECT_NEAR(n->getRotation(), 225, 1e-2);
}

TEST_F(ActionCompositionTest, ResetStopsARunningActionAndRewindsIt) {
    Node* n = addNode();
    // Held by a RefPtr because the test uses the action again after the node has let go of it.
    RefPtr<Action> cached = Sequence::create({MoveBy::create(0.5f, {30, 0}), mark("done")});
    n->runAction(cached);
    run(15);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    cached->reset();
    EXPECT_FALSE(cached->isRunning());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    run(5);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    // Rerun: from where the node is now, the full length again.
    n->runAction(cached);
    run(29);
    EXPECT_TRUE(log.empty());
    run(1);
    EXPECT_NEAR(n->getPositionX(), 45, 1e-3);
    // The 15 and 5 frames before the rerun plus a full 30 make 50. The position is 15 from the
    // first try plus the whole 30.
    EXPECT_EQ(log, (std::vector<std::string>{"done@50"}));
}

TEST_F(ActionCompositionTest, RunningARunningActionOnAnotherNodeMovesIt) {
    Node* a = addNode();
    Node* b = addNode();
    RefPtr<Action> move = MoveBy::create(0.5f, {30, 0});
    a->runAction(move);
    run(10);
    b->runAction(move);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    run(30);
    // The first node keeps the third it had covered, 10 of 30 in 10 of 30 frames. The second
    // starts afresh and gets the full distance.
    EXPECT_NEAR(a->getPositionX(), 10, 1e-3);
    EXPECT_EQ(b->getPositionX(), 30);
}

// The walking pattern: a cached step sequence whose last part hands out the same sequence again
// (reset, then run) from inside its own call-back.
class Walker : public Node {
  public:
    void step(Ref*) {
        ++steps;
        // The fourth call ends the walk by not starting the sequence again, which leaves four
        // moves in all.
        if (steps >= 4) return;
        stepAction->reset();
        runAction(stepAction);
    }
    RefPtr<Action> stepAction;
    int steps = 0;
};

TEST_F(ActionCompositionTest, ACachedSequenceCanRestartItselfFromItsOwnCallBack) {
    auto* w = new Walker();
    scene->addChild(w);
    // Gives up the reference that new created; from here the scene keeps the node alive.
    w->release();
    w->stepAction =
        Sequence::create({MoveBy::create(0.25f, {10, 0}), CallFunc::create(w, &Walker::step, nullptr)});
    w->runAction(w->stepAction);
    run(15);
    EXPECT_EQ(w->steps, 1);
    // The first leg has ended in this frame, yet one action is running, because the call-back has
    // already started the next leg.
    EXPECT_EQ(w->getNumberOfRunningActions(), 1u);
    run(45);
    EXPECT_EQ(w->steps, 4);
    EXPECT_NEAR(w->getPositionX(), 40, 1e-3);
    EXPECT_EQ(w->getNumberOfRunningActions(), 0u);
    w->stepAction = nullptr;  // break the node -> action -> node cycle
}

// A delay that draws a new length whenever it is reset for reuse.
class RedrawnDelay : public DelayTime {
  public:
    // The base class is initialised first, so lengths[0] is read before the list is moved into the
    // member. The list must not be empty.
    explicit RedrawnDelay(std::vector<float> lengths) : DelayTime(lengths[0]), lengths_(std::move(lengths)) {}

  protected:
    // Steps on before reading, since the constructor already used entry 0: the first reset gives
    // entry 1, and after the last entry it starts over.
    void onReset() override { setDuration(lengths_[++drawn_ % lengths_.size()]); }

  private:
    std::vector<float> lengths_;
    size_t drawn_ = 0;
};

TEST_F(ActionCompositionTest, ResetReachesThePartsOfAComposite) {
    Node* n = addNode();
    RefPtr<RedrawnDelay> delay = RefPtr<RedrawnDelay>::adopt(new RedrawnDelay({0.1f, 0.2f}));
    RefPtr<Action> seq = Sequence::create({delay.get(), mark("x")});
    n->runAction(seq);
    run(6);
    seq->reset();
    EXPECT_FLOAT_EQ(delay->getDuration(), 0.2f);
    n->runAction(seq);
    run(12);
    // The second run takes the redrawn 0.2 seconds, 12 frames, on top of the first 6.
    EXPECT_EQ(log, (std::vector<std::string>{"x@6", "x@18"}));
}

}  // namespace
