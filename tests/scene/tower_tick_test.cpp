// The tower scene's tick: world ticks about once a second whatever the frame rate, and a save
// every 120 world ticks.
#include "tests/scene/TowerSceneFixture.h"

namespace {

// One run of equal frames, with the number of world ticks and the world time they must add up to.
struct PacingCase {
    const char* name;
    int frames;
    float dt;
    int64_t ticks;
    float worldSeconds;  // time handed to the world
};

class TowerTick : public TowerSceneTest, public ::testing::WithParamInterface<PacingCase> {};

// A tick hands over all the time gathered, not a fixed second. One frame of 3 s is therefore a
// single tick of 3 s, not three ticks, and 59 frames at 60 Hz hand over nothing yet. The tolerance
// absorbs the rounding of adding 1/60 many times.
TEST_P(TowerTick, WorldTicksOnceAtLeastASecondHasGathered) {
    const PacingCase& c = GetParam();
    TarnWorld* world = tower(3);
    GameLayer* layer = layerOn(world);
    frames(c.frames, c.dt);
    EXPECT_EQ(layer->getWorldTickCount(), c.ticks);
    EXPECT_NEAR(world->getElapsedTime(), c.worldSeconds, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Frames, TowerTick,
                         ::testing::Values(PacingCase{"SixtyFramesAtSixtyHz", 60, 1.0f / 60, 1, 1.0f},
                                           PacingCase{"FiftyNineFrames", 59, 1.0f / 60, 0, 0.0f},
                                           PacingCase{"OneLongFrame", 1, 3.0f, 1, 3.0f},
                                           PacingCase{"TwoLongFrames", 2, 3.0f, 2, 6.0f},
                                           PacingCase{"TwoSecondsAtThirtyHz", 60, 1.0f / 30, 2, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TowerSceneTest, SavesEveryHundredTwentyWorldTicks) {
    int saves = 0;
    // Starts at -1 so that a count of 0 read during a save can be told from no save at all.
    int64_t ticksAtSave = -1;
    GameLayer* layer = nullptr;
    // The callback captures the layer variable by reference and reads it at save time, so no save
    // may happen before layerOn has returned and filled it.
    layer = layerOn(tower(2), [&](TarnWorld&) {
        ++saves;
        ticksAtSave = layer->getWorldTickCount();
        return true;
    });
    seconds(119);
    EXPECT_EQ(saves, 0);
    seconds(1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ticksAtSave, 0) << "the counter starts over before the save";
    // The second round has the same 119 + 1 seconds, which shows that the count restarts in full
    // after a save.
    seconds(119);
    EXPECT_EQ(saves, 1);
    seconds(1);
    EXPECT_EQ(saves, 2);
}

TEST_F(TowerSceneTest, TodoCountFollowsFloorsThatNeedATap) {
    TarnWorld* world = tower(4);
    GameLayer* layer = layerOn(world);
    seconds(1);
    EXPECT_EQ(layer->getTodoCount(), 0);
    EXPECT_FALSE(layer->getTodoIcon()->isVisible());

    // One finished product and one rent due, on different floors, count one each. A further second
    // passes before the count, the icon and the label are read.
    world->getShops()[1]->productAt(0)->setStatus(ProductStatusReady);  // the restaurant
    world->getShops()[2]->setStatus(ShopStatusRentReady);
    seconds(1);
    EXPECT_EQ(layer->getTodoCount(), 2);
    EXPECT_TRUE(layer->getTodoIcon()->isVisible());
    EXPECT_EQ(layer->getTodoLabel()->getString(), "2");
}

}  // namespace
