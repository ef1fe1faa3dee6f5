/*
 * Builds the scrolling settings page and carries out what its controls ask for. `create` runs
 * `build`, which stacks the sections from the top down and registers each switch and menu with the
 * scroll view; their callbacks then write to `config`, move save files in or out, or reopen the
 * dialog. The helpers in the unnamed namespaces show messages and questions over the game layer
 * and close the settings dialog first, so they work without touching this view. An import runs
 * through a chain: check the contents, ask, write out the running tower, replace the file,
 * restart.
 */
#include "ui/UISettingView.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/backend/sdl/Application.h"
#include "engine/platform/FileTransfer.h"
#include "engine/storage/FileUtils.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Translator.h"
#include "model/SaveFile.h"
#include "model/SaveImport.h"
#include "model/StoreBridge.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/GameLayer.h"
#include "scene/TowerApp.h"
#include "ui/SettingLayer.h"
#include "ui/TowerAccess.h"
#include "uikit/BrixButton.h"
#include "uikit/ContainerLayer.h"
#include "uikit/ControlSwitchEx.h"
#include "uikit/KitHost.h"
#include "uikit/MenuEx.h"
#include "uikit/MenuItemScaleSprite.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnBlock.h"
#include "uikit/TarnSpriteHolder.h"

namespace {
const char* kFont = "UbuntuTitling-Bold.ttf";

// `anchor` picks which point of the label lands on `at`: {0.5, 1} hangs a heading centred below
// the point, {0, 0.5} starts a row caption at it, centred on its height.
engine::LabelTTF* text(const std::string& s, float size, engine::Vec2 anchor, engine::Vec2 at) {
    auto* label = engine::LabelTTF::create(s, kFont, size);
    label->setColor(engine::Color3B::black());
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

// A button of `frame` (and its pressed look) with a title on both faces.
MenuItemScaleSprite* titledButton(const std::string& frame, const std::string& pressed,
                                  const std::string& title, float size,
                                  const engine::MenuCallback& callback) {
    auto* item = MenuItemScaleSprite::create(TarnSpriteHolder::spriteHolderWithFrameOrFile(frame),
                                             TarnSpriteHolder::spriteHolderWithFrameOrFile(pressed), nullptr,
                                             callback);
    // A null item is passed on, so callers test the button before they set a tag or position on
    // it.
    if (!item) return nullptr;
    // A node has one parent, so each face needs a label of its own; one shared label could not sit
    // on both.
    for (engine::Node* face : {item->getNormalImage(), item->getSelectedImage()}) {
        if (!face) continue;
        engine::LabelTTF* label = text(title, size, {0.5f, 0.5f}, {0, 0});
        face->addChild(label);
        // The label moves to the middle only here because the place depends on the size of the
        // face, which can differ between the two pictures.
        label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    }
    return item;
}

// Over the tower: the settings dialog closes first, since its pages would take the touches meant
// for a message shown above them.
void tellPlayer(const std::string& message) {
    // Without a game layer there is nothing to show the alert on, and the message is dropped.
    GameLayer* game = TowerAccess::gameLayer();
    if (!game) return;
    // The list is copied because closing a dialog can take it out of the game's children, which
    // would upset a loop running over the live list.
    const std::vector<engine::Node*> children = game->getChildren();
    for (engine::Node* child : children)
        if (auto* dialog = dynamic_cast<SettingLayer*>(child)) dialog->back2Game(nullptr);
    // With no second title passed, the alert has OK as its one answer.
    if (TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, message, std::nullopt, engine::tr("OK")))
        alert->showInView(game);
}

constexpr engine::Color3B kOnColour{53, 195, 53};
constexpr engine::Color3B kOffColour{170, 170, 170};

// ON in green; OFF in grey, so a switch that is off does not read as on.
engine::LabelTTF* switchLabel(const std::string& s, engine::Color3B colour) {
    auto* label = engine::LabelTTF::create(s, "showg.ttf", (1 - 1) * 10 + 20);  // the page draws at u = 1
    label->setColor(colour);
    return label;
}
}  // namespace

