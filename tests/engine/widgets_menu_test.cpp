// Menus: which item a touch reaches, swallowing ahead of ordinary handlers, pictures per state.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestFixture.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemLabel.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/MenuItemToggle.h"
#include "widgets_touch.h"

using namespace engine;
using namespace widgettest;

namespace {

Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

// Target for menu callbacks. It keeps the sender of each press, so tests can check both how many
// there were and which item sent them.
struct Recorder : Ref {
    std::vector<Ref*> senders;
    void pressed(Ref* sender) { senders.push_back(sender); }
};

class MenuTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture owns the reference that new creates and gives it up in TearDown.
        rec = new Recorder();
        // One 40 × 20 item centred at (100, 200) on the screen.
        item = MenuItemSprite::create(box(40, 20), box(40, 20), box(40, 20),
                                      MenuCallback(rec, &Recorder::pressed));
        // With the menu at (100, 200) the item covers x 80 to 120 and y 190 to 210, which the
        // touch points in the tests rely on.
        menu = Menu::create({item});
        menu->setPosition(100, 200);
        scene->addChild(menu);
    }
    void TearDown() override {
        // The base class tears down first, so the recorder that the item's callback points to is
        // still alive during that step.
        EngineTest::TearDown();
        rec->release();
    }
    Recorder* rec = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
};

// One touch as a list of points with its expected outcome. A path needs at least a first and a
// last point, which may be the same.
struct PathCase {
    const char* name;
    std::vector<Vec2> path;  // down, moves..., up
    size_t presses;
    int reachesBehind;  // touches the priority-0 handler got
};

class MenuPathTest : public MenuTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MenuPathTest, ActivatesOnlyWhenLiftedOnTheItem) {
    CatchAll behind;
    const auto& path = GetParam().path;
    down(path.front());
    // Sends only the points between the first and the last, so a two-point path has no moves.
    // Writing i + 1 < size() avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < path.size(); ++i) move(path[i]);
    up(path.back());
    EXPECT_EQ(rec->senders.size(), GetParam().presses);
    if (!rec->senders.empty()) {
        EXPECT_EQ(rec->senders[0], item);
    }
    // A touch that starts on the item stays with the menu even if it slides off, so the handler
    // behind gets nothing although no press is reported.
    EXPECT_EQ(behind.began, GetParam().reachesBehind);
}

