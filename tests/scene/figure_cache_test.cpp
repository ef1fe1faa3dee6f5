#include "engine/base/Random.h"
#include "tests/scene/figure_fixture.h"

namespace figuretest {
namespace {

struct Sink : engine::Ref {
    int calls = 0;
    void done(engine::Ref*) { ++calls; }
};

// Each distinct action is built once per figure: a move per walking kind ("internal",
// "walk2exit", "walk2queue") and direction, a swing of all the limbs per direction, the stroll's
// pause and the buyer's stay, 10 at most. After a warm-up that walks each of them, walking builds nothing.
TEST_F(FigureTest, WalkingBuildsEachActionOnce) {
    TarnPerson* p = resident(3);
    AvatarSprite* figure = figureOf(p);
    auto sink = engine::RefPtr<Sink>::adopt(new Sink);
    {
        engine::ScriptedRandom noPause({1, 2});
        figure->walk2StayPoint(5);
        frames(96);
        figure->walk2StayPoint(1);
        frames(96);
        figure->stopWalking();
        EXPECT_EQ(figure->builtActionCount(), 2u + 2u) << "stroll both ways";
    }
    {
        engine::ScriptedRandom pause({0, 4});
        figure->goNextState(0);
        figure->stopWalking();
        EXPECT_EQ(figure->builtActionCount(), 5u) << "pause";
    }
    size_t warm = 0;
    {
        engine::ScriptedRandom noPause({1, 2});
        figure->walkOneRoundWithtarget(sink.get(), &Sink::done, nullptr);
        frames(12 * 96 + 120);
        EXPECT_EQ(figure->builtActionCount(), 8u) << "out, stay, back";
        figure->walk2LobbyWaitingQueue(1, sink.get(), &Sink::done, nullptr);
        frames(96);
        EXPECT_EQ(sink->calls, 2);
        EXPECT_EQ(figure->builtActionCount(), 9u) << "queue";
        // A stroll keeps the tag of the walk before it, so it can still add the queue's other way.
        figure->walk2StayPoint(figure->getStayIndex() + 1);
        frames(96);
        warm = figure->builtActionCount();
        EXPECT_EQ(warm, 10u);
    }

    // Ten minutes of strolling, more buyer rounds, queue steps and exits.
    engine::Random::seed(11);
    figure->startRandomWalking();
    frames(600 * 60);
    for (int round = 0; round < 3; ++round) {
        figure->walkOneRoundWithtarget(sink.get(), &Sink::done, nullptr);
        frames(12 * 96 + 120);
        figure->walk2LobbyWaitingQueue(1, sink.get(), &Sink::done, nullptr);
        frames(96);
        figure->walk2DoorExitWithtarget(sink.get(), &Sink::done, nullptr);
        frames(6 * 96);
        figure->startRandomWalking();
        frames(60 * 60);
    }
    EXPECT_EQ(sink->calls, 2 + 9);
    EXPECT_EQ(figure->builtActionCount(), warm);
}

// Figures do not share actions: two figures walking the same way each have their own.
TEST_F(FigureTest, FiguresWalkIndependently) {
    TarnPerson* a = resident(0);
    TarnPerson* b = resident(0);
    figureOf(a)->walk2StayPoint(2);
    frames(96);
    figureOf(b)->walk2StayPoint(2);
    frames(96);
    EXPECT_NEAR(nodeOf(a)->getPositionX(), figureOf(a)->stayPointX(2), 1e-3);
    EXPECT_NEAR(nodeOf(b)->getPositionX(), figureOf(b)->stayPointX(1), 1e-3);
    figureOf(a)->stopWalking();
    figureOf(b)->stopWalking();
}

}  // namespace
}  // namespace figuretest
