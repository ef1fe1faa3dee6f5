// Where things are in the tower: world size and roof, culling band, hit-testing of floors.
#include "engine/actions/Actions.h"
#include "scene/WorldLayer.h"
#include "tests/scene/TowerSceneFixture.h"

namespace {

// Heights here come from a 132 point floor and a 40 point base, the figures used in the cases
// below. Floor i stands at 132 * (i + 1) + 40, so the roof over ten floors is at 132 * 11 + 40 =
// 1492, where an eleventh floor would start. The scrolled content ends two floor heights higher,
// at 1756.
TEST_F(TowerSceneTest, TenFloorsGiveRoofAndContentHeight) {
    TarnWorld* world = tower(10);
    GameLayer* layer = layerOn(world);
    const TowerMetrics& m = layer->metrics();
    EXPECT_FLOAT_EQ(layer->getRoof()->getPositionY(), m.shopHeight * 11 + m.baseHeight);
    EXPECT_FLOAT_EQ(layer->getWorldLayer()->getContentSize().height, m.shopHeight * 13 + m.baseHeight);
    EXPECT_EQ(layer->getPriceTag()->getString(), std::to_string(world->coinsNeed4NextShop()));
    // Floor i sits above the lobby, its pillar 67 points to the left.
    ShopView* third = layer->viewAtIndex(2);
    EXPECT_FLOAT_EQ(third->getPositionY(), m.shopHeight * 3 + m.baseHeight);
    EXPECT_FLOAT_EQ(third->getPositionX(), m.origX + 66);
    EXPECT_FLOAT_EQ(third->getFloorLeft()->getPositionX(), third->getPositionX() - 67);
}

// The first and last floor, both inclusive, that must be visible at this offset. The range is
// already clipped to the 30 floors of the test's tower.
struct CullCase {
    float offset;  // tower height at the bottom of the screen
    int first, last;
};

class TowerCulling : public TowerSceneTest, public ::testing::WithParamInterface<CullCase> {};

// At offset 1383 the formula below gives 1583 / 132 - 1 = 10.99, cut to 10, so floors 7 to 13
// show. One point more gives exactly 11 and the band moves to 8 to 14. Near the ends the band is
// clipped: at 132 * 28 the centre is 28, and 25 to 31 becomes 25 to 29.
TEST_P(TowerCulling, ShowsThreeFloorsAroundTheCentre) {
    const CullCase& c = GetParam();
    GameLayer* layer = layerOn(tower(30));
    // Through the scroll view, as a drag would.
    layer->setContentOffset({0, c.offset}, false);
    // Going through the whole tower catches both mistakes, a floor missing from the band and one
    // left visible outside it.
    for (int i = 0; i < 30; ++i) {
        ShopView* v = layer->viewAtIndex(i);
        const bool shown = i >= c.first && i <= c.last;
        if (!v) {  // far from the screen: no view at all
            EXPECT_FALSE(shown) << "floor " << i;
            continue;
        }
        EXPECT_EQ(v->isVisible(), shown) << "floor " << i;
        // The pillar and the side sprite are checked apart from the floor, since a floor hidden
        // without them would leave them standing alone on the screen.
        EXPECT_EQ(v->getFloorLeft()->isVisible(), shown) << "pillar " << i;
        EXPECT_EQ(v->getLeftSideSprite()->isVisible(), shown) << "side " << i;
    }
}

// c = trunc((y + 240 - 40) / 132 - 1); floors c - 3 .. c + 3
INSTANTIATE_TEST_SUITE_P(Offsets, TowerCulling,
                         ::testing::Values(CullCase{0, 0, 3}, CullCase{1320, 7, 13}, CullCase{1383, 7, 13},
                                           CullCase{1384, 8, 14}, CullCase{132 * 28, 25, 29},
                                           CullCase{500, 1, 7}));

// The move covers 60 points in one second, so 30 frames bring it to 30. The 60 frames spent hidden
// would be enough to finish it. After the return, 15 more frames must give 45, which shows the
// action was paused, neither restarted nor run on unseen.
TEST_F(TowerSceneTest, FloorsOutOfViewStandStillAndCarryOnWhenBack) {
    GameLayer* layer = layerOn(tower(20));
    ShopView* bottom = layer->viewAtIndex(0);
    engine::Node* mover = engine::Node::create();
    bottom->addChild(mover);
    mover->runAction(engine::MoveBy::create(1.0f, {60, 0}));
    frames(30);
    EXPECT_NEAR(mover->getPositionX(), 30, 1);

    // Hidden, but near enough to keep its view.
    layer->setContentOffset({0, 132 * 5}, false);
    // Offset 660 shows floors 2 to 8, so floor 0 is hidden. It must still be the same view object,
    // because the mover and its half-finished action hang on it.
    ASSERT_EQ(layer->viewAtIndex(0), bottom);
    ASSERT_FALSE(bottom->isVisible());
    frames(60);
    EXPECT_NEAR(mover->getPositionX(), 30, 1) << "hidden floors cost nothing per frame";

    layer->setContentOffset({0, 0}, false);
    ASSERT_TRUE(bottom->isVisible());
    frames(15);
    EXPECT_NEAR(mover->getPositionX(), 45, 1);
}

// Both residents move in before the layer exists, so their avatars enter the scene together with
// their floors. At offset 0 the visible band is floors 0 to 3, which leaves floor 15 hidden from
// the start.
TEST_F(TowerSceneTest, ResidentsOfFloorsOutOfViewAtStartStandStill) {
    TarnWorld* world = tower(20);
    TarnPerson* far = TarnPerson::create();
    ASSERT_TRUE(world->movePersontoHome(far, world->getShops()[15].get()));
    TarnPerson* near = TarnPerson::create();
    ASSERT_TRUE(world->movePersontoHome(near, world->getShops()[0].get()));
    layerOn(world);
    auto* farNode = dynamic_cast<engine::Node*>(far->getAvatar());
    auto* nearNode = dynamic_cast<engine::Node*>(near->getAvatar());
    ASSERT_TRUE(farNode && nearNode);
    const float farX = farNode->getPositionX(), nearX = nearNode->getPositionX();
    frames(60 * 10);
    // Compared with the starting position itself, not within a wide tolerance, because even a
    // short stroll in these 600 frames would be wrong.
    EXPECT_FLOAT_EQ(farNode->getPositionX(), farX) << "entering the scene must not wake hidden floors";
    EXPECT_NE(nearNode->getPositionX(), nearX) << "residents on screen stroll";
}

// A point in tower coordinates and the floor expected there, with -1 for a point on no floor.
struct HitCase {
    const char* where;
    float x, y;
    int32_t index;
};

class TowerHitTest : public TowerSceneTest, public ::testing::WithParamInterface<HitCase> {};

// The index is the number of whole floor heights above y 172: the fifth floor's point is 760, and
// 588 / 132 = 4.45 gives 4. A floor owns its bottom edge but not its top one, while both side
// edges count as inside. The case at 171 matters because -1 / 132 cut towards zero would wrongly
// give floor 0.
TEST_P(TowerHitTest, FloorIndexFromLocation) {
    const HitCase& c = GetParam();
    GameLayer* layer = layerOn(tower(10));
    EXPECT_EQ(layer->shopIndexFromLocation({c.x, c.y}), c.index) << c.where;
}

// Floors 0..9 from y 172 up to 1492; rooms from x 64 to 318.
INSTANTIATE_TEST_SUITE_P(
    Points, TowerHitTest,
    ::testing::Values(HitCase{"lobby band", 150, 100, -1}, HitCase{"lobby top edge", 150, 171, -1},
                      HitCase{"first floor bottom", 150, 172, 0}, HitCase{"first floor middle", 150, 240, 0},
                      HitCase{"fifth floor", 150, 172 + 4 * 132 + 60, 4}, HitCase{"top floor", 150, 1490, 9},
                      HitCase{"above the top floor", 150, 1492, -1}, HitCase{"roof", 150, 1600, -1},
                      HitCase{"left of the rooms", 63, 240, -1}, HitCase{"room's left edge", 64, 240, 0},
                      HitCase{"room's right edge", 318, 240, 0}, HitCase{"right of the rooms", 319, 240, -1}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "room's
        // left edge" becomes room_s_left_edge. Two cases whose texts differ only in punctuation
        // would clash.
        std::string n = info.param.where;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace

namespace {

TEST_F(TowerSceneTest, RideFindAndTimedElementsWaitHidden) {
    GameLayer* layer = layerOn(tower(2));
    const std::pair<const char*, engine::Node*> elements[] = {
        {"to-do icon", layer->getTodoIcon()},
        {"find-people icon", layer->getFindPeopleIcon()},
        {"find bar", layer->getFindBar()},
        {"not-found bubble", layer->getNotFoundBubble()},
        {"elevator reminder", layer->getElevatorReminderIcon()},
        {"arrow", layer->getArrow()},
        {"up button", layer->getUpButton()},
        {"down button", layer->getDownButton()},
        {"close button", layer->getCloseButton()},
        {"door display", layer->getDoorDisplay()},
        {"VIP bubble", layer->getVipBubble()},
        {"more-games icon", layer->getMoreGamesIcon()},
    };
    for (const auto& [name, node] : elements) {
        // Stops the test at a missing element, before the lines below use the pointer.
        ASSERT_NE(node, nullptr) << name;
        EXPECT_FALSE(node->isVisible()) << name;
        EXPECT_EQ(node->getParent(), layer) << name;
    }
    EXPECT_FLOAT_EQ(layer->getUpButton()->getPositionX(), 160 - 35);
    EXPECT_FLOAT_EQ(layer->getDownButton()->getPositionX(), 160 + 35);
    // 1.38 floor heights above the base is 182.16 + 40 = 222.16.
    EXPECT_FLOAT_EQ(layer->getDoorDisplay()->getPositionY(), 1.38f * 132 + 40);
}

}  // namespace
