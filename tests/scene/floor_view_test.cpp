// What a floor shows: number sign, construction clock, level icons and status indicator.
#include "tests/scene/TowerSceneFixture.h"

namespace {

// Frame names in the order of the sprites, so that comparing the lists checks number, kind and
// order at once.
std::vector<std::string> names(const std::vector<engine::Sprite*>& sprites) {
    std::vector<std::string> out;
    for (auto* s : sprites) out.push_back(s->getDisplayFrameName());
    return out;
}

TEST_F(TowerSceneTest, SignsReadDoorNumberPlusTwoAndShrinkForThreeDigits) {
    GameLayer* layer = layerOn(tower(100));
    EXPECT_EQ(layer->viewAtIndex(0)->getDoorLabel()->getString(), "2");
    EXPECT_FLOAT_EQ(layer->viewAtIndex(0)->getDoorLabel()->getScale(), 1);
    // Index 97 reads 97 + 2 = 99, the last sign with two digits, and index 98 below reads 100, the
    // first that must shrink. Floors this far up may have no view yet, in which case viewAtIndex
    // gives null.
    EXPECT_EQ(layer->floorViewAt(97)->getDoorLabel()->getString(), "99");
    EXPECT_FLOAT_EQ(layer->floorViewAt(97)->getDoorLabel()->getScale(), 1);
    ShopView* hundred = layer->floorViewAt(98);
    EXPECT_EQ(hundred->getDoorLabel()->getString(), "100");
    EXPECT_FLOAT_EQ(hundred->getDoorLabel()->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(hundred->getDoorLabel()->getPositionY(), 53);
}

// A site's build period and what its clock must read. Only secondsLater counts as time passed, not
// the tick after it: 5 minutes are 300 s, and 299 s later the text is 00:01.
struct ClockCase {
    int32_t buildMinutes;
    int64_t secondsLater;  // clock advanced, then one world tick
    const char* text;
    // The label's place depends on the length of its text: 185 with hours, 202 with minutes and
    // seconds only.
    float x;
};

class FloorClock : public TowerSceneTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FloorClock, CountsDownTheBuildPeriod) {
    const ClockCase& c = GetParam();
    TarnWorld* world = tower(2);
    engine::RefPtr<TarnShop> building = world->buildShop(ShopGenreApartment, 0);
    building->setBuildPeriod(c.buildMinutes);
    GameLayer* layer = layerOn(world);
    ShopView* v = layer->viewAtIndex(2);
    // With 0 no tick runs at all, so these rows check the text written when the view is made.
    if (c.secondsLater > 0) {
        clock.advance(c.secondsLater);
        seconds(1);
    }
    ASSERT_NE(v->getClockLabel(), nullptr);
    EXPECT_EQ(v->getClockLabel()->getString(), c.text);
    EXPECT_FLOAT_EQ(v->getClockLabel()->getPositionX(), c.x);
    EXPECT_FLOAT_EQ(v->getClockLabel()->getPositionY(), 112);
    // While the clock runs the room's own parts stay hidden;
    // ConstructionEndRemovesClockAndShowsTheRoom checks that they come back.
    EXPECT_FALSE(v->getUpSprite()->isVisible());
    EXPECT_FALSE(v->getTitleLabel()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Periods, FloorClock,
                         ::testing::Values(ClockCase{60, 0, "01:00:00", 185}, ClockCase{5, 0, "05:00", 202},
                                           ClockCase{60, 1, "59:59", 202}, ClockCase{150, 1, "02:29:59", 185},
                                           ClockCase{5, 299, "00:01", 202}));

// Above the lobby the site is hidden with its view kept (5 floors below it) or has no view at
// all (30 below): either way the clock shows the time left once the floor is on the screen.
class ClockOffScreen : public TowerSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClockOffScreen, IsWrittenWhenItsFloorShows) {
    // Serves as both a count and an index: the floors below take 0 to below - 1, so the site
    // itself is at below.
    const int below = GetParam();
    TarnWorld* world = tower(below);
    engine::RefPtr<TarnShop> building = world->buildShop(ShopGenreApartment, 0);
    building->setBuildPeriod(60);
    GameLayer* layer = layerOn(world);
    ShopView* v = layer->viewAtIndex(below);
    if (v) {
        ASSERT_FALSE(v->isVisible()) << "the top floor is above the lobby";
    } else {
        // Keeps the missing view from excusing a near floor: with 5 below, a null view fails here.
        ASSERT_GT(below, 10) << "only a far floor has no view";
    }
    clock.advance(1);
    seconds(1);
    if (v) {
        EXPECT_EQ(v->getClockLabel()->getString(), "01:00:00") << "not drawn while nobody sees it";
    }
    // A floor is 132 high, so 5 floors scroll by 660. No frame is stepped afterwards: the clock
    // has to be right as soon as the floor shows, not at the next tick.
    layer->setContentOffset({0, below * 132.0f}, false);
    // Asked for again because the far floor may have got its view only through the scroll.
    v = layer->viewAtIndex(below);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->getClockLabel()->getString(), "59:59");
    // The text has lost its hours since 01:00:00, so the label must have moved from 185 as well.
    EXPECT_FLOAT_EQ(v->getClockLabel()->getPositionX(), 202);
}

INSTANTIATE_TEST_SUITE_P(Heights, ClockOffScreen, ::testing::Values(5, 30));

