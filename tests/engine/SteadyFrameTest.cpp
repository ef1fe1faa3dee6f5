// A frame of running actions and schedules, once they are going, asks for no memory.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineTestFixture.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replacements below pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts every allocation of this test binary; the count is read across steady frames only.
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

class Pacer : public Node {
  public:
    void update(float) override { ++updates; }
    void tick(float) { ++ticks; }
    int updates = 0, ticks = 0;
};

class SteadyFrameTest : public EngineTest {};

TEST_F(SteadyFrameTest, RunningActionsAndSchedulesAllocateNothing) {
    RefPtr<Pacer> walker = RefPtr<Pacer>::adopt(new Pacer());
    scene->addChild(walker);
    walker->scheduleUpdate();
    walker->schedule(&Pacer::tick);        // every frame
    walker->schedule(&Pacer::tick, 0.5f);  // the same key again: one timer, every half second
    walker->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(0.4f, {10, 0}), RotateTo::create(0.4f, 20), RotateTo::create(0.4f, 0)})));
    // A node off the scene keeps paused actions and schedules around.
    RefPtr<Node> parked = Node::create();
    parked->runAction(RepeatForever::create(ScaleTo::create(1, 2)));
    parked->scheduleFunction([](float) {}, "parked");
    for (int i = 0; i < 200; ++i) {
        Node* n = addNode();
        n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    }
    frames(10);

    const long before = allocations.load();
    frames(120);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(walker->updates, 130);
    EXPECT_EQ(walker->ticks, 4) << "the rescheduled key fires every half second";
}

TEST_F(SteadyFrameTest, ATimerMayRescheduleItselfWhileItRuns) {
    Node* n = addNode();
    std::vector<int> calls;
    n->scheduleFunction(
        [&](float) {
            calls.push_back(1);
            n->scheduleFunction([&](float) { calls.push_back(2); }, "self");
        },
        "self");
    frames(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
