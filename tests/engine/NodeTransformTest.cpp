/*
 * Checks the mapping between a node's content space, its parent and the world, in both directions,
 * against points worked out by hand. Nodes added straight to the scene use world coordinates for
 * their position, so those expected values need no further conversion; the nested test adds a
 * second level. Comparisons allow 1e-3 for float error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestFixture.h"
#include "engine/base/AffineTransform.h"
#include "engine/nodes/Node.h"

using namespace engine;

namespace {

class NodeTransformTest : public EngineTest {};

// A failure on one axis also prints the other, so the whole point can be read from a single
// message.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "y " << got.y;
    EXPECT_NEAR(got.y, want.y, 1e-3) << "x " << got.x;
}

struct PlacementCase {
    const char* name;
    Vec2 position, anchor;
    float scaleX, scaleY, rotation;
    Vec2 local, world;  // where `local` (content space) lands in the parent
};

// A point is taken relative to the anchor, scaled, turned and then moved to the position. For the
// rotated centred case, (100, 25) - (50, 25) = (50, 0), a clockwise quarter turn gives (0, -50),
// and adding (200, 100) gives (200, 50).
TEST_F(NodeTransformTest, AnchorScaleAndRotationPlaceContentPoints) {
    // Content 100 x 50 in every case.
    const PlacementCase cases[] = {
        {"anchor (0,0) puts the corner at the position", {10, 20}, {0, 0}, 1, 1, 0, {0, 0}, {10, 20}},
        {"anchor (0.5,0.5) puts the centre there", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {50, 25}, {10, 20}},
        {"top-right corner, centred", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {100, 50}, {60, 45}},
        {"scale grows around the anchor", {0, 0}, {0.5f, 0.5f}, 2, 3, 0, {100, 50}, {100, 75}},
        {"negative x scale mirrors", {0, 0}, {0, 0}, -1, 1, 0, {100, 0}, {-100, 0}},
        {"90 degrees clockwise turns +x into -y", {0, 0}, {0, 0}, 1, 1, 90, {100, 0}, {0, -100}},
        {"and +y into +x", {0, 0}, {0, 0}, 1, 1, 90, {0, 50}, {50, 0}},
        {"rotation about a centred anchor", {200, 100}, {0.5f, 0.5f}, 1, 1, 90, {100, 25}, {200, 50}},
        {"scale then rotate", {0, 0}, {0, 0}, 2, 1, -90, {10, 0}, {0, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->setContentSize({100, 50});
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        expectNear(n->convertToWorldSpace(c.local), c.world);
        // The same pair read backwards checks the inverse transform.
        expectNear(n->convertToNodeSpace(c.world), c.local);
    }
}

TEST_F(NodeTransformTest, NestedNodesConvertBothWays) {
    Node* outer = addNode();
    outer->setPosition(100, 200);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize({40, 40});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(10, 0);
    inner->setRotation(180);
    // Inner's transform applies first, then outer's. For the corner (0, 0): minus the anchor (20,
    // 20) is (-20, -20), turned by 180 is (20, 20), plus (10, 0) is (30, 20), doubled and moved by
    // (100, 200) is (160, 240).
    outer->addChild(inner);
    // inner's centre: outer (10, 0) -> world (120, 200).
    expectNear(inner->convertToWorldSpace({20, 20}), {120, 200});
    // The AR variants measure from the anchor point instead of the bottom-left corner, so (0, 0)
    // here equals (20, 20) above.
    expectNear(inner->convertToWorldSpaceAR({0, 0}), {120, 200});
    // inner's bottom-left corner, turned half round, lands up and to the right of the centre.
    expectNear(inner->convertToWorldSpace({0, 0}), {160, 240});
    for (Vec2 p : {Vec2{0, 0}, Vec2{3, -7}, Vec2{40, 40}})
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(p)), p);
    expectNear(inner->convertToNodeSpaceAR({120, 200}), {0, 0});
}

TEST_F(NodeTransformTest, BoundingBoxIsInParentSpaceAndCoversRotation) {
    Node* n = addNode();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(0, 0);
    // The scaled content is 50 x 25 around the origin, hence a left edge at -25 and a top edge at
    // 12.5.
    n->setScale(0.5f);
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), -25, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 12.5, 1e-3);
    n->setRotation(90);
    // The box is a copy taken before the turn, so it must be fetched again; a quarter turn swaps
    // its width and height.
    box = n->getBoundingBox();
    EXPECT_NEAR(box.size.width, 25, 1e-3);
    EXPECT_NEAR(box.size.height, 50, 1e-3);
}

// A zero scale collapses the content to a point and has no inverse. The test fixes no particular
// answer, just that no infinity or NaN comes back to spread through later sums.
TEST_F(NodeTransformTest, DegenerateScaleDoesNotBreakConversion) {
    Node* n = addNode();
    n->setScale(0);
    Vec2 p = n->convertToNodeSpace({5, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
