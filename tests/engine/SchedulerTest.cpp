/*
 * Checks when scheduled callbacks run: in which order within a frame, on which frame, how often,
 * and what happens when their node leaves the scene or dies. `Ticker` covers update and
 * member-function timers by writing to a log, while named functions mostly bump a counter. Time
 * moves only through `frames`, so delays can be counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"

using namespace engine;

namespace {

class Ticker : public Node {
  public:
    explicit Ticker(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void update(float) override { log_->push_back(name_); }
    void slow(float dt) {
        // The suffix tells timer calls from update calls in the shared log.
        log_->push_back(name_ + ".slow");
        lastDt = dt;
    }

    float lastDt = 0;

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

class SchedulerTest : public EngineTest {
  protected:
    Ticker* ticker(const std::string& name) {
        auto* t = new Ticker(&log, name);
        scene->addChild(t);
        // The scene now holds the only reference, so the returned pointer is good while the ticker
        // stays in the scene.
        t->release();
        return t;
    }
    std::vector<std::string> log;
};

// Lower priority numbers run first, so b leads. c and a tie at 5 and run in the order they were
// scheduled, not the order they joined the scene. The timer comes last although it was scheduled
// before all of them.
TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersInScheduleOrder) {
    Ticker* a = ticker("a");
    Ticker* b = ticker("b");
    Ticker* c = ticker("c");
    a->schedule(&Ticker::slow);
    c->scheduleUpdate(5);
    b->scheduleUpdate(-1);
    a->scheduleUpdate(5);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a", "a.slow"}));
}

TEST_F(SchedulerTest, IntervalTimerFiresOnTheFrameTheIntervalIsReached) {
    Ticker* t = ticker("t");
    t->schedule(&Ticker::slow, 1.0f);
    // 59 frames are just under 1 s; the 60th reaches it.
    frames(59);
    EXPECT_TRUE(log.empty());
    frames(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NEAR(t->lastDt, 1.0f, 1e-4);  // the time since it last fired
    frames(60);
    EXPECT_EQ(log.size(), 2u);
    t->unschedule(&Ticker::slow);
    frames(120);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SchedulerTest, RepeatAndDelayLimitTheFirings) {
    Node* n = addNode();
    int fired = 0;
    // The first firing comes after delay plus interval, 1.0 + 0.5 s, which is frame 90. A repeat
    // count of 2 means two more after it, three in all.
    n->scheduleFunction([&](float) { ++fired; }, "x", 0.5f, 2, 1.0f);  // at 1.5 s, 2.0 s, 2.5 s
    frames(89);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(300);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(n->isFunctionScheduled("x"));
}

// Both changes are made while the frame's timers are being run: "second" must be dropped before
// its turn, and "late" must wait. Had "late" also run in frame 1, it would appear twice.
TEST_F(SchedulerTest, CallbacksMayScheduleAndUnscheduleDuringAFrame) {
    Node* n = addNode();
    std::vector<std::string> order;
    // The trailing zeros are interval and repeat: every frame, but no repeats, so it fires once.
    n->scheduleFunction(
        [&](float) {
            order.push_back("first");
            n->unscheduleFunction("second");
            n->scheduleFunction([&](float) { order.push_back("late"); }, "late");
        },
        "first", 0, 0);
    n->scheduleFunction([&](float) { order.push_back("second"); }, "second");
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));  // "late" starts on frame 2
}

TEST_F(SchedulerTest, SchedulesOfANodeOutsideTheSceneWaitForItToEnter) {
    RefPtr<Node> n = Node::create();
    int fired = 0;
    n->scheduleFunction([&](float) { ++fired; }, "x");
    frames(5);
    EXPECT_EQ(fired, 0);
    scene->addChild(n);
    frames(5);
    // Five, not ten: the frames spent outside are not made up for.
    EXPECT_EQ(fired, 5);
    // Without cleanup the schedule is kept but stops firing outside the scene.
    n->removeFromParentAndCleanup(false);
    frames(5);
    EXPECT_EQ(fired, 5);
}

TEST_F(SchedulerTest, ADestroyedNodeLeavesNoTimerBehind) {
    int fired = 0;
    {
        // `adopt` takes over the constructor's reference instead of adding one, so the node dies
        // at the end of this block.
        auto n = RefPtr<Node>::adopt(new Node());
        scene->addChild(n);
        n->scheduleFunction([&](float) { ++fired; }, "x");
        n->removeFromParentAndCleanup(false);  // no cleanup: the node still has its timer
        // Wakes the timer although the node is out of the scene. Destruction itself then has to
        // remove it, or the next frames would still fire it.
        Director::getInstance()->getScheduler()->resumeTarget(n);
    }
    frames(3);
    EXPECT_EQ(fired, 0);
}

}  // namespace