// The edge case is exactly half the item's size from its centre, 100 + 20 and 200 + 10, and still
// counts as a hit; x 125 is outside. Sliding to (100, 260) and back to (95, 195) presses, because
// what matters is where the finger lifts.
INSTANTIATE_TEST_SUITE_P(
    Paths, MenuPathTest,
    ::testing::Values(PathCase{"tap_on_item", {{100, 200}, {100, 200}}, 1, 0},
                      PathCase{"tap_on_edge", {{120, 210}, {120, 210}}, 1, 0},
                      PathCase{"tap_beside_item", {{125, 200}, {125, 200}}, 0, 1},
                      PathCase{"slide_off_and_lift", {{100, 200}, {100, 260}, {100, 260}}, 0, 0},
                      PathCase{"slide_off_and_back", {{100, 200}, {100, 260}, {95, 195}, {95, 195}}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, DisabledItemsHiddenAncestorsAndDisabledMenusLetTouchesThrough) {
    struct Case {
        const char* name;
        std::function<void()> apply;
    };
    Node* holder = Node::create();
    scene->addChild(holder);
    // Holds a reference while the menu has no parent; without it, leaving the scene could destroy
    // the menu before the holder takes it.
    RefPtr<Menu> keep(menu);
    menu->removeFromParentAndCleanup(false);
    holder->addChild(menu);
    const Case cases[] = {
        {"item disabled", [&] { item->setEnabled(false); }},
        {"item hidden", [&] { item->setVisible(false); }},
        {"parent hidden", [&] { holder->setVisible(false); }},
        {"menu disabled", [&] { menu->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Everything is switched back on before each case, so the one change under test is the
        // only thing that can let the touch through.
        item->setEnabled(true);
        item->setVisible(true);
        holder->setVisible(true);
        menu->setEnabled(true);
        c.apply();
        // Created inside the loop so that its count starts afresh for each case.
        CatchAll behind;
        tap({100, 200});
        EXPECT_TRUE(rec->senders.empty()) << c.name;
        EXPECT_EQ(behind.began, 1) << c.name;
    }
}

TEST_F(MenuTest, PicturesFollowPressedAndDisabledStates) {
    Node* normal = item->getNormalImage();
    Node* pressed = item->getSelectedImage();
    Node* disabled = item->getDisabledImage();
    // The touch is held down here, because the pressed picture shows only until the finger lifts.
    down({100, 200});
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    up({100, 200});
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());

    // Without pressed and disabled pictures the normal one serves every state.
    MenuItemSprite* plain = MenuItemSprite::create(box(10, 10));
    // Called directly, since this item is in no menu that could deliver a touch.
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    plain->setEnabled(false);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ReplacingAPictureKeepsTheNewOneAndDropsTheOld) {
    // The extra reference keeps the old picture alive after the item drops it, so its parent can
    // still be checked.
    RefPtr<Node> old(item->getNormalImage());
    Node* fresh = box(50, 30);
    item->setNormalImage(fresh);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(fresh->getParent(), item);
    // The item takes on the new picture's size, which changes it from 40 × 20 to 50 × 30.
    EXPECT_EQ(item->getContentSize(), (Size{50, 30}));
}

TEST_F(MenuTest, HandlerRemovingTheMenuDuringItsPressIsSafe) {
    // The handler removes the menu while that menu is still delivering the touch, so the menu and
    // its item must survive until the call has returned.
    item->setCallback([this](Ref*) { menu->removeFromParentAndCleanup(true); });
    tap({100, 200});
    // Runs frames after the removal so that any releases put off until then happen inside the
    // test.
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ToggleShowsTheNextStateBeforeItsHandlerRuns) {
    std::vector<unsigned> seen;
    // The handler reads the index from the sender. Starting at 0, the first tap moves to 1 and the
    // second wraps to 0, so seen is 1, 0; the old state would have given 0, 1.
    MenuItemToggle* toggle = MenuItemToggle::create(
        [&seen](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        {MenuItemSprite::create(box(30, 30)), MenuItemSprite::create(box(30, 30))});
    Menu* m = Menu::create({toggle});
    // Placed clear of the fixture's own menu, which is still in the scene and would otherwise
    // compete for the taps.
    m->setPosition(200, 50);
    scene->addChild(m);
    tap({200, 50});
    tap({200, 50});
    // Setting the index in code does not run the handler, so seen keeps just the two taps. With
    // two states 7 is out of range and the index stays at 1.
    toggle->setSelectedIndex(1);
    toggle->setSelectedIndex(7);  // ignored
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
}

TEST_F(MenuTest, LabelItemGrowsWhilePressedAndGreysWhenDisabled) {
    Node* label = box(60, 20);
    MenuItemLabel* li = MenuItemLabel::create(label, MenuCallback(rec, &Recorder::pressed));
    Menu* m = Menu::create({li});
    m->setPosition(160, 400);
    scene->addChild(m);
    down({160, 400});
    // The scale applies only while the item is held; lifting restores 1.0 and reports the press.
    EXPECT_FLOAT_EQ(li->getScale(), 1.2f);
    up({160, 400});
    EXPECT_FLOAT_EQ(li->getScale(), 1.0f);
    EXPECT_EQ(rec->senders.size(), 1u);
    li->setEnabled(false);
    // The grey goes on the label node itself, not just on the item, and enabling the item again
    // turns the label white.
    EXPECT_EQ(label->getColor(), (Color3B{126, 126, 126}));
    li->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3B::white());
}

}  // namespace
