#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

using namespace engine;

namespace {

class ActionTimingTest : public EngineTest {};

TEST_F(ActionTimingTest, MoveToReachesTargetExactlyOnLastFrame) {
    Node* n = addNode();
    n->setPosition(10, 20);
    n->runAction(MoveTo::create(0.5f, Vec2{40, -10}));
    frames(29);
    EXPECT_NE(n->getPosition(), (Vec2{40, -10}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getPosition(), (Vec2{40, -10}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

}  // namespace
