/*
 * Takes the game through launch, background and return, leaving the tower itself to the scene
 * hooks. Launch goes from the store to the settings, the language, the art and the metrics before
 * the scene is created, because later steps use what earlier ones set up. Launch and return both
 * end in the activation steps of handleOnActive(). The global config may have been made elsewhere,
 * so the object remembers whether it must delete it.
 */
#include "scene/TowerApp.h"

#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Device.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Translator.h"
#include "model/StoreBridge.h"
#include "model/TarnGenerator.h"
#include "model/VekoConfig.h"
#include "scene/ResLibrary.h"

namespace {
TowerApp* g_app = nullptr;
const std::string kPumpKey = "towerapp.storepump";
const std::string kPutOffKey = "towerapp.putoff";
}  // namespace

TowerApp::TowerApp(std::unique_ptr<TowerSceneHooks> hooks) : hooks_(std::move(hooks)) {
    // The other methods call through hooks_ without a null test, so a null argument is replaced
    // here.
    if (!hooks_) hooks_ = makeTowerSceneHooks();
    g_app = this;
    KitHost::set(this);
}

TowerApp::~TowerApp() {
    // Takes both timers off before the store is told of the closing, so the pump cannot run after
    // it. The target is null when launch never ran.
    if (pumpTarget_)
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(pumpTarget_.get());
    StoreBridge::storeClosing();
    // A config that existed before launch belongs to someone else and stays. The global is nulled
    // so that nothing reaches the deleted object.
    if (ownsConfig_) {
        delete config;
        config = nullptr;
    }
    // Each registration is withdrawn only while it still points here; a newer instance keeps its
    // own.
    if (KitHost::get() == this) KitHost::set(nullptr);
    if (g_app == this) g_app = nullptr;
}

TowerApp* TowerApp::sharedTowerApp() {
    return g_app;
}

void TowerApp::applyLanguage() {
    const VekoConfig::Language choice = config ? config->getLanguageChoice() : VekoConfig::Language::Device;
    // An explicit choice overrules the device. With the device choice, or without a config,
    // Chinese follows from a Chinese device and any other language counts as not Chinese.
    const bool chinese = choice == VekoConfig::Language::Device
                             ? engine::Device::getCurrentLanguage() == engine::LanguageType::Chinese
                             : choice == VekoConfig::Language::Chinese;
    VekoConfig::setChineseLocale(chinese);
    TarnGenerator::sharedInstance()->useChineseNames(chinese);
    if (!engine::Translator::instance().setLanguage(VekoConfig::catalogueName(chinese)))
        std::fprintf(stderr, "tower: the %s texts are missing; the game shows English\n",
                     VekoConfig::catalogueName(chinese));
}

bool TowerApp::applicationDidFinishLaunching() {
    StoreBridge::initialize(true);
    StoreBridge::storeOpening();

    auto* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    // Store events arrive on the store's thread; hand them over on the main thread every frame.
    pumpTarget_ = engine::Node::create();
    director->getScheduler()->schedule(
        pumpTarget_.get(), kPumpKey, [](float) { StoreBridge::pump(); }, 0);

    dialogLayerCount_ = 0;

    if (!config) {
        config = new VekoConfig();
        ownsConfig_ = true;
    }
    // Must come before applyLanguage(), which reads the player's choice from config.
    config->loadState();
    applyLanguage();

    loadResources();

    // Set before createScene(), so that a scene reading the metrics while it is built finds them.
    // The dialog shift is worked out after the scale: 1 * 36 = 36.
    baseHeight_ = 40;
    shopHeight_ = 132;
    shopWidth_ = 254;
    shopScale_ = 1;
    avatarYPos_ = 24;
    origX_ = 0;
    dialogYShift_ = shopScale_ * 36;

    if (engine::Scene* scene = hooks_->createScene()) director->runWithScene(scene);
    handleOnActive();
    // What the first frame does not show loads in the step after it: the timer fires in the
    // first frame's step and again in the next one.
    director->getScheduler()->schedule(
        pumpTarget_.get(), kPutOffKey,
        [fired = 0](float) mutable {
            // Interval 0 with one repeat makes two firings, and the counter lets only the second
            // one load.
            if (++fired == 2) ResLibrary::sharedLib()->loadPutOff();
        },
        0, 1);
    return true;
}

void TowerApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->pause();
    engine::AudioEngine::instance().pauseBackgroundMusic();
    hooks_->saveWorld();
}

void TowerApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->resume();
    engine::AudioEngine::instance().resumeBackgroundMusic();
    hooks_->updateHud();  // the bucks balance may have changed outside the game
    handleOnActive();
}

void TowerApp::applicationScreenChanged() {
    hooks_->screenChanged();
}

bool TowerApp::pausesWhenUnfocused() {
    return engine::SettingsStore::shared().getBoolForKey(kPauseWhenUnfocusedKey, true);
}

void TowerApp::handleOnActive() {
    hooks_->activationBegins();
    // A false answer from the gift step skips the rent; the server check follows either way.
    if (hooks_->handleDailyGift()) hooks_->handleDailyRent();
    StoreBridge::easyJavaCall("checkservercmd");
}

void TowerApp::loadResources() {
    ResLibrary::sharedLib()->loadResource();
}

// The first dialog to open gets 0 back, the second 1.
unsigned TowerApp::increaseDialogLayerCount() {
    return dialogLayerCount_++;
}

unsigned TowerApp::decreaseDialogLayerCount() {
    // With one dialog open this returns 1 and leaves 0; a further call returns 0 and changes
    // nothing.
    const unsigned before = dialogLayerCount_;
    // An unmatched decrease must not wrap around and lock every dialog out.
    if (dialogLayerCount_ > 0) --dialogLayerCount_;
    return before;
}

engine::Node* TowerApp::gameLayer() {
    return hooks_->gameLayer();
}
