// Finding a resident: the icon's question, the search with the find bar, taps on the right and
// the wrong floor, the reward, cancelling, and a tower without residents.
#include "engine/base/Random.h"
#include "engine/base/Director.h"
#include "model/TarnGenerator.h"
#include "scene/HudLayer.h"
#include "tests/ui/flows_fixture.h"

namespace flowstest {
namespace {

// These tests play the search for a resident from the icon's question to its end by reward,
// refusal or cancelling. The fixture houses Ann on the top floor of three, and scripted random
// draws make the outcomes repeatable. A test asks the question, accepts it, then taps floors in
// tower coordinates; a wrong floor leaves the search running and the right one brings up the
// reward alert. The find state, the bar and the figure belong to the game scene, so each ending is
// checked for clearing them.
class FindResident : public FlowsTest {
  protected:
    void SetUp() override {
        world = tower(3);  // apartment, restaurant, apartment
        ann = TarnPerson::create();
        ann->setName("Ann");
        // Sex 1 is what makes the question say "find her?", which the first test looks for.
        ann->setSex(1);
        TarnGenerator::randomImagePartssex(ann->getImageParts(), 1);
        ASSERT_TRUE(world->movePersontoHome(ann, world->getShops()[2].get()));
        show(world);
    }
    // The point is in tower-layer coordinates, 60 above the floor's base, so it has to go through
    // tapTower, which scrolls and converts it, and not straight to tap.
    engine::Vec2 floorPoint(int index) const { return {160, game->metrics().floorY(index) + 60}; }
    // Calls the icon's handler directly, so a test can start another search without waiting for
    // the icon's timer. A failed ASSERT here returns from this helper only; the calling test
    // carries on.
    void askAndAccept() {
        engine::ScriptedRandom draw({0});
        game->chooseFindResidentOrNot(nullptr);
        ASSERT_NE(alert(), nullptr);
        pressAlertAction();
    }
    TarnWorld* world = nullptr;
    TarnPerson* ann = nullptr;
};

TEST_F(FindResident, QuestionNamesTheResidentAndYesStartsTheSearch) {
    {
        engine::ScriptedRandom draw({0});
        game->chooseFindResidentOrNot(nullptr);
    }
    const std::string q = alertText();
    EXPECT_NE(q.find("Ann"), std::string::npos) << q;
    EXPECT_NE(q.find("find her?"), std::string::npos) << q;
    pressAlertAction();
    EXPECT_TRUE(game->isFindingPerson());
    EXPECT_TRUE(game->getFindBar()->isVisible());
    EXPECT_EQ(game->flows().getFindLabel()->getString(), "Find Ann");
    EXPECT_NE(game->flows().getFindFigure(), nullptr);
    // The bubble's text is already filled in when the search starts, before any wrong floor has
    // been tapped.
    EXPECT_NE(findLabel(game->getNotFoundBubble(), "Ann is NOT in this building."), nullptr);

    // While searching the add-floor band does nothing.
    world->setTotalCoins(100000);
    tapTower(aboveRoof());
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(FindResident, WrongFloorShowsTheBubbleForAMoment) {
    auto* director = engine::Director::getInstance();
    askAndAccept();
    // On the designed screen and over a home bar, where the tower stands on the bar's edge: the
    // bubble pops up 50 points over the tapped point of the floor.
    for (const float homeBar : {0.0f, 28.0f}) {
        SCOPED_TRACE(homeBar);
        director->setSafeAreaInsets({0, 0, homeBar, 0});
        // The new insets are set first, because this call is what lays the screen out again with
        // them.
        game->screenChanged();
        tapTower(floorPoint(0));
        frames(12);
        engine::Sprite* bubble = game->getNotFoundBubble();
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_EQ(bubble->getOpacity(), 255);
        // The expected height grows with the bar: 50 over the floor point without one, 78 over it
        // with a bar of 28.
        EXPECT_FLOAT_EQ(bubble->getPositionY(), floorPoint(0).y + homeBar + 50);
        EXPECT_EQ(alert(), nullptr);
        frames(90);
        EXPECT_FALSE(bubble->isVisible());
        EXPECT_TRUE(game->isFindingPerson()) << "the search goes on";
    }
    // The insets live in the shared director, not in the scene, so the test puts them back.
    director->setSafeAreaInsets({});
}

// The reward is 50 plus the remainder of the draw divided by 50. Draw 49 gives 99, draw 50 wraps
// round to 50, and the largest 32-bit draw, 4294967295, leaves 45 and gives 95, so the draw must
// be treated as unsigned.
TEST_F(FindResident, RightFloorRewardsFiftyToNinetyNineCoins) {
    struct Case {
        uint32_t draw;
        int32_t reward;
    };
    for (const Case c : {Case{0, 50}, Case{49, 99}, Case{50, 50}, Case{4294967295u, 95}}) {
        SCOPED_TRACE(c.draw);
        askAndAccept();
        const int32_t before = world->getTotalCoins();
        {
            // This draw covers just the tap on the right floor, since the amount is settled there
            // and already stands in the alert, before OK pays it.
            engine::ScriptedRandom draw({c.draw});
            tapTower(floorPoint(2));
        }
        EXPECT_EQ(alertText(),
                  "Thanks for finding Ann. You are rewarded " + std::to_string(c.reward) + " COINS!");
        EXPECT_EQ(world->getTotalCoins(), before) << "paid on OK";
        pressAlertAction();
        EXPECT_EQ(world->getTotalCoins(), before + c.reward);
        EXPECT_FALSE(game->isFindingPerson());
        EXPECT_FALSE(game->getFindBar()->isVisible());
        EXPECT_EQ(game->flows().getFindFigure(), nullptr);
        // Both idle and the running timer pass, because idle turns into the timer only as time
        // goes on.
        EXPECT_LE(game->getFindState(), TowerFlows::FindTimer) << "the timer starts over";
    }
}

TEST_F(FindResident, AtWorkSheIsFoundAtWorkOnly) {
    TarnShop* diner = world->getShops()[1].get();
    ann->setWorkShopID(diner->getShopID());
    // The work shop ID alone names her workplace; this flag puts her there, so her home counts as
    // a wrong floor. Both are set before the search begins.
    ann->setShowupAtWork(true);
    askAndAccept();
    tapTower(floorPoint(2));  // her home, but she is at work
    EXPECT_EQ(alert(), nullptr);
    tapTower(floorPoint(1));
    EXPECT_NE(alertText().find("Thanks for finding Ann."), std::string::npos);
}

TEST_F(FindResident, NoAndTheCancelButtonEndTheSearchAndRearmTheTimer) {
    {
        engine::ScriptedRandom draw({0});
        game->chooseFindResidentOrNot(nullptr);
    }
    pressAlertCancel();
    EXPECT_FALSE(game->isFindingPerson());
    EXPECT_EQ(game->getFindState(), TowerFlows::FindIdle);

    askAndAccept();
    game->cancelFindResidentTask(nullptr);
    EXPECT_FALSE(game->getFindBar()->isVisible());
    EXPECT_EQ(game->flows().getFindFigure(), nullptr);
    // Cancelling leaves the state idle, and the timer is armed by a later update, so some time has
    // to pass first.
    seconds(1);
    EXPECT_EQ(game->getFindState(), TowerFlows::FindTimer);
    // The icon is due at least 150 seconds after the timer was armed, which happened within the
    // last second. If the total time is now 10, arming was at 9 or later, so the icon time must be
    // 159 or more.
    EXPECT_GE(game->getFindIconTime(), game->getTotalTime() - 1 + 150);
}

// The find bar along the bottom of the screen leaves the coins and bucks counters to be read, on
// the designed screen and on a tall one with a home bar, also when the shape changes mid-search.
TEST_F(FindResident, TheFindBarLeavesTheCoinsAndBucksCountersUncovered) {
    // A bounding box is given in the parent's coordinates, so its origin is converted through the
    // parent, not through the node itself.
    const auto screenBox = [](engine::Node* n) {
        const engine::Rect b = n->getBoundingBox();
        return engine::Rect{n->getParent()->convertToWorldSpace(b.origin), b.size};
    };
    struct Shape {
        float height;
        engine::EdgeInsets safe;
    };
    auto* director = engine::Director::getInstance();
    askAndAccept();
    // The search is accepted once, before the loop, so the second shape arrives while the bar is
    // already showing.
    for (const Shape shape : {Shape{480, {}}, Shape{693, {39, 0, 28, 0}}}) {
        SCOPED_TRACE(shape.height);
        director->setWinSize({320, shape.height});
        director->setSafeAreaInsets(shape.safe);
        // Window size and insets must both be in place before this call, or the layout would use
        // one old value.
        game->screenChanged();
        engine::Node* bar = game->getFindBar()->getChildren().front();  // its background
        ASSERT_TRUE(game->getFindBar()->isVisible());
        const engine::Rect barBox = screenBox(bar);
        EXPECT_GE(barBox.origin.y, shape.safe.bottom);
        for (const HudLayer::Counter c : {HudLayer::kCoins, HudLayer::kBucks}) {
            const engine::Rect counter = screenBox(game->getHud()->getCounterItem(c));
            EXPECT_GE(barBox.origin.y, counter.getMaxY()) << "the bar is above counter " << c;
        }
    }
    director->setWinSize({320, 480});
    director->setSafeAreaInsets({});
}

// Uses the plain fixture, because FindResident would move Ann in.
TEST_F(FlowsTest, FindIconInATowerWithoutResidentsSilentlyStartsOver) {
    show(tower(2));
    game->chooseFindResidentOrNot(nullptr);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(game->isFindingPerson());
    EXPECT_EQ(game->getFindState(), TowerFlows::FindIdle);
}

}  // namespace
}  // namespace flowstest
