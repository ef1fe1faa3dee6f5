#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "scene/LimbSwing.h"

namespace {

using engine::RefPtr;

// The swing must turn every limb exactly as one four-part sequence of turns per limb would (the
// figures' pictures depend on the very angles), from any starting pose and at any frame length.
struct SwingCase {
    const char* name;
    std::vector<float> startAngles;  // one limb each
    std::vector<float> frames;       // frame lengths, seconds
    int restartAfter;                // restart the step after this many frames (-1: never)
};

class LimbSwingTest : public ::testing::TestWithParam<SwingCase> {};

constexpr float kQuarter = 0.4f;
const std::array<float, 4> kAngles[] = {{30, 0, -20, 0}, {-20, 0, 30, 0}, {3, 0, -3, 0}};

TEST_P(LimbSwingTest, TurnsTheLimbsAsOneSequencePerLimb) {
    const SwingCase& c = GetParam();
    engine::ActionManager manager;
    RefPtr<engine::Node> body(engine::Node::create());
    std::vector<RefPtr<engine::Node>> swung, reference;
    std::vector<LimbSwing::Limb> limbs;
    std::vector<RefPtr<engine::Action>> sequences;
    for (size_t i = 0; i < c.startAngles.size(); ++i) {
        const auto& a = kAngles[i % 3];
        swung.emplace_back(engine::Node::create());
        reference.emplace_back(engine::Node::create());
        swung[i]->setRotation(c.startAngles[i]);
        reference[i]->setRotation(c.startAngles[i]);
        limbs.push_back({swung[i].get(), a});
        sequences.emplace_back(engine::Sequence::create(
            {engine::RotateTo::create(kQuarter, a[0]), engine::RotateTo::create(kQuarter, a[1]),
             engine::RotateTo::create(kQuarter, a[2]), engine::RotateTo::create(kQuarter, a[3])}));
    }
    RefPtr<LimbSwing> swing(LimbSwing::create(kQuarter, limbs));
    auto startAll = [&] {
        manager.addAction(swing.get(), body.get(), false);
        for (size_t i = 0; i < sequences.size(); ++i)
            manager.addAction(sequences[i].get(), reference[i].get(), false);
    };
    startAll();
    EXPECT_FLOAT_EQ(swing->getDuration(), sequences[0]->getDuration());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        if (static_cast<int>(f) == c.restartAfter) {
            swing->reset();
            for (auto& s : sequences) s->reset();
            startAll();
        }
        manager.update(c.frames[f]);
        for (size_t i = 0; i < swung.size(); ++i)
            ASSERT_EQ(swung[i]->getRotation(), reference[i]->getRotation())
                << "limb " << i << ", frame " << f;
        ASSERT_EQ(swing->isDone(), sequences[0]->isDone()) << "frame " << f;
    }
    EXPECT_TRUE(swing->isDone());
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(body.get()), 0u) << "a finished step lets go";
}

// Where only some frames are drawn the swing keeps its poses for the drawn ones: each drawn
// frame, and the pose a restart starts from, must be what a swing posed every frame shows.
TEST_P(LimbSwingTest, PosesKeptForTheDrawnFramesAreTheSame) {
    const SwingCase& c = GetParam();
    engine::ActionManager kept, every;
    kept.setPosesDeferred(true);
    RefPtr<engine::Node> keptBody(engine::Node::create()), body(engine::Node::create());
    std::vector<RefPtr<engine::Node>> keptLimbs, limbs;
    std::vector<LimbSwing::Limb> a, b;
    for (size_t i = 0; i < c.startAngles.size(); ++i) {
        keptLimbs.emplace_back(engine::Node::create());
        limbs.emplace_back(engine::Node::create());
        keptLimbs[i]->setRotation(c.startAngles[i]);
        limbs[i]->setRotation(c.startAngles[i]);
        a.push_back({keptLimbs[i].get(), kAngles[i % 3]});
        b.push_back({limbs[i].get(), kAngles[i % 3]});
    }
    RefPtr<LimbSwing> keptSwing(LimbSwing::create(kQuarter, a)), swing(LimbSwing::create(kQuarter, b));
    kept.addAction(keptSwing.get(), keptBody.get(), false);
    every.addAction(swing.get(), body.get(), false);
    for (size_t f = 0; f < c.frames.size(); ++f) {
        if (static_cast<int>(f) == c.restartAfter) {
            keptSwing->reset();  // a restart reads the limbs: the kept pose is set first
            swing->reset();
            kept.addAction(keptSwing.get(), keptBody.get(), false);
            every.addAction(swing.get(), body.get(), false);
        }
        kept.update(c.frames[f]);
        every.update(c.frames[f]);
        ASSERT_EQ(keptSwing->isDone(), swing->isDone()) << "frame " << f;
        if (f % 7 != 3 && !swing->isDone()) continue;  // an undrawn frame
        kept.applyPoses();
        for (size_t i = 0; i < limbs.size(); ++i)
            ASSERT_EQ(keptLimbs[i]->getRotation(), limbs[i]->getRotation())
                << "limb " << i << ", frame " << f;
    }
}

std::vector<float> repeat(float dt, int n) {
    return std::vector<float>(n, dt);
}

std::vector<float> mixed() {
    std::vector<float> f = repeat(1 / 60.0f, 30);
    for (float dt : {0.5f, 0.0f, 0.05f, 1.0f}) f.push_back(dt);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Poses, LimbSwingTest,
    ::testing::Values(
        SwingCase{"FromRestAt60Fps", {0, 0, 0, 0, 0}, repeat(1 / 60.0f, 100), -1},
        // A step that follows another starts from the last frame's not quite level pose.
        SwingCase{"FromTheLastStepsPose", {0.83f, -0.55f, 0.4f, -0.4f, 0.06f}, repeat(1 / 60.0f, 96), -1},
        // Far round: the short way is across 360, and the turn does not end on the angle.
        SwingCase{"TheShortWayRound", {350, -200, 540}, repeat(1 / 30.0f, 50), -1},
        SwingCase{"FramesLongerThanAQuarter", {5, -5}, repeat(0.9f, 2), -1},
        SwingCase{"MixedFrames", {0, 0, 0}, mixed(), -1},
        SwingCase{"RestartedMidStep", {0, 0, 0, 0, 0}, repeat(1 / 60.0f, 150), 50}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
