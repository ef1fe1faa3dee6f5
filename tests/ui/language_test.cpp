// The game in Chinese: every text on the tower, on every dialog and page and in the alerts comes
// from the catalogue (no English word left, no text asked for that the catalogue lacks) and fits
// its box; picking a language on the settings page rewrites what is on screen at once and is kept.
#include <cctype>
#include <set>
#include <sstream>

#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/text/Translator.h"
#include "model/ObjectDefs.h"
#include "model/VekoConfig.h"
#include "scene/DialogFactory.h"
#include "scene/LobbyQueueView.h"
#include "scene/ShopView.h"
#include "scene/TowerApp.h"
#include "scene/TowerFlows.h"
#include "tests/ui/floor_dialog_fixture.h"
#include "tests/support/GalleryShot.h"
#include "ui/OwnerAvatarLayer.h"
#include "ui/SettingLayer.h"
#include "ui/UIEmptyView.h"
#include "ui/UIPersonView.h"
#include "ui/UISettingView.h"

namespace uitest {
namespace {

// Each test picks a language, builds a tower and lets check() walk the nodes from game down,
// collecting labels that hold Latin words or do not fit. Dialogs and alerts are added below game,
// so one must be closed before the next is opened, or its texts are reported under the wrong
// screen name. The config pointer, the device override and the translator outlive a test, so the
// constructor swaps in a config of its own and the destructor puts the language back.
class LanguageTest : public FloorDialogTest {
  protected:
    LanguageTest() {
        savedConfig = config;
        ownConfig = std::make_unique<VekoConfig>();
        config = ownConfig.get();
    }
    // Order matters here. The choice goes back to Device while config still points at ownConfig,
    // and the pointer is restored before that object is destroyed with the members. English is
    // then applied under the override, so the next test does not start with Chinese texts.
    ~LanguageTest() override {
        config->setLanguageChoice(VekoConfig::Language::Device);
        config = savedConfig;
        engine::Device::setLanguageOverride("en");
        TowerApp::applyLanguage();
        engine::Device::setLanguageOverride("");
    }
    // Call this before building the tower or a dialog, so that their labels are made in the
    // language under test. For Language::Device the override has to be set first, because
    // applyLanguage() runs straight away.
    void useLanguage(VekoConfig::Language language) {
        config->setLanguageChoice(language);
        TowerApp::applyLanguage();
    }

    // The runs of two or more Latin letters in `s`.
    static std::vector<std::string> latinWords(const std::string& s) {
        std::vector<std::string> words;
        std::string word;
        // The loop goes one step past the end and reads a 0 there, which ends a word standing last
        // in the text: "VIP" is stored at i = 3.
        for (size_t i = 0; i <= s.size(); ++i) {
            const unsigned char c = i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
            // The bytes of a Chinese character in UTF-8 are 0x80 or higher, so they end a word
            // whatever the locale makes of them in isalpha.
            if (c < 0x80 && std::isalpha(c)) {
                word += static_cast<char>(c);
                continue;
            }
            // Single letters are dropped, so the x of a price such as "x89" does not count as
            // English.
            if (word.size() >= 2) words.push_back(word);
            word.clear();
        }
        return words;
    }
    // Labels below `root` that still show an English word, or whose text is cut by its box.
    static void collect(engine::Node* root, std::vector<std::string>& english, std::vector<std::string>& cut,
                        const std::set<std::string>& allowed) {
        // Children are visited below labels too, and visibility is not asked for, so hidden texts
        // must be translated and fit as well. One label can land in both lists.
        if (auto* label = dynamic_cast<engine::LabelTTF*>(root)) {
            const std::string& s = label->getString();
            for (const std::string& word : latinWords(s))
                if (!allowed.count(word)) {
                    // A label is listed once, with its full text, however many foreign words it
                    // holds.
                    english.push_back(s);
                    break;
                }
            if (!label->textFits()) cut.push_back(s);
        }
        for (engine::Node* c : root->getChildren()) collect(c, english, cut, allowed);
    }
    // Checks everything on the tower now, naming the screen in the failure.
    void check(const std::string& screen) {
        frames(2);
        std::vector<std::string> english, cut;
        // Words that stay as they are in Chinese: the English button, the VIP tag, the user's id.
        std::set<std::string> allowed = {"English", "VIP", "SOHO"};
        // The id is split the same way as the label texts, so its letter runs match: "ab3cd" would
        // allow "ab" and "cd".
        for (const std::string& word : latinWords(hash)) allowed.insert(word);
        collect(game, english, cut, allowed);
        std::ostringstream e, c;
        for (auto& s : english) e << "\n  " << s;
        for (auto& s : cut) c << "\n  " << s;
        EXPECT_TRUE(english.empty()) << screen << ": English left in" << e.str();
        EXPECT_TRUE(cut.empty()) << screen << ": text cut by its box in" << c.str();
    }
    void closeAll() {
        for (TarnAlertView* a : alerts()) a->dismissAlert();
        frames(30);
        // The loop runs over a copy of the children, so a dialog that leaves game while closing
        // cannot upset the iteration.
        for (engine::Node* child : std::vector<engine::Node*>(game->getChildren()))
            if (auto* d = dynamic_cast<DialogLayer*>(child)) d->back2Game(nullptr);
        frames(30);
    }
    void openDialog(engine::Node* dialog, const std::string& screen) {
        // A failed ASSERT leaves this helper but not the test that called it, so the remaining
        // dialogs are still checked.
        ASSERT_NE(dialog, nullptr) << screen;
        game->addChild(dialog, 1);
        frames(40);
        check(screen);
        closeAll();
    }
    // Floor 0 houses two people and floor 1 employs one of them, so both floors show taken and
    // vacant places. Tests rely on this: page 0 of floor 0 must be a person and page 3 of the shop
    // must be empty. One name has four characters, longer than the others, for the fit check.
    TarnWorld* town() {
        TarnWorld* world = tower(5);
        TarnShop* home = world->getShops()[0].get();
        TarnShop* diner = world->getShops()[1].get();
        TarnPerson* a = resident(world, home, "王芳", {1, 2, 3, 5, 1}, diner->getShopGenre(),
                                 diner->getShopTypeInGenre());
        resident(world, home, "欧阳娜娜", {4, 1, 1, 2, 3});
        resident(world, world->getShops()[2].get(), "李强", {2, 2, 2, 3, 2});
        employ(a, diner);
        return world;
    }

