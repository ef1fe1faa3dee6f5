// The save file on the settings page, where a file exchange exists (the browser; here a stand-in):
// export and import are in the first view, a drag that starts on them scrolls, the page stays
// under its tabs, and an import asks before it replaces the tower and keeps the replaced one,
// which the next import can bring back.
#include <optional>

#include "engine/platform/FileTransfer.h"
#include "engine/storage/FileUtils.h"
#include "model/SaveFile.h"
#include "model/SaveImport.h"
#include "tests/ui/settings_fixture.h"
#include "ui/UISettingView.h"

namespace {

// Replaces the platform's file exchange with two callbacks that write into this fixture: an export
// lands in downloads, and a request for a file only raises picks. No file arrives by itself. A
// test presses Import, checks picks, and then hands over the contents with pickFileWith.
class SaveSectionTest : public SettingsTest {
  protected:
    SaveSectionTest() {
        engine::FileTransfer::setExchange(
            engine::FileTransfer::Exchange{[this](const std::string& name, const std::string& data) {
                                               downloads.emplace_back(name, data);
                                               return true;
                                           },
                                           [this] { ++picks; }});
    }
    // The callbacks capture this, so the exchange is taken away here, in the destructor's body,
    // which runs before downloads and picks are destroyed.
    ~SaveSectionTest() override { engine::FileTransfer::setExchange(std::nullopt); }

    // A tower of `floors` floors above the lobby and `coins` coins.
    TarnWorld* towerOf(int floors, int32_t coins) {
        // The lobby counts as a floor in the save's summary: towerOf(4, 6350) is reported as 5
        // floors and towerOf(11, 20100) as 12.
        TarnWorld* w = tower(floors);
        w->setTotalCoins(coins);
        return w;
    }
    static std::string textOf(TarnWorld* w) {
        // Holds the world while it is serialized and lets go on return. A caller that wants to use
        // the world afterwards needs a reference of its own.
        engine::RefPtr<TarnWorld> keep(w);
        return SaveFile::serialize(*w);
    }
    // The settings page of the dialog, opened on the tower of `world` (the first time) or again
    // on the same tower.
    UISettingView* openSettingsPage(TarnWorld* world) {
        // Once a game layer exists, `world` is ignored and the dialog opens again on the tower
        // already attached.
        if (game)
            game->showSettingsAtPage(2);
        else
            openAt(world, 2);
        frames(40);
        SettingLayer* d = dialog();
        return d ? dynamic_cast<UISettingView*>(d->getPage(2)) : nullptr;
    }
    // Item 0 is Export and item 1 is Import. The page must not be null, and the result is null if
    // the child is no menu item.
    engine::MenuItem* saveButton(UISettingView* page, int i) const {
        return dynamic_cast<engine::MenuItem*>(page->getSaveMenu()->getChildren()[i]);
    }
    // The picked file arrives in the next frame, as the browser's does.
    void pickFileWith(const std::string& contents) {
        engine::FileTransfer::deliver(contents);
        engine::FileTransfer::dispatchDelivered();
        frames(2);
    }
    static std::optional<std::string> file(const std::string& path) {
        return engine::FileUtils::readFile(path);
    }
    // Gives -1 both for a missing file and for text that cannot be summarized, so neither can pass
    // for a real floor count.
    static int floorsIn(const std::optional<std::string>& text) {
        auto s = text ? SaveImport::summarize(*text) : std::nullopt;
        return s ? s->floors : -1;
    }

    std::vector<std::pair<std::string, std::string>> downloads;
    int picks = 0;
    const std::string save = SaveFile::defaultPath();
    // Derived from the same default path as the save, so the tests look for the replaced tower
    // where an import into that save puts it.
    const std::string kept = SaveImport::keptPath(SaveFile::defaultPath());
};

TEST_F(SaveSectionTest, ExportAndImportAreInTheFirstViewUnderTheTabs) {
    TarnWorld* mine = tower(2);
    engine::RefPtr<TarnWorld> keepMine(mine);
    // The save has to be on disk before Export is pressed, since the download is compared with
    // this file's contents at the end.
    ASSERT_TRUE(SaveFile::save(*mine, save));
    UISettingView* page = openSettingsPage(mine);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSaveMenu(), nullptr);
    const engine::Rect view = page->getViewRect();
    for (int i = 0; i < 2; ++i) {
        engine::MenuItem* item = saveButton(page, i);
        const engine::Rect box = item->getBoundingBox();
        // The bounding box is in the space of the item's parent, so both corners are converted
        // through the parent before they are compared with the view. Two opposite corners inside
        // the view mean the whole button is inside.
        const engine::Vec2 lo = item->getParent()->convertToWorldSpace(box.origin);
        const engine::Vec2 hi = item->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
        EXPECT_TRUE(view.containsPoint(lo) && view.containsPoint(hi)) << "button " << i << " needs a scroll";
    }
    for (int i = 0; i < SettingLayer::kTabCount; ++i) {
        engine::Node* tab = dialog()->getTabButton(i)->getChildren().front();
        const engine::Vec2 bottom = tab->convertToWorldSpace({0, 0});
        EXPECT_LE(view.getMaxY(), bottom.y) << "the page reaches into tab " << i;
    }

    press(saveButton(page, 0));
    ASSERT_EQ(downloads.size(), 1u) << "a tap on Export downloads";
    EXPECT_EQ(downloads[0].first, "gameWorld.dat");
    EXPECT_EQ(downloads[0].second, *file(save));
}