UISettingView* UISettingView::create(engine::Size size, engine::Vec2 origin) {
    // The view is handed to the autorelease pool before `build` runs, so a build that fails needs
    // no delete here; the caller just gets null.
    auto* view = new UISettingView(size);
    view->autorelease();
    return view->build(origin) ? view : nullptr;
}

// Makes and registers a switch but does not place it or add it to the content; `build` does both
// once it knows that the two switches exist. `off` is the stored setting, which has the opposite
// sense of the switch's own on state.
ControlSwitchEx* UISettingView::makeSwitch(int tag, bool off, const engine::Rect& area) {
    ControlSwitchEx* sw =
        ControlSwitchEx::create(TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-mask.png"),
                                TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-on.png"),
                                TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-off.png"),
                                TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-thumb.png"),
                                switchLabel(engine::trc("switch", "ON"), kOnColour),
                                switchLabel(engine::trc("switch", "OFF"), kOffColour));
    if (!sw) return nullptr;
    sw->setTag(tag);
    sw->setOn(!off);  // state 0 is ON, state 1 OFF
    sw->initWithTouchArea(area);
    // Attached after `setOn`, so showing the stored state does not come back through
    // `switchValueChanged` as if the player had changed it.
    sw->setValueChangedCallback(engine::MenuCallback(this, &UISettingView::switchValueChanged));
    addMenuToContentsArray(sw);
    return sw;
}

