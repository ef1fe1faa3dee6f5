// Buttons and the restricted controls: press animation, disabled items, touch areas, and which
// touches a scroll view with controls keeps for itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveTo.h"
#include "engine/nodes/LabelTTF.h"
#include "kit_fixture.h"
#include "uikit/BrixButton.h"
#include "uikit/ControlSwitchEx.h"
#include "uikit/MenuEx.h"
#include "uikit/ScrollViewEx.h"
#include "uikit/SpriteWrapper.h"
#include "uikit/TarnSpriteHolder.h"

using namespace engine;
using namespace kittest;
using namespace widgettest;

namespace {

// Simulated touches drive buttons, area-restricted menus, a switch and a scroll view, and the
// tests check what each did with them. Target records handler calls by name, so a test can compare
// both which handlers ran and their order. ButtonTest adds that recorder to the scene of KitTest;
// MenuExAreaTest and ScrollExTest build on it with a restricted menu and a page of registered
// controls. A test sends a touch, steps the director with frames() where an animation has to run,
// then reads the recorded calls, the item's scale or the view's offset. Positions are screen
// points, so the expected results depend on the layout numbers in the fixtures.
struct Target : Ref {
    std::vector<std::string> calls;
    void pressed(Ref*) { calls.push_back("pressed"); }
    void down(Ref*) { calls.push_back("down"); }
    void released(Ref*) { calls.push_back("up"); }
};

// A bare node with only a size serves as a picture wherever a test needs a touchable extent and no
// art.
Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

class ButtonTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // The fixture owns the first reference, which TearDown gives back.
        target = new Target();
    }
    void TearDown() override {
        // The base resets the director first, so the scene and its menu items are taken down while
        // the target of their callbacks is still held here.
        KitTest::TearDown();
        target->release();
    }
    // A tracked one-picture button at (100, 100).
    MenuItemScaleSprite* addButton(float scale = 1) {
        Menu* menu = BrixButton::buttonWithImageTrackSelected(
            TarnSpriteHolder::spriteHolderWithFrameOrFile("RedX.png"), {100, 100},
            MenuCallback(target, &Target::pressed), MenuCallback(target, &Target::down),
            MenuCallback(target, &Target::released));
        scene->addChild(menu);
        // The cast is unchecked: it relies on the button item being the first child of the menu
        // that the factory returns.
        auto* item = static_cast<MenuItemScaleSprite*>(menu->getChildren()[0]);
        // The scale is set only after the button is built, so a value other than 1 tests that the
        // item animates from its current resting scale and not from the one it was created with.
        item->setScale(scale);
        return item;
    }
    Target* target = nullptr;
};

TEST_F(ButtonTest, PressedButtonGrowsAndShrinksBackCallingItsHandlers) {
    MenuItemScaleSprite* item = addButton(0.8f);
    down({100, 100});
    // Ten frames of 1/60 s are about 0.17 s, enough for the growth to finish.
    frames(10);
    // A press multiplies the resting scale by 1.15, here 0.8 to 0.92, and does not set a fixed
    // size.
    EXPECT_FLOAT_EQ(item->getScale(), 0.8f * 1.15f);
    up({100, 100});
    frames(10);
    EXPECT_FLOAT_EQ(item->getScale(), 0.8f);
    // The release handler runs before the main callback, and the vector comparison pins that
    // order.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"down", "up", "pressed"}));
}

// If an item took its scale at the moment of a press as its resting scale, a second press during
// the animation would leave it too large, somewhere between 0.8 and 0.92. Gap 0 presses, releases
// and presses again without a single frame between.
TEST_F(ButtonTest, QuickPressesKeepTheFirstRestingScale) {
    // Frames between press, release and the next press; the second press starts mid-scale.
    for (int gap : {0, 1, 3, 5}) {
        MenuItemScaleSprite* item = addButton(0.8f);
        for (int press = 0; press < 2; ++press) {
            down({100, 100});
            frames(gap);
            up({100, 100});
            frames(gap);
        }
        // Twelve frames, 0.2 s, let the last shrink run out before the scale is read.
        frames(12);
        EXPECT_FLOAT_EQ(item->getScale(), 0.8f) << "gap " << gap;
        EXPECT_FLOAT_EQ(item->getNormalScale(), 0.8f) << "gap " << gap;
        // The menu has to go before the next round, which puts a new button at the same point;
        // otherwise two buttons would compete for the touch.
        item->getParent()->removeFromParentAndCleanup(true);
    }
}