// Ten moves of 8 add up to a drag of 80 upwards, and the page must have followed by more than 40.
// The drag starts on Import because picks would show at once if the button had taken it as a
// press.
TEST_F(SaveSectionTest, ADragStartingOnAButtonScrollsThePageAndPressesNothing) {
    UISettingView* page = openSettingsPage(tower(2));
    ASSERT_NE(page, nullptr);
    const engine::Vec2 before = page->getContentOffset();
    const engine::Vec2 from = centreOf(saveButton(page, 1));
    auto* d = engine::Director::getInstance()->getTouchDispatcher();
    d->touchesBegan({{1, from}});
    for (int i = 1; i <= 10; ++i) d->touchesMoved({{1, from + engine::Vec2{0, 8.0f * i}}});
    d->touchesEnded({{1, from + engine::Vec2{0, 80}}});
    frames(30);
    EXPECT_GT(page->getContentOffset().y, before.y + 40) << "the page follows the finger";
    EXPECT_EQ(picks, 0) << "a scroll is no press on Import";
}

// The save and the kept file change places as the test goes on. At first the save has 5 floors and
// nothing is kept; NO leaves it so; YES gives 12 with 5 kept; bringing back gives 5 with 12 kept.
// Each step builds on the files left by the one before, so their order matters.
TEST_F(SaveSectionTest, ImportAsksKeepsTheReplacedTowerAndTheNextImportBringsItBack) {
    TarnWorld* mine = towerOf(4, 6350);
    engine::RefPtr<TarnWorld> keepMine(mine);
    ASSERT_TRUE(SaveFile::save(*mine, save));
    const std::string theirs = textOf(towerOf(11, 20100));

    UISettingView* page = openSettingsPage(mine);
    ASSERT_NE(page, nullptr);
    press(saveButton(page, 1));
    EXPECT_EQ(picks, 1) << "no tower kept yet: straight to the file picker";
    pickFileWith(theirs);
    EXPECT_EQ(alertText(),
              "Replace your tower (5 floors, 6\u00a0350 coins) with the one in this file (12 floors, "
              "20\u00a0100 coins)?");
    pressAlertCancel();
    EXPECT_EQ(floorsIn(file(save)), 5) << "NO changes nothing";
    EXPECT_FALSE(file(kept));

    // The same file is picked again, which raises picks to 2. Nothing was kept after NO, so Import
    // still goes straight to the picker.
    page = openSettingsPage(mine);
    press(saveButton(page, 1));
    pickFileWith(theirs);
    pressAlertAction();
    EXPECT_EQ(floorsIn(file(save)), 12) << "YES: the file's tower is the save";
    EXPECT_EQ(floorsIn(file(kept)), 5) << "the replaced tower is kept";
    EXPECT_EQ(SaveImport::summarize(*file(kept))->coins, 6350);
    EXPECT_NE(alertText().find("now your tower"), std::string::npos) << "the desktop cannot restart: told";
    // Closes the notice that the import is done, so that the next alert read is the offer to bring
    // the tower back.
    pressAlertAction();

    page = openSettingsPage(mine);
    press(saveButton(page, 1));
    // Still 2 from the import before: with a kept tower, Import shows its question first and does
    // not call the picker.
    EXPECT_EQ(picks, 2) << "a kept tower is offered first";
    EXPECT_EQ(alertText(),
              "Bring back the tower you replaced (5 floors, 6\u00a0350 coins)? Or pick a file to import.");
    pressAlertAction();
    EXPECT_EQ(floorsIn(file(save)), 5) << "the replaced tower is back";
    EXPECT_EQ(floorsIn(file(kept)), 12) << "and the one it replaced is kept in turn";
    pressAlertAction();

    page = openSettingsPage(mine);
    press(saveButton(page, 1));
    // The cancel button of this question is the one that picks a file, so picks goes from 2 to 3.
    pressAlertCancel();
    EXPECT_EQ(picks, 3) << "FILE picks a file instead";
}

TEST_F(SaveSectionTest, AFileThatIsNoTowerSaveChangesNothingAndSaysWhy) {
    TarnWorld* mine = towerOf(4, 6350);
    engine::RefPtr<TarnWorld> keepMine(mine);
    ASSERT_TRUE(SaveFile::save(*mine, save));
    const std::string saved = *file(save);
    const struct {
        const char* what;
        std::string contents;
        const char* told;
    } cases[] = {
        {"empty", "", "That file is empty."},
        {"cut short", saved.substr(0, saved.size() / 2), "not a tower save"},
        {"another file", "{\"b\": true}", "not a tower save"},
    };
    // Each round relies on the one before having kept nothing. With a kept file, Import would
    // offer that tower instead of opening the picker, and the contents would not be the answer to
    // this press.
    for (const auto& c : cases) {
        UISettingView* page = openSettingsPage(mine);
        ASSERT_NE(page, nullptr);
        press(saveButton(page, 1));
        pickFileWith(c.contents);
        EXPECT_NE(alertText().find(c.told), std::string::npos) << c.what << ": " << alertText();
        EXPECT_EQ(*file(save), saved) << c.what;
        EXPECT_FALSE(file(kept)) << c.what;
        // Closes this case's alert, so the next round reads its own message and not this one.
        pressAlertAction();
    }
}

}  // namespace