// Returns false when a switch cannot be made, which makes `create` give null. Other pieces that
// fail to load leave a gap instead, and their getters may stay null.
bool UISettingView::build(engine::Vec2 origin) {
    const engine::Size size = getViewSize();
    // The visible rectangle of the page, not of the taller content. The switches and menus all get
    // it as their touch area.
    const engine::Rect area{origin.x, origin.y, size.width, size.height};
    // The content is 1.8 times as high as the page. Positions count up from the bottom, so
    // everything is placed as H minus a distance from the top.
    const float H = size.height * 1.8f;
    const float W = size.width;
    setDirection(engine::ScrollViewDirection::Vertical);
    ContainerLayer* content = ContainerLayer::create();
    content->setContentSize({W, H});

    // Audio, then the save file (where there is one to exchange) in the first view, so the
    // player finds export and import without scrolling; support and the language below.
    // `y` runs down from the top of the content.
    content->addChild(text(engine::tr("Audio Setting"), 20, {0.5f, 1}, {W / 2, H - 8}));
    content->addChild(text(engine::tr("Background Music"), 16, {0, 0.5f}, {14, H - 50}));
    content->addChild(text(engine::tr("Sound Effect"), 16, {0, 0.5f}, {14, H - 90}));
    // Without a `config` both settings count as not off, and the switches start at ON.
    music_ = makeSwitch(kMusicTag, config && config->getMusicOff(), area);
    effect_ = makeSwitch(kEffectTag, config && config->getEffectOff(), area);
    if (!music_ || !effect_) return false;
    music_->setPosition(W - 58, H - 50);
    effect_->setPosition(W - 58, H - 90);
    content->addChild(music_);
    content->addChild(effect_);
    // From here on `y` is the distance already used. With a save section the support heading lies
    // at H - 196 and the language heading at H - 324; without one they move up by 70, to H - 126
    // and H - 254.
    float y = 126;

    // The save file, where the platform lets the player keep a copy (the browser).
    if (engine::FileTransfer::available()) {
        content->addChild(text(engine::tr("Save File"), 16, {0.5f, 1}, {W / 2, H - y + 10}));
        auto* exportItem =
            titledButton("button_blue_3.png", "button_blue_3_pressed.png", engine::tr("Export save"), 16,
                         engine::MenuCallback(this, &UISettingView::exportClicked));
        auto* importItem =
            titledButton("button_green_3.png", "button_green_3_pressed.png", engine::tr("Import save"), 16,
                         engine::MenuCallback(this, &UISettingView::importClicked));
        // The two buttons appear together or not at all. If either is missing, the heading stays
        // and `saveMenu_` remains null.
        if (exportItem && importItem) {
            exportItem->setPosition(-62, 0);
            importItem->setPosition(62, 0);
            MenuEx* saveMenu = MenuEx::create({exportItem, importItem});
            saveMenu->initWithTouchArea(area);
            saveMenu->setPosition(W / 2, H - y - 32);
            addMenuToContentsArray(saveMenu);
            content->addChild(saveMenu);
            saveMenu_ = saveMenu;
        }
        // The space is taken even if the buttons could not be made, so the sections below do not
        // slide into the heading.
        y += 70;
    }

    // Support.
    content->addChild(text(engine::tr("Support"), (1 - 1) * 10 + 16, {0.5f, 1}, {W / 2, H - y}));
    auto* item =
        MenuItemScaleSprite::create(TarnSpriteHolder::spriteHolderWithFrameOrFile("button_yellow_2.png"),
                                    TarnSpriteHolder::spriteHolderWithFrameOrFile("button_gray_2.png"),
                                    nullptr, engine::MenuCallback(this, &UISettingView::supportClicked));
    if (item) {
        for (engine::Node* face : {item->getNormalImage(), item->getSelectedImage()}) {
            if (!face) continue;
            engine::LabelTTF* title = text(engine::tr("Support"), 24, {0.5f, 0.5f}, {0, 0});
            face->addChild(title);
            title->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        }
    }
    MenuEx* menu = MenuEx::create({item});
    menu->initWithTouchArea(area);
    menu->setScale(0.9f);
    menu->setPosition(W / 2, H - y - 48);
    support_ = menu;
    addMenuToContentsArray(menu);
    content->addChild(menu);
    if (engine::Sprite* line = TarnSpriteHolder::spriteHolderWithFrameOrFile("line.png")) {
        // Stretches the line picture across the page: 64 wide on a page of 320 gives a scale of 5.
        // The lower bound of 1 prevents a division by zero for a picture without width.
        line->setScaleX(W / std::max(1.0f, line->getContentSize().width));
        line->setPosition(W / 2, H - y - 82);
        content->addChild(line);
    }
    user_ = text(engine::textf(engine::tr("User: %1$s"), StoreBridge::easyJavaStringCall("deviceidhash")), 14,
                 {0.5f, 1}, {W / 2, H - y - 92});
    content->addChild(user_);
    y += 128;

    // The language, below everything else. Each choice is written in its own language.
    const float languageTop = H - y;
    content->addChild(text(engine::tr("Language"), 16, {0.5f, 1}, {W / 2, languageTop}));
    const bool chinese = VekoConfig::isChineseLocale();
    // The language in use gets the green button and the other the blue one. The colours are fixed
    // at build time, which is one more reason why a change of language must rebuild the page.
    auto* english = titledButton(chinese ? "button_blue_3.png" : "button_green_3.png",
                                 chinese ? "button_blue_3_pressed.png" : "button_green_3_pressed.png",
                                 "English", 16, engine::MenuCallback(this, &UISettingView::languageClicked));
    auto* zh = titledButton(chinese ? "button_green_3.png" : "button_blue_3.png",
                            chinese ? "button_green_3_pressed.png" : "button_blue_3_pressed.png", "中文", 16,
                            engine::MenuCallback(this, &UISettingView::languageClicked));
    if (english && zh) {
        // The tag is what `languageClicked` casts back to a language, so both buttons can share
        // one callback.
        english->setTag(static_cast<int>(VekoConfig::Language::English));
        zh->setTag(static_cast<int>(VekoConfig::Language::Chinese));
        english->setPosition(-62, 0);
        zh->setPosition(62, 0);
        MenuEx* languageMenu = MenuEx::create({english, zh});
        languageMenu->initWithTouchArea(area);
        languageMenu->setPosition(W / 2, languageTop - 48);
        addMenuToContentsArray(languageMenu);
        content->addChild(languageMenu);
        languageMenu_ = languageMenu;
    }

    setContainer(content);
    // The offset moves the content down by what does not fit. For a page 200 high, H is 360 and
    // the offset -160, which puts the content's upper edge at the page's upper edge.
    setContentOffset({0, size.height - H});  // the top of the page
    return true;
}

