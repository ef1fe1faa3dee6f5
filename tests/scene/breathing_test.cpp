#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "scene/Breathing.h"

namespace {

using engine::RefPtr;

// The head must breathe exactly as a repeated pair of scale-tos would (the pictures depend on the
// very scale), from any starting scale and at any frame length, round after round.
struct BreathCase {
    const char* name;
    float startX, startY;
    std::vector<float> frames;  // frame lengths, seconds
};

class BreathingTest : public ::testing::TestWithParam<BreathCase> {};

TEST_P(BreathingTest, ScalesAsARepeatedPairOfScaleTos) {
    const BreathCase& c = GetParam();
    engine::ActionManager manager;
    RefPtr<engine::Node> head(engine::Node::create()), reference(engine::Node::create());
    for (engine::Node* n : {head.get(), reference.get()}) {
        n->setScaleX(c.startX);
        n->setScaleY(c.startY);
    }
    manager.addAction(Breathing::create(0.4f, 1.04f, 0.96f), head.get(), false);
    manager.addAction(
        engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.4f, 1, 1.04f), engine::ScaleTo::create(0.4f, 1, 0.96f)})),
        reference.get(), false);
    for (size_t f = 0; f < c.frames.size(); ++f) {
        manager.update(c.frames[f]);
        ASSERT_EQ(head->getScaleX(), reference->getScaleX()) << "frame " << f;
        ASSERT_EQ(head->getScaleY(), reference->getScaleY()) << "frame " << f;
    }
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(head.get()), 1u) << "breathing never ends";
}

// Where only some frames are drawn the head keeps its scale for the drawn ones; every drawn
// frame must show what breathing posed every frame shows, across the ends of rounds.
TEST_P(BreathingTest, ScalesKeptForTheDrawnFramesAreTheSame) {
    const BreathCase& c = GetParam();
    engine::ActionManager kept, every;
    kept.setPosesDeferred(true);
    RefPtr<engine::Node> keptHead(engine::Node::create()), head(engine::Node::create());
    for (engine::Node* n : {keptHead.get(), head.get()}) {
        n->setScaleX(c.startX);
        n->setScaleY(c.startY);
    }
    kept.addAction(Breathing::create(0.4f, 1.04f, 0.96f), keptHead.get(), false);
    every.addAction(Breathing::create(0.4f, 1.04f, 0.96f), head.get(), false);
    for (size_t f = 0; f < c.frames.size(); ++f) {
        kept.update(c.frames[f]);
        every.update(c.frames[f]);
        if (f % 11 != 5 && f + 1 != c.frames.size()) continue;  // an undrawn frame
        kept.applyPoses();
        ASSERT_EQ(keptHead->getScaleX(), head->getScaleX()) << "frame " << f;
        ASSERT_EQ(keptHead->getScaleY(), head->getScaleY()) << "frame " << f;
    }
    // Turning the keeping off sets the last kept scale.
    kept.update(0.1f);
    every.update(0.1f);
    kept.setPosesDeferred(false);
    EXPECT_EQ(keptHead->getScaleY(), head->getScaleY());
}

std::vector<float> repeat(float dt, int n) {
    return std::vector<float>(n, dt);
}

std::vector<float> mixed() {
    std::vector<float> f = repeat(1 / 60.0f, 40);
    for (float dt : {0.3f, 0.0f, 0.55f, 0.79f, 0.81f, 2.0f, 0.01f}) f.push_back(dt);
    return f;
}

INSTANTIATE_TEST_SUITE_P(Frames, BreathingTest,
                         ::testing::Values(BreathCase{"AMinuteAt60Fps", 1, 1, repeat(1 / 60.0f, 3600)},
                                           BreathCase{"FromAnotherScale", 0.5f, 1.5f, repeat(1 / 60.0f, 200)},
                                           // 0.35 s frames end rounds mid-frame: the rest carries over.
                                           BreathCase{"RoundsEndingMidFrame", 1, 1, repeat(0.35f, 40)},
                                           BreathCase{"MixedFrames", 1, 1, mixed()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
