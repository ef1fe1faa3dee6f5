// The parallax sky: tile placement, the share of each scroll step, wrapping.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Director.h"
#include "scene/ParallaxScrollNode.h"

using namespace engine;

namespace {

// Checks a two-tile sky that scrolls at a fifth of the world's speed and never runs out. The
// fixture stacks two screen-sized tiles with one point of overlap; each scroll step moves both,
// and a tile that has left the screen jumps past the other by their joint height. Entries pair a
// tile with its offsets and can be removed singly or all together.
Node* tile(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

class ParallaxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::getInstance()->reset();  // window 320 × 480
        sky = RefPtr<ParallaxScrollNode>(ParallaxScrollNode::create());
        a = tile(320, 480);
        b = tile(320, 480);
        sky->addInfiniteScrollYWithZRatioPosObjects(0, {1, 0.2f}, {0, 0}, {a, b});
    }
    void TearDown() override { Director::getInstance()->reset(); }
    RefPtr<ParallaxScrollNode> sky;
    Node *a = nullptr, *b = nullptr;
};

TEST_F(ParallaxTest, TwoTilesOverlapByOnePointAndWrapByTheirJointHeight) {
    ASSERT_EQ(sky->getEntries().size(), 2u);
    // Each tile counts one point less than its size because of the overlap: 2 * (320 - 1) = 638
    // and 2 * (480 - 1) = 958.
    EXPECT_EQ(sky->getEntries()[0]->getScrollOffset(), (Vec2{638, 958}));
    EXPECT_EQ(a->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(b->getPosition(), (Vec2{0, 479}));
    EXPECT_EQ(b->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(sky->getEntries()[1]->getOrigPosition(), (Vec2{0, 479}));
}

TEST_F(ParallaxTest, ScrollStepsMoveAFifthAndLeapfrogTheTiles) {
    struct Step {
        float dy;
        float aY, bY;
    };
    // Rows build on each other. In the fourth, a goes from -420 to -420 - 80 = -500, wholly below
    // the screen since it is 480 high, so it lands at -500 + 958 = 458.
    const std::vector<Step> steps = {
        {0, 0, 479},                               // nothing moves
        {-100, -20, 459},                          // a fifth of the step
        {-2000, -420, 59}, {-400, 458, -21},       // a's top went below the screen: it jumps up by 958
        {-200, 418, -61},  {+500, 518 - 958, 39},  // a's bottom rose above the screen top: it jumps down
    };
    for (const Step& s : steps) {
        sky->updateWithDeltaY(s.dy);
        EXPECT_NEAR(a->getPositionY(), s.aY, 1e-3) << "after dy " << s.dy;
        EXPECT_NEAR(b->getPositionY(), s.bY, 1e-3) << "after dy " << s.dy;
        EXPECT_EQ(a->getPositionX(), 0);
    }
}

TEST_F(ParallaxTest, RemovingEntries) {
    sky->removeChildcleanup(a, true);
    ASSERT_EQ(sky->getEntries().size(), 1u);
    EXPECT_EQ(sky->getEntries()[0]->getChild(), b);
    EXPECT_EQ(a->getParent(), nullptr);
    sky->removeChildcleanup(a, true);  // not there any more
    sky->removeAllChildrenWithCleanup(true);
    EXPECT_TRUE(sky->getEntries().empty());
    EXPECT_EQ(sky->getChildrenCount(), 0u);
    // Without a node there is nothing to scroll, so no offset object is made.
    EXPECT_EQ(ParallaxScrollOffset::scrollWithNodeRatioPosScrollOffset(nullptr, {1, 1}, {0, 0}, {0, 0}),
              nullptr);
}

}  // namespace