void UISettingView::languageClicked(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item || !config) return;
    const auto language = static_cast<VekoConfig::Language>(item->getTag());
    const bool chinese = language == VekoConfig::Language::Chinese;
    // Nothing to do only if the language is both shown and stored as the choice. A player who
    // picks the language already on screen without having stored it still gets it stored, and the
    // dialog reopens.
    if (chinese == VekoConfig::isChineseLocale() && config->getLanguageChoice() == language) return;
    config->setLanguageChoice(language);
    TowerApp::applyLanguage();
    // Every text of the dialog is written when it is built: it opens anew, at this page.
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (auto* dialog = dynamic_cast<SettingLayer*>(node)) {
            // Holds the dialog through its own closing. This view lives inside it and may go with
            // it, so no member is used after `back2Game`.
            engine::RefPtr<SettingLayer> keep(dialog);
            // The parent is read before closing, as the dialog may no longer have one afterwards.
            GameLayer* game = dynamic_cast<GameLayer*>(dialog->getParent());
            dialog->back2Game(nullptr);
            if (game) game->showSettingsAtPage(2);
            // The walk must end here: the next step would follow the parent of a dialog that was
            // just closed.
            break;
        }
    }
}

void UISettingView::switchValueChanged(engine::Ref* sender) {
    auto* sw = dynamic_cast<ControlSwitchEx*>(sender);
    if (!sw || !config) return;
    const bool off = !sw->isOn();
    if (sw->getTag() == kMusicTag) {
        // A report without a real change stops here, so the music is not started over from the
        // beginning.
        if (off == config->getMusicOff()) return;
        config->setMusicOff(off);
        config->saveState();
        auto& audio = engine::AudioEngine::instance();
        if (off)
            audio.stopBackgroundMusic();
        else
            audio.playBackgroundMusic("backgroundmusic.mp3", true);  // from the start
    } else if (sw->getTag() == kEffectTag) {
        // Unlike music, nothing is started or stopped here; the effect setting is just stored and
        // saved.
        config->setEffectOff(off);
        config->saveState();
    }
}

void UISettingView::supportClicked(engine::Ref*) {
    StoreBridge::easyJavaCall("sendsupportemail");
}

void UISettingView::exportClicked(engine::Ref*) {
    if (GameLayer* game = TowerAccess::gameLayer()) game->saveWorld();  // the tower as it is now
    // The save has to be complete on disk before it is read back, or the download could hold an
    // older or partial tower.
    SaveFile::waitForWrites();
    auto contents = engine::FileUtils::readFile(SaveFile::defaultPath());
    // An unreadable file and a refused download end in the same message. The read is tested first,
    // so `*contents` is not touched when empty.
    if (!contents || !engine::FileTransfer::offerDownload(SaveFile::kFileName, *contents))
        tellPlayer(engine::tr("The save could not be exported."));
}