    VekoConfig* savedConfig = nullptr;
    std::unique_ptr<VekoConfig> ownConfig;
    std::string hash = StoreBridge::easyJavaStringCall("deviceidhash");
};

TEST_F(LanguageTest, EveryScreenInChineseShowsTheCatalogueAndFitsItsBoxes) {
    useLanguage(VekoConfig::Language::Chinese);
    // Without this stop a failed switch would show up as a long list of English texts on each
    // screen.
    ASSERT_EQ(engine::Translator::instance().language(), "zh_CN");
    setBucks(3);
    TarnWorld* world = town();
    TarnShop* diner = world->getShops()[1].get();
    diner->productAt(0)->setStatus(ProductStatusRestocking);
    diner->productAt(0)->setStartTime(clock.get() - 600);
    show(world);
    check("tower");

    ASSERT_NE(openFloor(0), nullptr);
    for (int tab = 0; tab < 4; ++tab) {
        pressTab(tab);
        check("apartment tab " + std::to_string(tab));
    }
    // The cast holds because town() puts a resident in the first place; a vacant page would give
    // null here.
    press(dynamic_cast<UIPersonView*>(dialog()->getPage(0))->getLeaveMenu());
    check("evict");
    closeAll();

    game->openShopInfo(*game->viewAtIndex(1));  // a tap might collect
    frames(10);
    ASSERT_NE(dialog(), nullptr);
    for (int tab = 0; tab < 4; ++tab) {
        pressTab(tab);
        check("shop tab " + std::to_string(tab));
    }
    // With one worker in the shop its last page is the empty view, whose action leads to the
    // hiring list.
    press(dynamic_cast<UIEmptyView*>(dialog()->getPage(3))->getActionMenu());
    frames(40);
    check("hiring list");
    closeAll();

    for (int page = 0; page < SettingLayer::kTabCount; ++page) {
        game->showSettingsAtPage(page);
        frames(60);
        check("settings page " + std::to_string(page));
        closeAll();
    }

    DialogFactory* dialogs = DialogFactory::get();
    ASSERT_NE(dialogs, nullptr);
    openDialog(dialogs->createDailyGiftLayer(*game), "daily gift");
    openDialog(dialogs->createSelectShopLayer(*game), "new floor");
    TarnPerson* owner = TarnPerson::create();
    owner->setName("陈静");
    owner->setSex(1);
    TarnGenerator::randomImagePartssex(owner->getImageParts(), 1);
    world->setPlayerAvatar(owner);
    openDialog(OwnerAvatarLayer::create(owner), "avatar");
    const ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
    for (auto [genre, type] : {std::pair{1, 15}, {3, 5}, {6, 7}}) {
        const ShopObjectDef* row = defs->getShopObjectDefByGenreAndShopTypeInGenre(genre, type);
        openDialog(
            dialogs->createForSaleLayer(*game, *row, row->upImage, defs->promoTextFor(genre, type), [] {}),
            "offer of " + row->name);
    }
    // Alerts whose texts are put together from parts and numbers.
    for (const std::string& text :
         {TowerFlows::welcomeBackText(12, 3, 1, 2), TowerFlows::welcomeBackText(1, 0, 1, 1)}) {
        // The first text has all four parts. The second leaves out the ready part, whose count is
        // 0, and has counts of 1, so singular wording is looked up too.
        TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, text, std::nullopt, engine::tr("OK"));
        ASSERT_NE(alert, nullptr);
        alert->showInView(game);
        check("welcome back");
        closeAll();
    }
    // The misses are read once at the end and so cover the screens opened above. The message
    // dereferences begin(), which is fine because gtest evaluates it only when the set is not
    // empty.
    EXPECT_TRUE(engine::Translator::instance().misses().empty())
        << "asked for but not in the catalogue: " << *engine::Translator::instance().misses().begin();
}

// Proves that collect() can fail, since the big test above would also pass if it found nothing.
// The lists are compared whole, so the tower itself must add no label to either, even with no word
// allowed.
TEST_F(LanguageTest, TheCheckSeesEnglishAndCutText) {
    useLanguage(VekoConfig::Language::Chinese);
    show(town());
    std::vector<std::string> english, cut;
    // Ten characters at size 16 need roughly 160 points, far more than a 40 by 20 box offers. The
    // four of the next label need about 64 and have 80.
    auto* tight = engine::LabelTTF::create("无法读取你保存的大楼", "UbuntuTitling-Bold.ttf", 16, {40, 20},
                                           engine::TextHAlignment::Left);
    auto* roomy = engine::LabelTTF::create("无法读取", "UbuntuTitling-Bold.ttf", 16, {80, 20},
                                           engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    auto* left = engine::LabelTTF::create("Lobby 大堂", "UbuntuTitling-Bold.ttf", 16);
    for (engine::Node* n : {static_cast<engine::Node*>(tight), static_cast<engine::Node*>(roomy),
                            static_cast<engine::Node*>(left)})
        game->addChild(n);
    collect(game, english, cut, {});
    EXPECT_EQ(english, std::vector<std::string>{"Lobby 大堂"});
    EXPECT_EQ(cut, std::vector<std::string>{"无法读取你保存的大楼"});
}

TEST_F(LanguageTest, PickingALanguageRewritesTheScreenAtOnceAndIsKept) {
    useLanguage(VekoConfig::Language::English);
    TarnWorld* world = town();
    show(world);
    const std::string floorName = world->getShops()[1]->getName();
    EXPECT_EQ(game->viewAtIndex(1)->getTitleLabel()->getString(), floorName);
    ASSERT_NE(findLabel(game, "Lobby"), nullptr);

    game->showSettingsAtPage(2);
    frames(60);
    // The page is looked up on each call because picking a language opens the dialog anew, so a
    // kept pointer would belong to the old one.
    auto page = [&] {
        return dynamic_cast<UISettingView*>(TowerDialogTest::dialog<SettingLayer>()->getPage(2));
    };
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(findLabel(game, "Audio Setting"), nullptr);
    auto pressLanguage = [&](int which) {
        engine::Node* item = page()->getLanguageMenu()->getChildren()[which];
        // scrolled so the buttons are in view, as the player would
        const engine::Rect view = page()->getViewRect();
        const engine::Vec2 offset = page()->getContentOffset();
        // The offset moves by the distance from the button to the middle of the view: with the
        // middle at 200 and the button at 50 it grows by 150. The tap asks for the centre again,
        // since the button has moved by then.
        page()->setContentOffset({offset.x, offset.y + (view.getMidY() - centreOf(item).y)});
        tap(centreOf(item));
        frames(60);
    };
    pressLanguage(1);  // 中文
    EXPECT_EQ(engine::Translator::instance().language(), "zh_CN");
    EXPECT_TRUE(VekoConfig::isChineseLocale());
    EXPECT_TRUE(TarnGenerator::sharedInstance()->isChinese());
    // The dialog is open again, in Chinese, and so is what stood on the tower behind it.
    ASSERT_NE(TowerDialogTest::dialog<SettingLayer>(), nullptr);
    EXPECT_EQ(findLabel(game, "Audio Setting"), nullptr);
    EXPECT_NE(findLabel(game, engine::tr("Audio Setting")), nullptr);
    // If the catalogue lacked the text, tr() could hand back the English and the comparisons with
    // tr() would prove nothing. The same goes for the floor name below.
    EXPECT_NE(engine::tr("Audio Setting"), "Audio Setting");
    EXPECT_EQ(game->viewAtIndex(1)->getTitleLabel()->getString(), engine::tr(floorName));
    EXPECT_NE(engine::tr(floorName), floorName);
    EXPECT_EQ(findLabel(game, "Lobby"), nullptr);
    EXPECT_NE(findLabel(game, engine::tr("Lobby")), nullptr);
    // Names drawn from now on are Chinese, last name first (no space).
    const std::string name = TarnGenerator::sharedInstance()->randomName(0);
    EXPECT_EQ(name.find(' '), std::string::npos) << name;
    // Kept: a new settings object on the same store reads the choice.
    EXPECT_EQ(VekoConfig().getLanguageChoice(), VekoConfig::Language::Chinese);

    // The title returns to floorName, which shows that the switch to Chinese did not replace the
    // name kept in the model.
    pressLanguage(0);  // English
    EXPECT_EQ(engine::Translator::instance().language(), "en");
    EXPECT_NE(findLabel(game, "Audio Setting"), nullptr);
    EXPECT_EQ(game->viewAtIndex(1)->getTitleLabel()->getString(), floorName);
    EXPECT_FALSE(TarnGenerator::sharedInstance()->isChinese());
    EXPECT_EQ(VekoConfig().getLanguageChoice(), VekoConfig::Language::English);
}

TEST_F(LanguageTest, WithoutAChoiceTheDeviceLanguageIsShown) {
    for (auto [code, expect] :
         {std::pair{"zh_TW", "zh_CN"}, {"zh", "zh_CN"}, {"en_GB", "en"}, {"fr", "en"}}) {
        engine::Device::setLanguageOverride(code);
        useLanguage(VekoConfig::Language::Device);
        EXPECT_EQ(engine::Translator::instance().language(), expect) << code;
        // expect is a plain character pointer, so it is made a string first; comparing it directly
        // would compare addresses.
        EXPECT_EQ(VekoConfig::isChineseLocale(), std::string(expect) == "zh_CN") << code;
    }
    // A choice made on the settings page wins over the device.
    engine::Device::setLanguageOverride("zh");
    // Device and choice differ on purpose, otherwise the result would not tell which of them won.
    useLanguage(VekoConfig::Language::English);
    EXPECT_EQ(engine::Translator::instance().language(), "en");
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Screens for looking at by eye in both languages: the settings page at its language buttons, the
// special floor offer and the empty job and apartment cards. Run with
// --gtest_also_run_disabled_tests; the PNGs go to the test temporary directory.
TEST_F(LanguageTest, DISABLED_Gallery) {
    // Each language gets a newly built town, so its labels are made after the switch.
    for (auto [language, suffix] :
         {std::pair{VekoConfig::Language::English, "en"}, {VekoConfig::Language::Chinese, "zh"}}) {
        useLanguage(language);
        TarnWorld* world = town();
        show(world);
        // Waits for the screen to settle before the picture is taken; the names come out like
        // "language-offer-zh".
        const auto shot = [&](const std::string& name) {
            frames(40);
            galleryShot("language-" + name + "-" + suffix);
        };
        game->showSettingsAtPage(2);
        frames(60);
        auto* page = dynamic_cast<UISettingView*>(TowerDialogTest::dialog<SettingLayer>()->getPage(2));
        ASSERT_NE(page, nullptr);
        page->setContentOffset({0, 0});  // the foot of the page
        shot("settings-foot");
        closeAll();
        const ShopObjectDef* row =
            ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(3, 5);
        game->addChild(
            DialogFactory::get()->createForSaleLayer(
                *game, *row, row->upImage, ObjectDefs::sharedObjectDefs()->promoTextFor(3, 5), [] {}),
            1);
        shot("offer");
        closeAll();
        ASSERT_NE(openFloor(0), nullptr);
        pressTab(3);
        shot("apartment-vacant");
        closeAll();
        game->openShopInfo(*game->viewAtIndex(1));
        frames(10);
        pressTab(3);
        shot("shop-vacant");
        closeAll();
    }
}

}  // namespace
}  // namespace uitest
