// Alerts and dialogs: the open-dialog count, which button was pressed, the order in which the
// delegate and the blocks hear of it, dismissal when a dialog leaves, opacity reaching the parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "kit_fixture.h"
#include "tests/support/NodeQueries.h"
#include "uikit/DialogLayer.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnAlertViewDelegate.h"
#include "uikit/TarnSpriteHolder.h"

using namespace engine;
using namespace kittest;
using namespace widgettest;

namespace {

// Where the buttons of an alert land on a 320 × 480 screen.
constexpr Vec2 kCancelButton{77, 162};
// Also hits the action button when it stands alone in the middle of the box, as the action_alone
// case shows.
constexpr Vec2 kActionButton{211, 162};
// Reaches from 25 to 452, past the right edge of a screen 320 wide. The button points above
// therefore cannot be worked out from this frame.
const Rect kCallerFrame{25, 80, 427, 136};

// A dialog with nothing of its own, to test what DialogLayer does by itself. It comes back
// autoreleased, so the parent it is added to keeps it alive; a test that uses it after removal
// holds a RefPtr.
class TestDialog : public DialogLayer {
  public:
    static TestDialog* create() {
        auto* d = new TestDialog();
        d->autorelease();
        return d;
    }
};

// Writes what the delegate and both blocks are told into one list, so that comparing the list also
// checks the order. It is a Ref because TarnBlock calls its methods through a target object.
struct Journal : Ref, TarnAlertViewDelegate {
    std::vector<std::string> events;
    TarnAlertView* alert = nullptr;
    void tarnAlertViewClickedButtonAtIndex(TarnAlertView* a, int index) override {
        // The alert is already off the screen when the delegate hears of it.
        events.push_back("delegate " + std::to_string(index) + (a->getParent() ? " shown" : " gone"));
    }
    void ok(Ref*) { events.push_back("ok block"); }
    void cancel(Ref*) { events.push_back("cancel block"); }
};

// Passing std::nullopt for `cancel` leaves out that button, and getCancelMenu is then null. The
// caller does not own the result: an alert that is needed after it has been dismissed must be held
// in a RefPtr.
TarnAlertView* showAlert(Node* game, const std::optional<std::string>& cancel = "NO") {
    TarnAlertView* a =
        TarnAlertView::create(kCallerFrame, "Not enough BUCKS. Get more BUCKS?", cancel, "YES");
    a->showInView(game);
    return a;
}

class AlertTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        journal = new Journal();
    }
    void TearDown() override {
        // The base is torn down first, because an alert left over from the test may still have the
        // journal as its delegate. Only then is the reference from SetUp given back.
        KitTest::TearDown();
        journal->release();
    }
    Journal* journal = nullptr;
};

TEST_F(AlertTest, DialogAndAlertOverItEachHoldOneCount) {
    TestDialog* dialog = TestDialog::create();
    game->addChild(dialog, 1);
    EXPECT_EQ(host.count, 1u);
    // A second flow asking to open something now learns that a dialog is open.
    EXPECT_EQ(host.increaseDialogLayerCount(), 1u);
    // Asking raised the count as well: it returned 1, the value before, and left 2. Lowering it
    // again leaves the dialog's own count, so the alert below brings it to 2.
    host.decreaseDialogLayerCount();
    TarnAlertView* alert = showAlert(game);
    EXPECT_EQ(host.count, 2u);
    tap(kActionButton);
    EXPECT_TRUE(alert->isDismissed());
    EXPECT_EQ(host.count, 1u);
    dialog->removeAndCleanupSelf();
    EXPECT_EQ(host.count, 0u);
}

// One tap on an alert with or without a cancel button, and the journal expected from it. Empty
// events mean that the tap met no button and the alert stays open.
struct PressCase {
    const char* name;
    bool withCancel;
    Vec2 at;
    std::vector<std::string> events;
};

class AlertPressTest : public AlertTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AlertPressTest, DelegateHearsTheIndexBeforeTheBlockRuns) {
    const PressCase& c = GetParam();
    TarnAlertView* alert = showAlert(game, c.withCancel ? std::optional<std::string>("NO") : std::nullopt);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getCancelMenu() != nullptr, c.withCancel);
    // The delegate and both blocks are all set in each case, so a call to the wrong one would show
    // up in the journal.
    alert->setDelegate(journal);
    alert->setOkBlock(TarnBlock::create(journal, &Journal::ok));
    alert->setCancelBlock(TarnBlock::create(journal, &Journal::cancel));
    frames(12);  // faded in
    tap(c.at);
    EXPECT_EQ(journal->events, c.events);
    // A press closes the alert and gives its count back; a tap that met no button leaves the count
    // at 1.
    EXPECT_EQ(host.count, c.events.empty() ? 1u : 0u);
}

