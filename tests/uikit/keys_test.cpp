// Desktop keys through the SDL backend reach the dialog or alert on top: Escape closes it as its
// close or cancel button would, Enter presses an alert's action button, and nothing below an
// open dialog hears a key press.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/widgets/Menu.h"
#include "tests/support/NoTouches.h"
#include "tests/uikit/kit_fixture.h"
#include "uikit/BrixButton.h"
#include "uikit/DialogLayer.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnAlertViewDelegate.h"
#include "uikit/TarnSpriteHolder.h"

using namespace engine;
using kittest::KitTest;

namespace {

// A dialog with a red X that closes it, or without one (then back2Game closes it).
class XDialog : public DialogLayer {
  public:
    // The dialog is autoreleased, so the node it is added to keeps it alive. The log is only
    // pointed to and must outlive the dialog.
    static XDialog* create(std::vector<std::string>* log, bool withX) {
        auto* d = new XDialog();
        d->autorelease();
        d->log_ = log;
        if (withX) {
            d->close_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
                TarnSpriteHolder::spriteHolderWithFrameOrFile("RedX.png"), {300, 460},
                {d, &XDialog::xPressed});
            d->addChild(d->close_);
        }
        return d;
    }
    void xPressed(Ref*) {
        // Logged before removal, because leaving the parent can give up the last reference to this
        // dialog.
        log_->push_back("x");
        removeAndCleanupSelf();
    }
    void back2Game(Ref*) override {
        log_->push_back("back2Game");
        removeAndCleanupSelf();
    }
    // Stays null for a dialog built without the X, so check withX before using it.
    Menu* close_ = nullptr;

  private:
    std::vector<std::string>* log_ = nullptr;
};

// Turns the delegate call into a log entry with the button's index: "alert 0" for the cancel
// button and "alert 1" for the action button. Alerts and dialogs share one log, so their order can
// be compared.
struct Journal : TarnAlertViewDelegate {
    std::vector<std::string>* log;
    explicit Journal(std::vector<std::string>* l) : log(l) {}
    void tarnAlertViewClickedButtonAtIndex(TarnAlertView*, int index) override {
        log->push_back("alert " + std::to_string(index));
    }
};

// Hears what gets past the dialogs, as the tower would.
struct Below : KeyListener {
    std::vector<std::string> heard;
    // Returning true claims the key. Presses and releases are noted apart because an open dialog
    // stops only the presses.
    bool keyPressed(Key) override {
        heard.push_back("press");
        return true;
    }
    bool keyReleased(Key) override {
        heard.push_back("release");
        return true;
    }
};

class KeysTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // Added before a test opens anything, so this is an older listener than the dialogs and
        // alerts that follow.
        KeyDispatcher::instance().addListener(&below);
    }
    void TearDown() override {
        // The dispatcher is a singleton that outlives the fixture, so the pointer to this member
        // must be taken out before the fixture is destroyed.
        KeyDispatcher::instance().removeListener(&below);
        KitTest::TearDown();
    }
    // The event goes straight into the backend's handler and not through SDL's queue, so no window
    // or event pump is needed. Only the type and the key symbol are filled in; the rest is zero.
    void key(SDL_Keycode sym, bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        input.handle(e);
    }
    // A full keystroke. With a dialog open, each one leaves a single "release" in below.heard.
    void press(SDL_Keycode sym) {
        key(sym, true);
        key(sym, false);
    }
    // Returns a plain pointer to an alert already shown in the game layer. A test that asks it
    // something after it may have closed wraps it in a RefPtr first.
    TarnAlertView* alert(bool withCancel) {
        TarnAlertView* a =
            TarnAlertView::create({25, 80, 427, 136}, "Not enough BUCKS. Get more BUCKS?",
                                  withCancel ? std::optional<std::string>("NO") : std::nullopt, "YES");
        a->setDelegate(&journal);
        a->showInView(game);
        return a;
    }
    NoTouches touches;
    // Members are built in declaration order, so touches has to stand before input, which refers
    // to it; log likewise comes before journal.
    SdlInput input{touches};
    std::vector<std::string> log;
    Journal journal{&log};
    Below below;
};

