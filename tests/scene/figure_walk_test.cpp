#include <cmath>
#include <functional>

#include "engine/base/Random.h"
#include "scene/RandomDelayTime.h"
#include "tests/scene/figure_fixture.h"

namespace figuretest {
namespace {

using engine::RefPtr;

// Frames of 1/60 s in one walk step (4 quarters of 0.4 s).
constexpr int kStepFrames = 96;

RefPtr<Recorder> recorder() {
    return RefPtr<Recorder>::adopt(new Recorder);
}

class FigureWalk : public FigureTest {
  protected:
    // Steps frames until the recorder is called (or `limit` frames pass); returns the frames stepped.
    int stepUntil(Recorder& rec, int limit = 4000) {
        int n = 0;
        while (rec.calls == 0 && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(FigureWalk, StrollFromStayPointTwoToSixTakesFourSteps) {
    // After arriving the figure decides again: the first draw (3) makes it pause.
    engine::ScriptedRandom random({3, 0});
    TarnPerson* p = resident(2);
    AvatarSprite* figure = figureOf(p);
    PersonNode* node = nodeOf(p);
    const float start = node->getPositionX();

    figure->walk2StayPoint(6);
    EXPECT_LT(figure->getScaleX(), 0) << "faces larger x";
    frames(4 * kStepFrames - 1);
    EXPECT_EQ(random.drawn(), 0u) << "decided before the leg ended";
    EXPECT_LT(node->getPositionX(), figure->stayPointX(6));
    EXPECT_GT(node->getPositionX(), start);
    frames(1);  // 6.4 s: decides (draw 3: pause) and draws the pause length
    EXPECT_EQ(random.drawn(), 2u);
    EXPECT_NEAR(node->getPositionX(), figure->stayPointX(6), 1e-3);
    EXPECT_NEAR(node->getPositionX() - start, 4 * figure->getStepLength(), 1e-3);
    EXPECT_EQ(figure->getStayIndex(), 6);
}

// Each leg ends with its call after n steps of 1.6 s, having moved the person node n steps.
TEST_F(FigureWalk, LegsEndWithTheirCallAfterTheirSteps) {
    struct Case {
        const char* name;
        std::function<void(AvatarSprite*, Recorder*)> start;
        int steps;       // frames = steps × 96
        int direction;   // +1 towards larger x
        bool faceRight;  // figure's horizontal scale negative
    };
    const Case cases[] = {
        {"door exit", [](AvatarSprite* f, Recorder* r) { f->walk2DoorExitWithtarget(r, &Recorder::done, r); },
         6, +1, true},
        {"lobby queue of three",
         [](AvatarSprite* f, Recorder* r) { f->walk2LobbyWaitingQueue(3, r, &Recorder::done, r); }, 3, -1,
         true},
        {"lobby queue of seven",
         [](AvatarSprite* f, Recorder* r) { f->walk2LobbyWaitingQueue(7, r, &Recorder::done, nullptr); }, 7,
         -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarnPerson* p = resident(3);
        PersonNode* node = nodeOf(p);
        const float start = node->getPositionX();
        auto rec = recorder();
        const uint32_t refs = rec->getReferenceCount();
        c.start(figureOf(p), rec.get());
        EXPECT_EQ(figureOf(p)->getScaleX() < 0, c.faceRight);
        EXPECT_EQ(stepUntil(*rec), c.steps * kStepFrames);
        EXPECT_EQ(rec->calls, 1);
        EXPECT_EQ(rec->getReferenceCount(), refs) << "the ended leg holds nothing";
        EXPECT_NEAR(node->getPositionX() - start, c.direction * c.steps * figureOf(p)->getStepLength(), 1e-3);
        frames(2 * kStepFrames);
        EXPECT_EQ(rec->calls, 1) << "called once";
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "nothing left walking";
    }
}

TEST_F(FigureWalk, ZeroOrNegativeStepLegCallsBackAtOnce) {
    for (int steps : {0, -2}) {
        TarnPerson* p = resident(1);
        const float start = nodeOf(p)->getPositionX();
        auto rec = recorder();
        figureOf(p)->walk2LobbyWaitingQueue(steps, rec.get(), &Recorder::done, rec.get());
        EXPECT_EQ(rec->calls, 1) << steps << " steps: called within the same call";
        EXPECT_EQ(rec->lastObject, rec.get());
        frames(kStepFrames);
        EXPECT_EQ(nodeOf(p)->getPositionX(), start);
    }
}

TEST_F(FigureWalk, BuyerWalksOutPausesAndComesBack) {
    TarnPerson* p = resident(0);
    AvatarSprite* figure = figureOf(p);
    PersonNode* node = nodeOf(p);
    const float start = node->getPositionX();
    auto rec = recorder();
    const uint32_t refs = rec->getReferenceCount();
    figure->walkOneRoundWithtarget(rec.get(), &Recorder::done, rec.get());

    frames(6 * kStepFrames);  // 9.6 s out
    EXPECT_NEAR(node->getPositionX(), start + 6 * figure->getStepLength(), 1e-3);
    EXPECT_LT(figure->getScaleX(), 0);
    frames(2 * 60 - 1);  // the 2 s pause, less a frame: still standing there
    EXPECT_NEAR(node->getPositionX(), start + 6 * figure->getStepLength(), 1e-3);
    frames(1);
    EXPECT_GT(figure->getScaleX(), 0) << "turned around";
    EXPECT_EQ(stepUntil(*rec), 6 * kStepFrames);  // 9.6 s back
    EXPECT_EQ(rec->calls, 1);
    EXPECT_EQ(rec->lastObject, rec.get());
    EXPECT_NEAR(node->getPositionX(), start, 1e-3);
    EXPECT_EQ(rec->getReferenceCount(), refs) << "the round, once walked, holds nothing";
}

TEST_F(FigureWalk, StrollNeverPicksTheStayPointItStandsOn) {
    // After a pause (value 1) the figure always walks: draws r (ignored) and r2 for the point.
    for (int stay = 0; stay < AvatarSprite::kStayPointCount; ++stay) {
        for (uint32_t r2 = 0; r2 < 7; ++r2) {
            TarnPerson* p = resident(stay);
            engine::ScriptedRandom random({0, r2});
            figureOf(p)->goNextState(1);
            EXPECT_NE(figureOf(p)->getStayIndex(), stay) << "r2 " << r2;
            EXPECT_EQ(random.drawn(), 2u);
            figureOf(p)->stopWalking();
        }
    }
}

TEST_F(FigureWalk, PauseAfterArrivingLastsTheDrawnLengthThenWalks) {
    // Arrival decision: 6 is divisible by 3, so pause; the pause length draw 5 gives 1.75 s;
    // after the pause: r = 0 (would pause again if it could) and r2 = 2 → stay point 3.
    engine::ScriptedRandom random({6, 5, 0, 2, 1, 1});
    TarnPerson* p = resident(0);
    AvatarSprite* figure = figureOf(p);
    PersonNode* node = nodeOf(p);
    figure->goNextState(0);
    EXPECT_EQ(random.drawn(), 2u);
    frames(105 - 1);  // 1.75 s less a frame
    EXPECT_EQ(random.drawn(), 2u);
    EXPECT_EQ(node->getPositionX(), figure->stayPointX(0));
    frames(1);
    EXPECT_EQ(random.drawn(), 4u);
    EXPECT_EQ(figure->getStayIndex(), 3);
    frames(3 * kStepFrames);
    EXPECT_NEAR(node->getPositionX(), figure->stayPointX(3), 1e-3);
}

TEST(RandomDelay, LengthsRunFromOneToTwoAndAHalfSeconds) {
    const struct {
        uint32_t r;
        float seconds;
    } cases[] = {{0, 2.5f},  {10, 1.0f}, {5, 1.75f},
                 {11, 2.5f}, {21, 1.0f}, {4294967295u, 2.5f - 0.15f * (4294967295u % 11)}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RandomDelayTime::lengthForDraw(c.r), c.seconds) << c.r;
}

TEST(RandomDelay, ResetDrawsANewLength) {
    engine::ScriptedRandom random({10, 0});
    RefPtr<RandomDelayTime> pause(RandomDelayTime::action());
    EXPECT_FLOAT_EQ(pause->getDuration(), 1.0f);
    pause->reset();
    EXPECT_FLOAT_EQ(pause->getDuration(), 2.5f);
}

// Starting a behaviour while a stroll step runs replaces it: one walk, one call, no parallel moves.
TEST_F(FigureWalk, NewBehaviourReplacesTheStepInProgress) {
    engine::ScriptedRandom random({1, 3});  // stroll from 0 towards stay point 4
    TarnPerson* p = resident(0);
    AvatarSprite* figure = figureOf(p);
    PersonNode* node = nodeOf(p);
    figure->startRandomWalking();
    frames(kStepFrames + 40);  // inside the second step
    const float from = node->getPositionX();
    auto rec = recorder();
    figure->walk2DoorExitWithtarget(rec.get(), &Recorder::done, rec.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(stepUntil(*rec), 6 * kStepFrames);
    EXPECT_NEAR(node->getPositionX(), from + 6 * figure->getStepLength(), 1e-3);
    frames(4 * kStepFrames);
    EXPECT_EQ(rec->calls, 1);
    for (auto part : {AvatarSprite::kLeftFoot, AvatarSprite::kRightFoot, AvatarSprite::kLeftArm})
        EXPECT_NEAR(figure->part(part)->getRotation(), 0, 1e-3);
}

// The end call may take the person out of the scene for good (a visitor leaving).
TEST_F(FigureWalk, EndCallMayRemoveTheFigure) {
    struct Remover : engine::Ref {
        engine::RefPtr<TarnPerson> person;
        void leave(engine::Ref*) {
            PersonNode::of(person.get())->removeFromParent();
            person->setAvatar(nullptr);
            person = nullptr;
        }
    };
    TarnPerson* p = resident(0);
    auto remover = RefPtr<Remover>::adopt(new Remover);
    remover->person = p;
    people.clear();
    figureOf(p)->walk2DoorExitWithtarget(remover.get(), &Remover::leave, nullptr);
    frames(6 * kStepFrames + 10);
    EXPECT_EQ(remover->person, nullptr);
    EXPECT_EQ(floor->getChildrenCount(), 0u);
}

// A figure taken out of the scene for good lets go of whom it would have called: a walk towards a
// floor or the world must not keep that floor or world alive through the figure.
TEST_F(FigureWalk, RemovedFigureReleasesItsWalkTargets) {
    TarnPerson* p = resident(0);
    auto rec = recorder();
    const uint32_t before = rec->getReferenceCount();
    figureOf(p)->walk2DoorExitWithtarget(rec.get(), &Recorder::done, rec.get());
    frames(10);
    ASSERT_GT(rec->getReferenceCount(), before);
    nodeOf(p)->removeFromParentAndCleanup(true);
    EXPECT_EQ(rec->getReferenceCount(), before);
    frames(7 * kStepFrames);
    EXPECT_EQ(rec->calls, 0);
}

}  // namespace
}  // namespace figuretest