// The index belongs to the button's role and not to its place: the action is 1 even when it is the
// only button. The last case taps where the cancel button would have been and must cause nothing.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AlertPressTest,
    ::testing::Values(PressCase{"cancel", true, kCancelButton, {"delegate 0 gone", "cancel block"}},
                      PressCase{"action", true, kActionButton, {"delegate 1 gone", "ok block"}},
                      PressCase{"action_alone", false, kActionButton, {"delegate 1 gone", "ok block"}},
                      PressCase{"no_cancel_button_there", false, kCancelButton, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertTest, PressWithoutDelegateOrBlocksOnlyCloses) {
    showAlert(game);
    tap(kCancelButton);
    EXPECT_EQ(host.count, 0u);
    EXPECT_EQ(game->getChildrenCount(), 0u);
}

// The block shows a new alert from inside the press on the first. The count must be 1 and not 2,
// which shows that the first gives up its place before the second takes it. Afterwards `first` is
// only compared as a pointer, never used, since nothing here keeps it alive.
TEST_F(AlertTest, BlockMayOpenTheNextAlert) {
    TarnAlertView* first = showAlert(game);
    first->setOkBlock(TarnBlock::create([this](Ref*) { showAlert(game); }));
    tap(kActionButton);
    EXPECT_EQ(host.count, 1u);
    ASSERT_EQ(game->getChildrenCount(), 1u);
    EXPECT_NE(game->getChildren()[0], first);
}

TEST_F(AlertTest, DismissingTwiceLowersTheCountOnceAndTellsNobody) {
    TarnAlertView* alert = showAlert(game);
    alert->setDelegate(journal);
    alert->setOkBlock(TarnBlock::create(journal, &Journal::ok));
    // The layer lets go of the alert on the first dismissal, and the test still calls it
    // afterwards.
    RefPtr<TarnAlertView> keep(alert);
    alert->dismissAlert();
    alert->dismissAlert();
    EXPECT_EQ(host.count, 0u);
    EXPECT_EQ(alert->getParent(), nullptr);
    EXPECT_TRUE(journal->events.empty());
    // A press reaching a dismissed alert still tells the delegate but counts nothing again.
    alert->okClicked(nullptr);
    EXPECT_EQ(host.count, 0u);
}

TEST_F(AlertTest, LeavingDialogClosesTheAlertOnTheGameLayerUnlessTold) {
    for (bool keepAlerts : {false, true}) {
        TestDialog* dialog = TestDialog::create();
        game->addChild(dialog, 1);
        showAlert(game);
        ASSERT_EQ(host.count, 2u);
        // Must come after addChild, because entering the scene sets the flag back to true.
        if (keepAlerts) dialog->setDismissAlertsOnExit(false);
        dialog->removeAndCleanupSelf();
        if (!keepAlerts) {
            EXPECT_EQ(host.count, 0u);  // the alert and the dialog
            EXPECT_EQ(game->getChildrenCount(), 0u);
        } else {
            EXPECT_EQ(host.count, 1u);
            ASSERT_EQ(game->getChildrenCount(), 1u);
            // In this round the alert outlived its dialog and still holds a count, so it is closed
            // by hand to reach 0 at the end.
            static_cast<TarnAlertView*>(game->getChildren()[0])->dismissAlert();
        }
        EXPECT_EQ(host.count, 0u);
    }
}

// One alert at a time: later ones wait and come up in order as the ones before them go, whether
// pressed, dismissed, or taken away while they wait; what a button opens comes before them.
TEST_F(AlertTest, AlertsWaitTheirTurn) {
    TarnAlertView* a = showAlert(game);
    TarnAlertView* b = showAlert(game, std::nullopt);
    TarnAlertView* c = showAlert(game);
    // Waiting alerts are not children of the layer, and both are looked at again after they have
    // closed.
    RefPtr<TarnAlertView> keepB(b), keepC(c);
    EXPECT_EQ(openAlerts(game), std::vector<TarnAlertView*>{a});
    EXPECT_EQ(host.count, 1u) << "a waiting alert holds no count";
    EXPECT_TRUE(b->isWaiting());
    // Asked of the alert on screen, which knows how many stand behind it: b and c.
    EXPECT_EQ(a->waitingCount(), 2u);

    // The action opens a follow-up: it shows first, then b and c in their turn.
    TarnAlertView* followUp = nullptr;
    a->setOkBlock(TarnBlock::create([&](Ref*) { followUp = showAlert(game, std::nullopt); }));
    frames(12);
    tap(kActionButton);
    ASSERT_NE(followUp, nullptr);
    EXPECT_EQ(openAlerts(game), std::vector<TarnAlertView*>{followUp});
    // The follow-up went ahead of the queue and took it over, so b and c now wait behind it in the
    // same order.
    EXPECT_EQ(followUp->waitingCount(), 2u);

    followUp->dismissAlert();
    EXPECT_EQ(openAlerts(game), std::vector<TarnAlertView*>{b});
    c->dismissAlert();  // taken away while it waits: never shows
    EXPECT_FALSE(c->isWaiting());
    frames(12);
    // Presses b, the only one left. With c withdrawn, nothing comes up after it and the count
    // falls to 0.
    tap(kActionButton);
    EXPECT_TRUE(openAlerts(game).empty());
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(host.count, 0u);
}

// Dismissing the shown alert normally brings up the next one. Here the layer has left the scene by
// then, so b must be dropped: no longer waiting, without a parent and without a count.
TEST_F(AlertTest, WaitingAlertsGoWithTheLayerTheyWaitedOn) {
    // Held here because removeFromParent would otherwise free the layer, and with it the alert
    // `a`, which is dismissed after that.
    RefPtr<Node> layer(Node::create());
    game->addChild(layer.get());
    TarnAlertView* a = showAlert(layer.get());
    RefPtr<TarnAlertView> b(showAlert(layer.get()));
    ASSERT_TRUE(b->isWaiting());
    layer->removeFromParent();
    a->dismissAlert();
    EXPECT_FALSE(b->isWaiting());
    EXPECT_EQ(b->getParent(), nullptr) << "not shown on a layer off the screen";
    EXPECT_EQ(host.count, 0u);
}

TEST_F(AlertTest, EnteringAgainSetsDismissAlertsOnExit) {
    TestDialog* dialog = TestDialog::create();
    RefPtr<TestDialog> keep(dialog);
    // Set before the dialog enters, so it does not last: entering puts the flag back to true. To
    // keep alerts open, a caller sets it after addChild.
    dialog->setDismissAlertsOnExit(false);
    game->addChild(dialog);
    EXPECT_TRUE(dialog->getDismissAlertsOnExit());
    dialog->removeFromParentAndCleanup(true);
}

TEST_F(AlertTest, DialogSwallowsTouchesButItsOwnMenusStillWork) {
    CatchAll tower;  // like the tower's scroll view, registered before the dialog
    int pressed = 0;
    TestDialog* dialog = TestDialog::create();
    Node* pic = Node::create();
    pic->setContentSize({40, 40});
    auto* item = MenuItemSprite::create(pic, nullptr, nullptr, [&pressed](Ref*) { ++pressed; });
    Menu* menu = Menu::create({item});
    // The item sits at the menu's own position, so the tap at {300, 460} falls on it.
    menu->setPosition(300, 460);
    dialog->addChild(menu);
    game->addChild(dialog);
    tap({100, 100});
    tap({300, 460});
    // Neither tap reached the tower: the dialog took the one on empty space and its menu the
    // other.
    EXPECT_EQ(tower.began, 0);
    EXPECT_EQ(pressed, 1);
    dialog->removeAndCleanupSelf();
    tap({100, 100});
    // With the dialog gone the same tap gets through, which shows that it was the dialog that held
    // it back.
    EXPECT_EQ(tower.began, 1);
}

TEST_F(AlertTest, OpacityReachesPicturesAndLabelsButNotMenus) {
    TarnAlertView* alert = showAlert(game);
    EXPECT_EQ(alert->getBackground()->getOpacity(), 0);  // fading in from transparent
    frames(12);
    EXPECT_EQ(alert->getBackground()->getOpacity(), 255);
    alert->setOpacity(100);
    EXPECT_EQ(alert->getBackground()->getOpacity(), 100);
    EXPECT_EQ(alert->getMessageLabel()->getOpacity(), 100);
    // The label is given 100 itself. If the box's opacity were applied to it once more, about 39
    // would be shown (100 × 100 / 255).
    EXPECT_EQ(alert->getMessageLabel()->getDisplayedOpacity(), 100);  // not multiplied twice
    EXPECT_EQ(alert->getActionMenu()->getOpacity(), 255);
    // A plain layer between a container and a picture stops the forwarding.
    ContainerLayer* page = ContainerLayer::create();
    // Two branches under the page: page, plain, deep and page, near, onNear. Opacity is handed
    // from parent to child, so a plain Layer in between leaves `deep` at 255, while `near` passes
    // its 40 on to the sprite on it.
    Layer* plain = Layer::create();
    TarnSpriteHolder* deep = TarnSpriteHolder::spriteHolderWithFrameOrFile("RedX.png");
    TarnSpriteHolder* near = TarnSpriteHolder::spriteHolderWithFrameOrFile("RedX.png");
    Sprite* onNear = Sprite::create();
    near->addChild(onNear);
    plain->addChild(deep);
    page->addChild(plain);
    page->addChild(near);
    page->setOpacity(40);
    EXPECT_EQ(deep->getOpacity(), 255);
    EXPECT_EQ(near->getOpacity(), 40);
    EXPECT_EQ(onNear->getOpacity(), 40);
    page->setColor({1, 2, 3});
    // Colour is not handed down as opacity is: the page's new colour leaves the picture white.
    EXPECT_EQ(near->getDisplayedColor(), Color3B::white());
}

TEST_F(AlertTest, BucksLookWaitingLookAndShift) {
    TarnAlertView* alert = showAlert(game);
    auto* item =
        static_cast<MenuItemSprite*>(alert->getActionMenu()->getChildByTag(TarnAlertView::kActionItemTag));
    ASSERT_NE(item, nullptr);
    // Kept only to be compared; the change below puts another image in its place, after which this
    // pointer must not be used.
    Node* before = item->getNormalImage();
    alert->modifyActionButtonAsConsumeCash();
    ASSERT_NE(item->getNormalImage(), before);
    EXPECT_EQ(item->getNormalImage()->getChildrenCount(), 2u);  // bucks icon and title
    EXPECT_EQ(item->getSelectedImage()->getChildrenCount(), 2u);

    alert->modifyFontSize(14);
    EXPECT_FLOAT_EQ(alert->getMessageLabel()->getFontSize(), 14);

    alert->prepareAsWaitingDialog();
    EXPECT_FALSE(alert->getActionMenu()->isVisible());
    ASSERT_NE(alert->getSpinner(), nullptr);
    frames(30);
    // 30 frames at 60 a second are half a second, which makes 150 of the 300 degrees.
    EXPECT_NEAR(alert->getSpinner()->getRotation(), 150, 1);  // 300° a second

    const float x = alert->getBackground()->getPositionX();
    alert->shiftYPos2(20);
    // The box ends up at height 20 itself, not 20 above where it was, and keeps its x.
    EXPECT_EQ(alert->getBackground()->getPosition(), (Vec2{x, 20}));
    RefPtr<TarnAlertView> keep(alert);  // the game layer lets go of it
    alert->dismissAlert();
    // The spinner's endless turn must end with the alert, even though `keep` still holds both in
    // memory.
    EXPECT_EQ(alert->getSpinner()->getNumberOfRunningActions(), 0u);
}

TEST_F(AlertTest, HolderForAnUnknownNameIsNone) {
    // An unknown picture gives null and not an empty holder, so callers can test the result.
    EXPECT_EQ(TarnSpriteHolder::spriteHolderWithFrameOrFile("no_such_picture.png"), nullptr);
    TarnSpriteHolder* h = TarnSpriteHolder::spriteWithFrameOrFile("dialogsmall.png");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->getContentSize(), (Size{320, 150}));
    Node* child = Node::create();
    h->addChildAtCenter(child);
    // The centre is half the holder's size: 320 / 2 = 160 and 150 / 2 = 75.
    EXPECT_EQ(child->getPosition(), (Vec2{160, 75}));
}

}  // namespace
