// The application object: launch sequence, activation steps, background and foreground, the
// open-dialog counter and the metrics.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowEvents.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "model/StoreBridge.h"
#include "model/VekoConfig.h"
#include "scene/ParallaxScrollNode.h"
#include "scene/PlaceholderTowerScene.h"
#include "scene/ResLibrary.h"
#include "scene/TowerApp.h"
#include "store/StoreComponent.h"
#include "tests/support/NoTouches.h"
#include "uikit/DialogLayer.h"

using namespace engine;

namespace {

// Drives a real TowerApp on a headless renderer and judges it by the order of the calls it makes.
// Recording stands in for the tower scene and appends one word per step to a log that the AppTest
// fixture owns; launch() hands a Recording to a new app, and the tests compare the log with an
// expected sequence. Tests interested only in later steps clear the log after launching. The app
// owns the Recording, so the pointer from launch() is good only while that app lives.
struct Recording : TowerSceneHooks {
    std::vector<std::string>* log;
    bool newDay = false;
    // Holds its own reference, so gameLayer() stays valid whatever happens to the scene.
    RefPtr<Layer> layer;
    explicit Recording(std::vector<std::string>* l) : log(l) {}
    Scene* createScene() override {
        log->push_back("scene");
        // Building the tower needs the store, the loaded settings and the sheets already there.
        missingAtScene.clear();
        if (!StoreBridge::component()) missingAtScene.push_back("store");
        // A config object alone is not enough: a sale period starting at zero counts as settings
        // not yet loaded.
        if (!config || config->getShopSalePeriodBegin() == 0) missingAtScene.push_back("settings");
        if (!SpriteFrameCache::instance().getSpriteFrame("bk_day.png")) missingAtScene.push_back("sheets");
        Scene* s = Scene::create();
        layer = Layer::create();
        s->addChild(layer.get());
        return s;
    }
    Node* gameLayer() override { return layer.get(); }
    // The result decides whether rent follows: true gives gift, rent, server, and false gives
    // gift, server.
    bool handleDailyGift() override {
        log->push_back("gift");
        // The server check is a platform command; watch it from the first activation on.
        if (auto* c = StoreBridge::component(); c && !watching) {
            c->addCommand("checkservercmd", [this] {
                log->push_back("server");
                return std::string();
            });
            // Set only once a component was there to take the command, so a call without one tries
            // again at the next activation.
            watching = true;
        }
        return newDay;
    }
    void handleDailyRent() override { log->push_back("rent"); }
    void saveWorld() override { log->push_back("save"); }
    void updateHud() override { log->push_back("hud"); }
    bool watching = false;
    std::vector<std::string> missingAtScene;
};

// Points process-wide singletons at a temporary directory and a headless screen for one test, then
// puts the saved paths back so that other tests in the binary are not affected.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, hence the writable string; each test gets a directory
        // of its own.
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-app-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        auto& files = FileUtils::instance();
        savedPaths = files.getSearchPaths();
        savedWritable = files.getWritablePath();
        files.setWritablePath(dir);
        files.setSearchPaths({TOWER_ASSET_DIR});
        screen.reset(SdlRenderer::createHeadless({320, 480}, 2));
        Renderer::setCurrent(screen.get());
        Director::getInstance()->reset();
    }
    void TearDown() override {
        // The app goes first, while the director, the caches and the renderer it used still exist.
        app.reset();
        Director::getInstance()->reset();
        // Cached frames and textures are dropped before the renderer they were drawn with, which
        // is detached as the current one before it is destroyed.
        SpriteFrameCache::instance().removeAll();
        TextureCache::instance().removeAll();
        Renderer::setCurrent(nullptr);
        screen.reset();
        FileUtils::instance().setSearchPaths(savedPaths);
        FileUtils::instance().setWritablePath(savedWritable);
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    Recording* launch(bool newDay) {
        auto hooks = std::make_unique<Recording>(&log);
        hooks->newDay = newDay;
        // Taken before the move below, which leaves the unique_ptr empty.
        Recording* raw = hooks.get();
        app = std::make_unique<TowerApp>(std::move(hooks));
        EXPECT_TRUE(app->applicationDidFinishLaunching());
        return raw;
    }
    std::string dir, savedWritable;
    std::vector<std::string> savedPaths;
    std::unique_ptr<SdlRenderer> screen;
    std::unique_ptr<TowerApp> app;
    std::vector<std::string> log;
};