TEST_F(KeysTest, EscapeClosesADialogAsItsCloseButtonWould) {
    struct Case {
        const char* what;
        bool withX, xEnabled;
        std::vector<std::string> log;
        bool closed;
    } cases[] = {
        {"the red X", true, true, {"x"}, true},
        {"no close button: back to the game", false, true, {"back2Game"}, true},
        {"a disabled X (closing already)", true, false, {}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        XDialog* dialog = XDialog::create(&log, c.withX);
        game->addChild(dialog, 1);
        // The X is disabled after the dialog has been added, as it would be on a dialog that is
        // already on its way out.
        if (c.withX && !c.xEnabled) BrixButton::updateMenuEnableState(dialog->close_, false);
        press(SDLK_ESCAPE);
        EXPECT_EQ(log, c.log) << c.what;
        EXPECT_EQ(dialog->getParent() == nullptr, c.closed) << c.what;
        // The host's count of open dialogs must fall together with the dialog's removal, or stay
        // at 1 if Escape did nothing.
        EXPECT_EQ(host.count, c.closed ? 0u : 1u) << c.what;
        // The disabled X leaves its dialog open, so it is taken away by hand and the count does
        // not carry over.
        if (dialog->getParent()) dialog->removeAndCleanupSelf();
    }
    // One release for each of the three cases and no press, even where the disabled X gave no
    // reaction.
    EXPECT_EQ(below.heard, (std::vector<std::string>{"release", "release", "release"}))
        << "presses stay with the dialog; releases pass";
}

TEST_F(KeysTest, EscapeTakesADialogWithoutItsOwnWayBackOffTheScreen) {
    struct Plain : DialogLayer {};
    // adopt takes over the reference from new without adding another. It keeps the dialog alive
    // after it leaves the layer, so its parent can still be read.
    RefPtr<DialogLayer> plain = RefPtr<DialogLayer>::adopt(new Plain());
    game->addChild(plain.get(), 1);
    ASSERT_EQ(host.count, 1u);
    press(SDLK_ESCAPE);
    EXPECT_EQ(plain->getParent(), nullptr) << "no red X and no closing of its own: it simply leaves";
    EXPECT_EQ(host.count, 0u);
}

TEST_F(KeysTest, TheNewestAlertOrDialogAnswersFirst) {
    XDialog* dialog = XDialog::create(&log, true);
    game->addChild(dialog, 1);
    RefPtr<TarnAlertView> over(alert(true));  // kept to be asked after it has gone
    frames(12);
    press(SDLK_RETURN);  // the alert's YES; the dialog has no action
    EXPECT_TRUE(over->isDismissed());
    // Assigning the second alert gives up the test's hold on the first, which has already been
    // dismissed.
    over = alert(true);
    press(SDLK_ESCAPE);  // the alert's NO, not the dialog
    EXPECT_TRUE(over->isDismissed());
    EXPECT_EQ(dialog->getParent(), game);
    press(SDLK_PAGEUP);  // nothing for the dialog, and modal: the tower below does not scroll
    press(SDLK_ESCAPE);  // now the dialog's X
    // The order shows that each key reached only the topmost window: YES, then NO, then the X once
    // both alerts had gone.
    EXPECT_EQ(log, (std::vector<std::string>{"alert 1", "alert 0", "x"}));
    EXPECT_EQ(host.count, 0u);
    EXPECT_TRUE(std::find(below.heard.begin(), below.heard.end(), "press") == below.heard.end());
    press(SDLK_PAGEUP);
    EXPECT_EQ(below.heard.back(), "release");
    // The last keystroke adds a press and then a release, so the press is the entry before the
    // last. The check above found no earlier press in the list.
    EXPECT_EQ(below.heard[below.heard.size() - 2], "press") << "with nothing open the key goes on";
}

TEST_F(KeysTest, AlertKeysByItsButtons) {
    struct Case {
        const char* what;
        // waiting turns the alert into a waiting dialog, which has no action button: Enter then
        // has nothing to press, and Escape works only if there is a cancel button.
        bool withCancel, waiting;
        SDL_Keycode key;
        std::vector<std::string> log;
    } cases[] = {
        {"Escape is NO", true, false, SDLK_ESCAPE, {"alert 0"}},
        {"Enter is YES", true, false, SDLK_RETURN, {"alert 1"}},
        {"keypad Enter is YES", true, false, SDLK_KP_ENTER, {"alert 1"}},
        {"one button: Escape presses it", false, false, SDLK_ESCAPE, {"alert 1"}},
        {"one button: Enter presses it", false, false, SDLK_RETURN, {"alert 1"}},
        {"waiting: Enter has no button", true, true, SDLK_RETURN, {}},
        {"waiting: Escape still cancels", true, true, SDLK_ESCAPE, {"alert 0"}},
        {"waiting without cancel: nothing", false, true, SDLK_ESCAPE, {}},
        {"other keys do nothing", true, false, SDLK_END, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        TarnAlertView* a = alert(c.withCancel);
        if (c.waiting) a->prepareAsWaitingDialog();
        // Holds the alert through its own dismissal, since it is questioned after the key.
        RefPtr<TarnAlertView> keep(a);
        press(c.key);
        EXPECT_EQ(log, c.log) << c.what;
        // An alert closes exactly when one of its buttons was logged, so an empty expected log
        // also means it is still open.
        EXPECT_EQ(a->isDismissed(), !c.log.empty()) << c.what;
        // Closes the alerts whose key did nothing. For those already dismissed, the second call
        // must leave the count at 0.
        a->dismissAlert();
        EXPECT_EQ(host.count, 0u) << c.what;
    }
    // Checked once after all cases: even keys the alert had no use for did not get past it.
    EXPECT_TRUE(std::find(below.heard.begin(), below.heard.end(), "press") == below.heard.end());
}

}  // namespace