namespace {

// "6 350": whole numbers in groups of three, kept on one line.
std::string grouped(int32_t n) {
    // Widened to 64 bits before the sign is turned, because the lowest int32_t value has no
    // positive counterpart in 32 bits.
    std::string digits = std::to_string(n < 0 ? -static_cast<int64_t>(n) : static_cast<int64_t>(n));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come. In "6350" three remain at index 1, so the space goes
        // before the 3. The test for i > 0 keeps "350" from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += "\u00a0";  // a space that does not break
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string describe(const SaveImport::Summary& tower) {
    return engine::textf(engine::tr("%1$s floors, %2$s coins"), grouped(tower.floors), grouped(tower.coins));
}

// The tower being played, written to its file first so that the file is what gets kept.
SaveImport::Summary currentTower() {
    // Callers also use this just for its side effect of bringing the file up to date, and then
    // ignore the summary.
    if (GameLayer* game = TowerAccess::gameLayer()) {
        game->saveWorld();
        SaveFile::waitForWrites();
        if (TarnWorld* world = game->getWorld()) return SaveImport::summarize(*world);
    }
    // Without a running world the file is the source. If it cannot be read or summarized, the
    // result is a default Summary rather than an error.
    const auto onDisk = engine::FileUtils::readFile(SaveFile::defaultPath());
    return onDisk ? SaveImport::summarize(*onDisk).value_or(SaveImport::Summary{}) : SaveImport::Summary{};
}

// A question over the tower, as tellPlayer shows its messages; `yes` runs on the action button,
// `no` (when given) on the other.
void ask(const std::string& message, const std::string& noTitle, const std::string& yesTitle,
         std::function<void()> yes, std::function<void()> no = nullptr) {
    GameLayer* game = TowerAccess::gameLayer();
    // With no game layer the question is dropped and neither answer runs, so nothing is replaced
    // unasked.
    if (!game) return;
    const std::vector<engine::Node*> children = game->getChildren();
    for (engine::Node* child : children)
        if (auto* dialog = dynamic_cast<SettingLayer*>(child)) dialog->back2Game(nullptr);
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, message, noTitle, yesTitle);
    if (!alert) return;
    alert->modifyFontSize(16);
    // Questions with two tower descriptions can be long, so the text starts at 16 and may shrink,
    // with 11 as the limit passed.
    if (engine::LabelTTF* label = alert->getMessageLabel()) label->shrinkToFit(11);
    // The block holds its own copy of `yes`, since the answer comes long after this function has
    // returned.
    alert->setOkBlock(TarnBlock::create([yes](engine::Ref*) { yes(); }));
    if (no) alert->setCancelBlock(TarnBlock::create([no](engine::Ref*) { no(); }));
    alert->showInView(game);
}

// The new tower is on disk: the game starts again from it (the browser reloads the page).
void playFromSave(const SaveImport::Result& result) {
    // The restart is tried only after a successful replacement. The message therefore covers two
    // cases: the file was not replaced, or it was but the game could not restart.
    if (!result.replaced || !engine::Application::restartFromSavedFiles()) tellPlayer(result.message);
}

void importFile(const std::string& contents) {
    // The contents are judged before any question is asked, so a file that is not acceptable never
    // gets as far as the replacement.
    if (std::string problem = SaveImport::problemWith(contents); !problem.empty()) {
        tellPlayer(problem);
        return;
    }
    const SaveImport::Summary incoming = SaveImport::summarize(contents).value_or(SaveImport::Summary{});
    // Building the question already saves the running tower, through `currentTower`. The contents
    // are captured by value because the string passed in need not outlive the picker's callback.
    ask(engine::textf(engine::tr("Replace your tower (%1$s) with the one in this file (%2$s)?"),
                      describe(currentTower()), describe(incoming)),
        engine::tr("NO"), engine::tr("YES"), [contents] {
            currentTower();  // the tower as it is this moment is the one kept
            playFromSave(SaveImport::replaceSave(contents, SaveFile::defaultPath()));
        });
}

void pickAndImport() {
    // The lambda captures nothing: the settings page may be closed by the time the file arrives.
    engine::FileTransfer::pickFile(SaveFile::kMaxFileBytes, [](std::optional<std::string> contents) {
        if (!contents) {
            tellPlayer(engine::tr(
                "That file could not be read, or it is too large to be a tower save. Your tower was not "
                "changed."));
            return;
        }
        importFile(*contents);
    });
}

}  // namespace

void UISettingView::importClicked(engine::Ref*) {
    // The tower an earlier import replaced can come back; the other answer picks a file.
    const std::optional<SaveImport::Summary> kept = SaveImport::keptTower(SaveFile::defaultPath());
    // With no kept tower there is nothing to choose between, and the file picker opens straight
    // away.
    if (!kept) {
        pickAndImport();
        return;
    }
    ask(
        engine::textf(engine::tr("Bring back the tower you replaced (%1$s)? Or pick a file to import."),
                      describe(*kept)),
        engine::tr("FILE"), engine::tr("BRING BACK"),
        [] {
            // Writes the running tower out before `bringBack` works on the file, so progress made
            // while the question was open is in it.
            currentTower();
            playFromSave(SaveImport::bringBack(SaveFile::defaultPath()));
        },
        [] { pickAndImport(); });
}