TEST_F(ButtonTest, DisabledButtonNeitherGrowsNorCallsBack) {
    MenuItemScaleSprite* item = addButton();
    // The state is switched through the menu that holds the item, which is why the item's parent
    // is passed.
    BrixButton::updateMenuEnableState(static_cast<Menu*>(item->getParent()), false);
    down({100, 100});
    frames(10);
    up({100, 100});
    item->selected();  // even when driven directly
    frames(10);
    // Neither the touch nor the direct selected() call may start the growth, so the scale is
    // exactly the initial 1.
    EXPECT_FLOAT_EQ(item->getScale(), 1);
    EXPECT_TRUE(target->calls.empty());
    BrixButton::updateMenuEnableState(static_cast<Menu*>(item->getParent()), true);
    tap({100, 100});
    // Only the last entry is checked, since a tracked button also records its down and up calls.
    EXPECT_EQ(target->calls.back(), "pressed");
    BrixButton::updateMenuEnableState(nullptr, true);  // no menu: nothing
}

TEST_F(ButtonTest, TitlesAndIconsGoOnTheirPicturesAndMissingOnesAreSkipped) {
    Node* t1 = LabelTTF::create("x5 GO", "UbuntuTitling-Bold.ttf", 18);
    Node* t2 = LabelTTF::create("x5 GO", "UbuntuTitling-Bold.ttf", 18);
    Node* i1 = TarnSpriteHolder::spriteHolderWithFrameOrFile("hud_cash.png");
    Node* i2 = TarnSpriteHolder::spriteHolderWithFrameOrFile("hud_cash.png");
    Node* normal = TarnSpriteHolder::spriteHolderWithFrameOrFile("button_green_2.png");
    // Titles and icons come in pairs, the first of each for the normal picture and the second for
    // the selected one. The selected picture is null here, so t2 and i2 have nothing to be
    // attached to.
    MenuItemScaleSprite* item = BrixButtonItem::buttonWithTitleIconTargetSelector(
        t1, t2, {85, 25}, i1, i2, {20, 25}, normal, nullptr, MenuCallback(target, &Target::pressed));
    EXPECT_EQ(t1->getParent(), normal);
    EXPECT_EQ(t1->getPosition(), (Vec2{85, 25}));
    // The given point is the middle of the title, so titles of different widths stay centred on
    // the same spot.
    EXPECT_EQ(t1->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(i1->getParent(), normal);
    EXPECT_EQ(t2->getParent(), nullptr);  // its picture is missing
    EXPECT_EQ(i2->getParent(), nullptr);
    EXPECT_EQ(item->getNormalImage(), normal);
    EXPECT_EQ(item->getSelectedImage(), nullptr);

    Node* off = TarnSpriteHolder::spriteHolderWithFrameOrFile("button_gray_2.png");
    MenuItemScaleSprite* withDisabled = BrixButtonItem::buttonWithTitleSupportDisabled(
        nullptr, nullptr, {0, 0}, TarnSpriteHolder::spriteHolderWithFrameOrFile("button_green_2.png"), off,
        {});
    // The disabled picture is kept although there is no selected one and both titles are null.
    EXPECT_EQ(withDisabled->getDisabledImage(), off);
    EXPECT_EQ(withDisabled->getSelectedImage(), nullptr);

    Menu* placed = BrixButton::buttonWithSpriteatPositionTargetSelector(box(10, 10), {30, 40}, {});
    EXPECT_EQ(placed->getPosition(), (Vec2{30, 40}));
    Menu* unplaced = BrixButton::buttonWithTitleSpriteatPositionTargetSelector(nullptr, nullptr, {85, 25},
                                                                               box(10, 10), nullptr, {});
    EXPECT_EQ(unplaced->getPosition(), (Vec2{160, 240}));  // the engine's default: the screen centre
}

// One row of the table: the area given to the menu, the screen point that is tapped, and whether
// the item's callback should run.
struct AreaCase {
    const char* name;
    Rect area;
    Vec2 at;
    bool pressed;
};

// Inherits the recorder and scene from ButtonTest and takes its rows from the Areas list below.
class MenuExAreaTest : public ButtonTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(MenuExAreaTest, TouchAreaDecidesBeforeTheItems) {
    // A 100 × 100 item centred at (150, 150) in a menu restricted to the area.
    MenuEx* menu = MenuEx::create({MenuItemScaleSprite::create(box(100, 100), nullptr, nullptr,
                                                               MenuCallback(target, &Target::pressed))});
    menu->setPosition(150, 150);
    // The area is in screen coordinates and given as x, y, width and height, independent of the
    // menu's own position.
    menu->initWithTouchArea(GetParam().area);
    scene->addChild(menu);
    tap(GetParam().at);
    // Any recorded call counts as a press, because this item has only the one callback.
    EXPECT_EQ(!target->calls.empty(), GetParam().pressed);
}

// The item covers 100 to 200 on both axes, so (110, 190) is on it. The area of 50 × 50 ends at
// 150, so (180, 180) is on the item but outside the area. In the last row (250, 250) is inside the
// area but misses the item, showing that an area does not widen what can be pressed.
INSTANTIATE_TEST_SUITE_P(
    Areas, MenuExAreaTest,
    ::testing::Values(AreaCase{"no_area", {0, 0, 0, 0}, {110, 190}, true},
                      AreaCase{"zero_height_is_no_area", {0, 0, 300, 0}, {110, 190}, true},
                      AreaCase{"inside_area", {100, 100, 100, 100}, {110, 190}, true},
                      AreaCase{"on_item_outside_area", {100, 100, 50, 50}, {180, 180}, false},
                      AreaCase{"outside_item", {0, 0, 320, 480}, {250, 250}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ScrollExTest : public ButtonTest {
  protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // A 300 × 200 page at (10, 100) over content twice as high, with one button and one
        // switch on it, both registered with the view.
        Node* content = Node::create();
        // The content is 200 taller than the view, so without bouncing the vertical offset runs
        // from -200 to 0.
        content->setContentSize({300, 400});
        view = ScrollViewEx::create({300, 200}, content);
        view->setPosition(10, 100);
        view->setDirection(ScrollViewDirection::Vertical);
        view->setBounceable(false);
        // The same rectangle as the view on screen, so the controls answer only where the page is
        // visible.
        const Rect page{10, 100, 300, 200};
        menu = MenuEx::create({MenuItemScaleSprite::create(box(80, 40), nullptr, nullptr,
                                                           MenuCallback(target, &Target::pressed))});
        menu->setPosition(60, 230);  // at the start offset the button covers x 30..110, y 110..150 on screen
        menu->initWithTouchArea(page);
        content->addChild(menu);
        sw = ControlSwitchEx::create(box(60, 30), box(60, 30), box(60, 30), box(30, 30), nullptr, nullptr);
        sw->setPosition(250, 230);  // x 230..290, y 115..145 on screen
        sw->initWithTouchArea(page);
        content->addChild(sw);
        // Registration is separate from addChild: the child link draws and moves the control,
        // while this list tells the view which controls to consider when a touch begins.
        view->addMenuToContentsArray(menu);
        view->addMenuToContentsArray(sw);
        // A null menu must be ignored; the first scroll test checks that the count stays at 2.
        view->addMenuToContentsArray(static_cast<MenuEx*>(nullptr));
        scene->addChild(view);
        // Shows the upper half of the content. A point at content y 230 lands on screen at 100 -
        // 200 + 230 = 130, the height used by the touches in these tests.
        view->setContentOffset({0, -200});
    }
    ScrollViewEx* view = nullptr;
    MenuEx* menu = nullptr;
    ControlSwitchEx* sw = nullptr;
};

TEST_F(ScrollExTest, DragStartingOnAButtonScrollsThePageAndPressesNothing) {
    EXPECT_EQ(view->contentsCount(), 2u);
    // The finger moves up 100 in ten steps, so the offset goes from -200 to -100.
    drag({70, 130}, {70, 230}, 10);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -100})) << "the page follows the finger";
    EXPECT_TRUE(target->calls.empty()) << "a scroll is no press";
    auto* item = dynamic_cast<MenuItemScaleSprite*>(menu->getChildren().front());
    frames(10);
    EXPECT_FLOAT_EQ(item->getScale(), 1) << "the button let go of the touch";

    // Puts the button back under (70, 130) after the scroll moved it up by 100.
    view->setContentOffset({0, -200});
    drag({70, 130}, {72, 132});  // a tap
    EXPECT_EQ(target->calls, (std::vector<std::string>{"pressed"}));
    target->calls.clear();
    // The touch ends at x 130, beyond the button's right edge at 110, so lifting it there is no
    // press.
    drag({70, 130}, {130, 133}, 3);  // sideways off the button: the page scrolls up and down only
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -200}));
    EXPECT_TRUE(target->calls.empty()) << "lifted away from the item";
}