TEST_F(TowerSceneTest, ConstructionEndRemovesClockAndShowsTheRoom) {
    TarnWorld* world = tower(2);
    engine::RefPtr<TarnShop> building = world->buildShop(ShopGenreRestaurant, 0);
    GameLayer* layer = layerOn(world);
    ShopView* v = layer->viewAtIndex(2);
    // No build period is set in this test, so these 5 minutes have to cover the one buildShop
    // gives.
    clock.advance(5 * 60);
    seconds(1);
    EXPECT_EQ(building->getStatus(), ShopStatusOpen);
    EXPECT_EQ(v->getClockLabel(), nullptr);
    EXPECT_EQ(v->getConstructSprite(), nullptr);
    EXPECT_TRUE(v->getUpSprite()->isVisible());
    EXPECT_TRUE(v->getTitleLabel()->isVisible());
}

TEST(FloorClockText, HoursOnlyFromAnHourOrWhenAsked) {
    // The rows sit on both sides of each change of format. Days begin at 100 hours: 360000 s are 4
    // days and 4 hours. From 100 days the hours are dropped. The flag matters below one hour,
    // where 59 s gain a leading 00, and negative time reads as zero. The largest period is
    // multiplied in 64 bits because its seconds would overflow an int32_t.
    struct {
        int64_t seconds;
        bool alwaysHour;
        const char* text;
    } cases[] = {{3599, false, "59:59"},
                 {3600, false, "01:00:00"},
                 {0, false, "00:00"},
                 {59, true, "00:00:59"},
                 {359999, false, "99:59:59"},
                 {360000, false, "4d 04h"},
                 {100 * 86400 - 1, true, "99d 23h"},
                 {100 * 86400, false, "100d"},
                 // The largest build period a save holds, with the most a level adds.
                 {(int64_t{INT32_MAX} + 45) * 60, true, "1491308d"},
                 {-5, false, "00:00"}};
    for (auto& c : cases) {
        EXPECT_EQ(ShopView::labelFromSecondsalwaysShowHour(c.seconds, c.alwaysHour), c.text) << c.seconds;
    }
}

// The icons expected at a shop level; at[k] is the position of icons[k].
struct LevelCase {
    int32_t level;
    std::vector<std::string> icons;
    std::vector<engine::Vec2> at;
};

class FloorLevelIcons : public TowerSceneTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FloorLevelIcons, ShowStarsDiamondsOrCrowns) {
    const LevelCase& c = GetParam();
    TarnWorld* world = tower(2);
    world->getShops()[0]->setShopLevel(c.level);
    ShopView* v = layerOn(world)->viewAtIndex(0);
    EXPECT_EQ(names(v->getLevelIcons()), c.icons);
    // Bounded by both lists, so a wrong number of icons fails in the comparison above instead of
    // reading past the end.
    for (size_t k = 0; k < c.at.size() && k < v->getLevelIcons().size(); ++k) {
        EXPECT_FLOAT_EQ(v->getLevelIcons()[k]->getPositionX(), c.at[k].x) << k;
        EXPECT_FLOAT_EQ(v->getLevelIcons()[k]->getPositionY(), c.at[k].y) << k;
    }
}

// Level 3 is a full row of stars, running leftwards in steps of 17 from x 242, and level 4 starts
// over with a single diamond, which has a place of its own.
INSTANTIATE_TEST_SUITE_P(
    Levels, FloorLevelIcons,
    ::testing::Values(
        LevelCase{0, {}, {}},
        LevelCase{3, {"shopstar.png", "shopstar.png", "shopstar.png"}, {{242, 121}, {225, 121}, {208, 121}}},
        LevelCase{4, {"diamond.png"}, {{238, 124}}},
        LevelCase{9, {"crown.png", "crown.png", "crown.png"}, {{242, 121}, {225, 121}, {208, 121}}}));

TEST_F(TowerSceneTest, IndicatorFollowsTheFloorStatus) {
    TarnWorld* world = tower(2);
    TarnShop* restaurant = world->getShops()[1].get();
    GameLayer* layer = layerOn(world);
    ShopView* v = layer->viewAtIndex(1);

    restaurant->productAt(0)->setStatus(ProductStatusReady);
    // The product's status alone changes nothing on the view; the tick derives the floor's status
    // from it, and the indicator follows that.
    seconds(1);
    ASSERT_NE(v->getCurIndicator(), nullptr);
    EXPECT_EQ(v->getCurIndicator()->getDisplayFrameName(), "shop-status-product.png");
    EXPECT_TRUE(v->getIndicatorBk()->isVisible());
    EXPECT_FALSE(v->getProgressBarBk()->isVisible());

    restaurant->productAt(0)->setStatus(ProductStatusRestocking);
    // Restocking starts at the clock's present time, so it is still under way when the tick looks
    // at it.
    restaurant->productAt(0)->setStartTime(engine::Clock::now());
    seconds(1);
    EXPECT_EQ(v->getCurIndicator()->getDisplayFrameName(), "shop-status-restocking.png");
    EXPECT_FLOAT_EQ(v->getCurIndicator()->getPositionY(), 83);
    EXPECT_TRUE(v->getProgressBarBk()->isVisible());

    restaurant->productAt(0)->setStatus(ProductStatusEmpty);
    // With the slot empty and nobody working here, the floor falls back to plain open, a status
    // without indicator or bubble.
    restaurant->getWorkers().clear();
    seconds(1);
    EXPECT_EQ(restaurant->getStatus(), ShopStatusOpen);
    EXPECT_EQ(v->getCurIndicator(), nullptr);
    EXPECT_FALSE(v->getIndicatorBk()->isVisible());
}

}  // namespace