TEST_F(AppTest, LaunchRunsTheSceneThenTheActivationSteps) {
    struct Case {
        bool newDay;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{false, {"scene", "gift", "server"}}, Case{true, {"scene", "gift", "rent", "server"}}}) {
        log.clear();
        Recording* hooks = launch(c.newDay);
        EXPECT_EQ(log, c.expected) << "new day " << c.newDay;
        EXPECT_TRUE(hooks->missingAtScene.empty())
            << "not ready when the scene was built: " << testing::PrintToString(hooks->missingAtScene);
        EXPECT_EQ(TowerApp::sharedTowerApp(), app.get());
        EXPECT_NE(Director::getInstance()->getRunningScene(), nullptr);
        EXPECT_NE(config, nullptr);
        EXPECT_NE(StoreBridge::component(), nullptr);
        // Destroyed here rather than by the assignment in launch(), which would construct the
        // second app while the first was still alive.
        app.reset();
        Director::getInstance()->reset();
    }
    EXPECT_EQ(TowerApp::sharedTowerApp(), nullptr);
    EXPECT_EQ(StoreBridge::component(), nullptr);  // closed with the application
}

TEST_F(AppTest, BackgroundSavesAndPausesAndTheReturnRefreshesTheHudBeforeTheDailyChecks) {
    launch(true);
    // Drops the launch entries, so the next comparisons see only what going to the background and
    // returning add.
    log.clear();
    app->applicationDidEnterBackground();
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_EQ(log, (std::vector<std::string>{"save"}));
    log.clear();
    app->applicationWillEnterForeground();
    EXPECT_FALSE(Director::getInstance()->isPaused());
    // No "scene" entry: the return keeps the existing scene. The hook still reports a new day, so
    // rent runs again.
    EXPECT_EQ(log, (std::vector<std::string>{"hud", "gift", "rent", "server"}));
}

TEST_F(AppTest, LosingTheWindowFocusPausesLikeMinimisingUnlessSwitchedOff) {
    NoTouches touches;
    SdlInput input(touches);
    SettingsStore::resetShared();  // this test's directory
    launch(false);
    // The setting is passed as a callback, not a value, so the change stored further down takes
    // effect on this same window.
    WindowEvents window(
        input, {320, 480},
        {[this] { app->applicationDidEnterBackground(); }, [this] { app->applicationWillEnterForeground(); },
         [this] { return app->pausesWhenUnfocused(); }, nullptr});
    // Hands a made-up SDL event straight to the handler, with no real window or event queue
    // involved.
    auto focus = [&](bool gained) {
        SDL_WindowEvent e{};
        e.type = SDL_WINDOWEVENT;
        e.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        window.handle(e);
    };

    log.clear();
    focus(false);  // nothing stored: on
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_EQ(log, (std::vector<std::string>{"save"}));
    focus(true);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    // The log was not cleared after the focus loss, so it still begins with "save".
    EXPECT_EQ(log, (std::vector<std::string>{"save", "hud", "gift", "server"}));

    SettingsStore::shared().setBoolForKey(TowerApp::kPauseWhenUnfocusedKey, false);
    log.clear();
    focus(false);
    // With the setting off, regaining focus must not run the return steps either, or the daily
    // checks would repeat without a pause before them.
    focus(true);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    // Keeps the stored false from reaching a later test through the shared store.
    SettingsStore::resetShared();
}