TEST_F(ScrollExTest, DragStartingOnASwitchScrollsUpAndDownButSlidesItSideways) {
    drag({260, 130}, {260, 230}, 10);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -100}));
    EXPECT_TRUE(sw->isOn()) << "scrolling leaves the switch as it was";
    view->setContentOffset({0, -200});
    // Both ends lie on the switch, which covers x 230 to 290, and the height does not change, so
    // nothing in this drag is vertical.
    drag({275, 130}, {235, 130}, 4);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -200})) << "the switch keeps a sideways drag";
}

TEST_F(ScrollExTest, DragStartingElsewhereScrolls) {
    CatchAll behind(-200);  // even a handler ahead of the menus gets nothing
    // x 170 lies between the button, which ends at 110, and the switch, which starts at 230.
    drag({170, 130}, {170, 230}, 10);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -100}));
    EXPECT_EQ(behind.began, 0);
    EXPECT_TRUE(target->calls.empty());
}

TEST_F(ScrollExTest, SwitchInsideTakesItsTouchesAndObeysVisibilityAndArea) {
    tap({260, 130});
    // The switch starts on, so one tap turns it off; the checks below then look for it staying
    // off.
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -200}));
    sw->getParent()->setVisible(false);  // hidden with its content
    sw->getParent()->setVisible(true);
    // Now the switch itself is hidden while its content stays visible, so a touch on its place
    // belongs to the page.
    sw->setVisible(false);
    drag({260, 130}, {260, 180}, 5);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -150}));  // the touch scrolled instead
    sw->setVisible(true);
    sw->initWithTouchArea({0, 0, 100, 100});
    // The drag left the offset at -150, so the switch is centred at 100 - 150 + 230 = 180. The new
    // area ends at 100 on both axes; had the tap reached the switch, it would be on again.
    tap({260, 180});  // now on the switch, but outside its area
    EXPECT_FALSE(sw->isOn());
}

TEST_F(ScrollExTest, SpriteWrapperMovedByAnActionScrollsTheView) {
    view->setDirection(ScrollViewDirection::Horizontal);
    // Content 900 wide in a view 300 wide allows offsets down to -600, so the target of -400 is
    // reached without clamping.
    view->getContainer()->setContentSize({900, 200});
    SpriteWrapper* wrapper = SpriteWrapper::spriteWithScrollView(view);
    scene->addChild(wrapper);
    // The wrapper's position is passed on as the content offset, which lets an ordinary move
    // action scroll a view.
    wrapper->setPosition(-100, 0);
    EXPECT_EQ(view->getContentOffset(), (Vec2{-100, 0}));
    wrapper->runAction(MoveTo::create(0.5f, {-400, 0}));
    frames(15);
    // Half of the 0.5 s has passed after 15 frames: -100 plus half of -300 is -250. The tolerance
    // of 1 allows for rounding in the summed frame times.
    EXPECT_NEAR(view->getContentOffset().x, -250, 1);
    frames(30);
    EXPECT_EQ(view->getContentOffset(), (Vec2{-400, 0}));
    EXPECT_EQ(wrapper->getScrollview(), view);
}

}  // namespace
