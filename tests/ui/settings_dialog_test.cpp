// The store and settings dialog: its way in, tabs, fades and the settings and more-games pages.
#include <SDL.h>
#include <SDL_mixer.h>

#include "tests/ui/settings_fixture.h"
#include "ui/UIMoreAppView.h"
#include "ui/UISettingView.h"

namespace {

// Opens the store and settings dialog at a chosen tab and checks its pages, marker, sounds and
// links. openAt() puts a tower on screen and opens the dialog there; frames() then drives the
// fades, which must be over before a page is judged or pressed. An open dialog or alert holds the
// host's counter, which is how a second one is kept out. The audio tests listen to the real mixer,
// while links and commands are caught by handlers set in the test.
TEST_F(SettingsTest, PageZeroOpensWithoutAFade) {
    SettingLayer* d = openAt(tower(2), 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(host.count, 1u) << "the dialog holds the counter";
    frames(2);
    EXPECT_EQ(d->getCurrentPage(), 0);
    EXPECT_TRUE(d->getPage(0)->isVisible());
    EXPECT_EQ(d->getPage(0)->getContainer()->getOpacity(), 255);
    for (int i = 1; i < SettingLayer::kTabCount; ++i) EXPECT_FALSE(d->getPage(i)->isVisible());
    EXPECT_EQ(d->getMarker()->getPosition(), d->markerPosition(0));
}

TEST_F(SettingsTest, PageOneFadesAcrossAndMovesTheMarkerUnderTheSecondTab) {
    SettingLayer* d = openAt(tower(2), 1);
    ASSERT_NE(d, nullptr);
    frames(15);  // a quarter second: both pages on screen, half faded
    EXPECT_TRUE(d->getPage(0)->isVisible());
    EXPECT_TRUE(d->getPage(1)->isVisible());
    EXPECT_LT(d->getPage(0)->getContainer()->getOpacity(), 255);
    EXPECT_GT(d->getPage(1)->getContainer()->getOpacity(), 0);
    EXPECT_EQ(d->getMarker()->getPosition(), d->markerPosition(1)) << "the marker needs 0.2 s";
    // 35 frames in all are about 0.58 s, past the end of the half-second fade, when the old page
    // is hidden.
    frames(20);
    EXPECT_FALSE(d->getPage(0)->isVisible());
    EXPECT_EQ(d->getPage(1)->getContainer()->getOpacity(), 255);
    EXPECT_EQ(d->getCurrentPage(), 1);
}

TEST_F(SettingsTest, TabsSwitchPagesAndBadPagesAreIgnored) {
    SettingLayer* d = openAt(tower(2), 0);
    frames(1);
    press(itemOf(d->getTabButton(3)));
    frames(40);
    EXPECT_EQ(d->getCurrentPage(), 3);
    EXPECT_TRUE(d->getPage(3)->isVisible());
    EXPECT_FALSE(d->getPage(0)->isVisible());
    // Both numbers lie outside the tabs, one above and one below. The frames that follow give a
    // wrongly started fade or marker move time to show.
    d->scroll2Tab(7);
    d->scroll2Tab(-1);
    frames(40);
    EXPECT_EQ(d->getCurrentPage(), 3);
    EXPECT_EQ(d->getMarker()->getPosition(), d->markerPosition(3));
}

// The pages fill the background down to its inner frame: no empty band is left below them, and
// their top keeps clear of the tabs.
TEST_F(SettingsTest, PagesReachDownToTheBackgroundsFrame) {
    SettingLayer* d = openAt(tower(2), 0);
    frames(1);
    // Relies on the background being the first child of the dialog.
    engine::Node* background = d->getChildren().front();
    const engine::Rect bk = background->getBoundingBox();
    const float bkBottom = d->convertToWorldSpace(bk.origin).y;
    for (int i = 0; i < SettingLayer::kTabCount; ++i) {
        SCOPED_TRACE(i);
        engine::Node* page = d->getPage(i);
        // A page's position is in its parent's space and the background's in the dialog's, so both
        // are turned into world coordinates before they are compared.
        const float bottom = page->getParent()->convertToWorldSpace(page->getPosition()).y;
        EXPECT_GE(bottom, bkBottom + 10) << "inside the frame";
        // Together with the line above this leaves a band of 14 points: with the background's
        // bottom at 0 the page must begin between 10 and 24.
        EXPECT_LE(bottom, bkBottom + 24) << "no empty band below the page";
        EXPECT_LE(bottom + page->getContentSize().height, d->convertToWorldSpace({0, d->getTabRowY() - 14}).y)
            << "below the tabs";
    }
}

TEST_F(SettingsTest, CloseButtonIsOnScreenAndEndsTheDialog) {
    SettingLayer* d = openAt(tower(2), 2);
    frames(1);
    engine::Node* close = itemOf(d->getCloseButton());
    // The item's upper edge is measured on screen, where 480 is the top, so a button sticking out
    // above it fails.
    const engine::Vec2 top = close->convertToWorldSpace({0, close->getContentSize().height});
    EXPECT_LE(top.y, 480);
    press(close);
    frames(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(host.count, 0u);
}

TEST_F(SettingsTest, SettingsButtonWithAnotherDialogOpenOpensNothing) {
    // Shows the game without opening the dialog, since here the button in the HUD has to do that.
    game = layerOn(tower(2));
    host.layer = game;
    TarnAlertView* other = TarnAlertView::create({25, 80, 427, 136}, "Busy", std::nullopt, "OK");
    other->showInView(game);
    press(itemOf(game->getHud()->getSettingsButton()));
    frames(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(host.count, 1u) << "the alert's count only";
    // No frame runs before the next press, so the alert has to give back its count at once.
    other->dismissAlert();
    press(itemOf(game->getHud()->getSettingsButton()));
    frames(1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getCurrentPage(), 0);
}

// Audio on the dummy device: the tests hear what the mixer plays.
class AudioSettingsTest : public SettingsTest {
  protected:
    // Fatal assertions cannot be used in a constructor, so the result is kept and each audio test
    // asserts on it.
    AudioSettingsTest() { audioOpen = engine::AudioEngine::instance().open(); }
    ~AudioSettingsTest() override {
        // The engine is one shared instance that outlives the test; whatever still played would be
        // heard by the next one.
        engine::AudioEngine::instance().stopBackgroundMusic();
        engine::AudioEngine::instance().stopAllEffects();
    }
    UISettingView* settingsPage(SettingLayer* d) { return dynamic_cast<UISettingView*>(d->getPage(2)); }
    bool audioOpen = false;
};

TEST_F(AudioSettingsTest, MusicOffAndOnAgainRestartsTheTuneAndIsSavedAtOnce) {
    ASSERT_TRUE(audioOpen);
    auto& audio = engine::AudioEngine::instance();
    audio.playBackgroundMusic("backgroundmusic.mp3", true);
    // Waits in real time because the mixer does not run on the test's frames. After 300 ms the
    // tune is past 0.2 s, so the last check can tell a restart from a resume.
    SDL_Delay(300);
    SettingLayer* d = openAt(tower(2), 2);
    frames(40);
    UISettingView* page = settingsPage(d);
    ASSERT_NE(page, nullptr);
    press(page->getMusicSwitch());
    EXPECT_TRUE(config->getMusicOff());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A second configuration loaded from storage proves that the switch itself saved, with the
    // dialog still open.
    VekoConfig reread;
    reread.loadState();
    EXPECT_TRUE(reread.getMusicOff()) << "saved at once";

    press(page->getMusicSwitch());
    EXPECT_FALSE(config->getMusicOff());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_LT(audio.getBackgroundMusicPosition(), 0.2) << "from the start, not where it stopped";
}

TEST_F(AudioSettingsTest, EffectsOffSilencesTheVeryNextClick) {
    ASSERT_TRUE(audioOpen);
    SettingLayer* d = openAt(tower(2), 2);
    frames(40);
    press(settingsPage(d)->getEffectSwitch());
    EXPECT_TRUE(config->getEffectOff());
    // Clears whatever is still sounding, so that the count below can only come from the close
    // button.
    engine::AudioEngine::instance().stopAllEffects();
    press(itemOf(d->getCloseButton()));  // the close button clicks
    // Channel -1 asks for the number of all channels playing.
    EXPECT_EQ(Mix_Playing(-1), 0);

    config->setEffectOff(false);
    // The press above closed the first dialog, so a new one is opened for the comparison.
    openAt(tower(1), 0);
    press(itemOf(dialog()->getCloseButton()));
    EXPECT_GT(Mix_Playing(-1), 0) << "with effects on the same button is heard";
}

TEST_F(SettingsTest, SupportSectionShowsTheUserAndAsksForMail) {
    SettingLayer* d = openAt(tower(2), 2);
    frames(40);
    auto* page = dynamic_cast<UISettingView*>(d->getPage(2));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUserLabel()->getString(), "User: " + StoreBridge::easyJavaStringCall("deviceidhash"));
    std::vector<std::string> opened;
    // Stands in for the system's opener: it records the address and reports failure, which must
    // lead to the alert checked below.
    StoreBridge::component()->setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return false;  // no mail program here
    });
    press(itemOf(page->getSupportMenu()));
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
    EXPECT_NE(lastAlertText().find("No mail program could be opened"), std::string::npos)
        << "never a silent tap";
}

TEST_F(SettingsTest, MoreGamesTapSendsTheEntryCommandAndADragSelectsNothing) {
    SettingLayer* d = openAt(tower(2), 3);
    frames(40);
    auto* page = dynamic_cast<UIMoreAppView*>(d->getPage(3));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->entryCount(), 2u);
    std::vector<std::string> ran;
    // Only the second entry gets a handler; the first stays without one for the last check.
    StoreBridge::component()->addCommand(page->moreApp(1), [&] {
        ran.push_back("second");
        return std::string();
    });
    // The second row, in screen points.
    const float H = page->getContainer()->getContentSize().height;
    // The lower edge of the first row, so half a row below it is the middle of row two and half a
    // row above it the middle of row one. With a height of 300 and rows of 60 it is 215, and the
    // middles are 185 and 245.
    const float top = std::trunc(H - page->rowHeight() - 25);
    const engine::Vec2 row2 = page->getContainer()->convertToWorldSpace({140, top - page->rowHeight() / 2});
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    // One finger goes down on the second row and lifts 40 points higher, which must count as a
    // scroll and not as a tap.
    touches->touchesBegan({{1, row2}});
    touches->touchesMoved({{1, {row2.x, row2.y + 40}}});
    touches->touchesEnded({{1, {row2.x, row2.y + 40}}});
    EXPECT_TRUE(ran.empty()) << "a drag scrolls only";
    frames(60);
    // View height minus content height brings the content's top to the view's top: 200 - 300 gives
    // an offset of -100. Set only after the glide, which would otherwise move the list on.
    page->setContentOffset({0, page->getViewSize().height - H});  // back to the top after the glide
    // Converted again, because a row's place on screen depends on how far the list is scrolled.
    const engine::Vec2 again = page->getContainer()->convertToWorldSpace({140, top - page->rowHeight() / 2});
    tap(again);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // The first entry has no handler on this computer: the player is told so.
    tap(page->getContainer()->convertToWorldSpace({140, top + page->rowHeight() / 2}));
    EXPECT_EQ(lastAlertText(), "That is not available on this computer.");
}

}  // namespace