TEST_F(AppTest, MetricsAndSheetsAfterLaunch) {
    launch(false);
    EXPECT_FLOAT_EQ(app->getShopScale(), 1);
    EXPECT_FLOAT_EQ(app->getBaseHeight(), 40);
    EXPECT_FLOAT_EQ(app->getSHOP_HEIGHT(), 132);
    EXPECT_FLOAT_EQ(app->getSHOP_WIDTH(), 254);
    EXPECT_FLOAT_EQ(app->getAVATAR_Y_POS(), 24);
    EXPECT_FLOAT_EQ(app->getOrigX(), 0);
    EXPECT_FLOAT_EQ(app->getDialogYShift(), 36);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60);
    // Sheets asked for as "<name>.plist" come from the generated atlases.
    for (const char* frame : {"dialogsmall.png", "bk_day.png", "button_green_2.png"})
        EXPECT_NE(SpriteFrameCache::instance().getSpriteFrame(frame), nullptr) << frame;
    // Kept in a variable so that loadResource() surely runs before loadPutOff(); the operands of
    // one sum have no fixed order. Together the two counts must cover each sheet name once.
    const int now = ResLibrary::sharedLib()->loadResource();
    EXPECT_EQ(now + ResLibrary::sharedLib()->loadPutOff(), static_cast<int>(ResLibrary::sheetNames().size()));
}

// The coin animations wait until the first frame is drawn, and come in the step after it.
TEST_F(AppTest, SheetsPutOffLoadInTheStepAfterTheFirstFrame) {
    launch(false);
    auto& frames = SpriteFrameCache::instance();
    EXPECT_TRUE(frames.hasPendingSheets());
    Director::getInstance()->step(1.0f / 60);  // the first frame's step; it is drawn next
    EXPECT_TRUE(frames.hasPendingSheets());
    Director::getInstance()->step(1.0f / 60);
    EXPECT_FALSE(frames.hasPendingSheets());
    // An empty pending list does not prove the sheets were loaded, so a frame of each kind is
    // looked up too.
    for (const char* frame : {"bigcoin0001.png", "smallcoin-0001.png", "instantstock0001.png"})
        EXPECT_NE(frames.getSpriteFrame(frame), nullptr) << frame;
}

// Adds no counting of its own: the counter changes seen below come from DialogLayer when the
// dialog is added and removed.
class CountedDialog : public DialogLayer {
  public:
    static CountedDialog* create() {
        auto* d = new CountedDialog();
        d->autorelease();
        return d;
    }
};

// Both counter calls return the value before the change. With one dialog shown, the increase
// returns 1 and leaves 2, then the decrease returns 2 and leaves 1.
TEST_F(AppTest, DialogCounterGuardsASecondDialog) {
    Recording* hooks = launch(false);
    EXPECT_EQ(app->increaseDialogLayerCount(), 0u);  // free: the caller may open its dialog
    app->decreaseDialogLayerCount();
    hooks->gameLayer()->addChild(CountedDialog::create());
    EXPECT_EQ(app->getDialogLayerCount(), 1u);
    // A second flow finds a dialog open, opens nothing and undoes its increase.
    EXPECT_EQ(app->increaseDialogLayerCount(), 1u);
    EXPECT_EQ(app->decreaseDialogLayerCount(), 2u);
    EXPECT_EQ(app->getDialogLayerCount(), 1u);
    // Removing the dialog gives its count back without an explicit decrease.
    hooks->gameLayer()->removeAllChildren();
    EXPECT_EQ(app->getDialogLayerCount(), 0u);
    // An unmatched decrease stays at zero instead of wrapping around.
    EXPECT_EQ(app->decreaseDialogLayerCount(), 0u);
    // Returning 0 shows that the counter really stayed at zero; a wrapped unsigned value would
    // turn up here as a huge number.
    EXPECT_EQ(app->increaseDialogLayerCount(), 0u);
}

TEST_F(AppTest, PlaceholderSceneShowsTheSkyBehindAnEmptyGameLayer) {
    // No app is launched in this test, so the sheets have to be loaded by hand before the scene is
    // built.
    ResLibrary::sharedLib()->loadResource();
    PlaceholderTowerScene hooks;
    // The director never runs this scene, so the test holds the reference itself.
    RefPtr<Scene> scene(hooks.createScene());
    ASSERT_NE(hooks.gameLayer(), nullptr);
    ASSERT_NE(hooks.getSky(), nullptr);
    // A negative order draws the sky behind siblings at the default order of 0.
    EXPECT_EQ(hooks.getSky()->getLocalZOrder(), -3);
    EXPECT_EQ(hooks.getSky()->getEntries().size(), 2u);
    EXPECT_FALSE(hooks.handleDailyGift());
}

}  // namespace
