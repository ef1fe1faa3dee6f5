#include "scene/GameLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Translator.h"
#include "model/ObjectDefs.h"
#include "model/SaveFile.h"
#include "model/ShopStatus.h"
#include "model/TarnGenerator.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/CarView.h"
#include "scene/DialogFactory.h"
#include "scene/ElevatorRide.h"
#include "scene/FloorSubtree.h"
#include "scene/HomeScrollView.h"
#include "scene/HudLayer.h"
#include "scene/IconBar.h"
#include "scene/LobbyQueueView.h"
#include "scene/ParallaxScrollNode.h"
#include "scene/PersonFigurePresenter.h"
#include "scene/PersonNode.h"
#include "scene/SaveNotice.h"
#include "scene/ShopView.h"
#include "scene/StartupReport.h"
#include "scene/StrokeLabel.h"
#include "scene/TowerApp.h"
#include "scene/TowerFlows.h"
#include "scene/TowerKeys.h"
#include "scene/TowerShopObserver.h"
#include "scene/WorldLayer.h"
#include "uikit/DialogLayer.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertView.h"

using engine::Vec2;

namespace {

// The ground picture's earth, continued below it.
const engine::Color4B kEarthColor{138, 106, 74, 255};
constexpr float kEarthDepth = 240;  // deeper than any home bar and a pull past the lobby

float& startScrollSlot() {
    static float fraction = 0;
    return fraction;
}

GameLayer*& sharedSlot() {
    static GameLayer* layer = nullptr;
    return layer;
}

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

engine::RefPtr<TarnWorld> defaultWorld() {
    engine::RefPtr<TarnWorld> world(TarnWorld::create());
    world->setupDefaultWorld();
    return world;
}

// Touches ended and keys released so far in the process.
uint64_t inputsSoFar() {
    auto* director = engine::Director::getInstance();
    return (director->getTouchDispatcher() ? director->getTouchDispatcher()->endedCount() : 0) +
           engine::KeyDispatcher::instance().releasedCount();
}

TowerMetrics appMetrics() {
    TowerMetrics m;
    if (TowerApp* app = TowerApp::sharedTowerApp()) {
        m.s = app->getShopScale();
        m.baseHeight = app->getBaseHeight();
        m.shopWidth = app->getSHOP_WIDTH();
        m.shopHeight = app->getSHOP_HEIGHT();
        m.avatarY = app->getAVATAR_Y_POS();
        m.origX = app->getOrigX();
    }
    return m;
}

}  // namespace

// ---- creation ----------------------------------------------------------------------------------

engine::Scene* GameLayer::scene() {
    GameLayer* layer = sharedGameLayer();
    if (auto* existing = dynamic_cast<engine::Scene*>(layer->getParent())) return existing;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

GameLayer::Options GameLayer::defaultOptions() {
    Options options;
    options.metrics = appMetrics();
    options.loader = [] { return SaveFile::loadOrCreate(SaveFile::defaultPath()); };
    // Serialised on the main thread, written on the save writer's thread.
    options.saver = [](TarnWorld& world) {
        return SaveFile::saveInBackground(world, SaveFile::defaultPath());
    };
    // A tap that changed nothing writes nothing.
    options.changeSaver = [](TarnWorld& world) {
        return SaveFile::saveInBackgroundIfChanged(world, SaveFile::defaultPath());
    };
    options.saveProblem = [] { return SaveFile::lastWriteProblem(); };
    options.saveFolder = engine::FileUtils::instance().getWritablePath();
    options.startupNotice = [] { return StartupReport::gather().text(); };
    options.startScroll = startScrollSlot();
    return options;
}

GameLayer* GameLayer::sharedGameLayer() {
    if (!sharedSlot()) createShared(defaultOptions());
    return sharedSlot();
}

void GameLayer::setStartScroll(float fraction) {
    startScrollSlot() = std::clamp(fraction, 0.0f, 1.0f);
}

GameLayer* GameLayer::existingSharedGameLayer() {
    return sharedSlot();
}

GameLayer* GameLayer::createShared(const Options& options) {
    if (sharedSlot()) return sharedSlot();
    GameLayer* layer = create(options);
    layer->retain();  // kept for the process
    sharedSlot() = layer;
    return layer;
}

void GameLayer::purgeSharedGameLayer() {
    if (GameLayer* layer = sharedSlot()) {
        sharedSlot() = nullptr;
        layer->removeFromParent();
        layer->release();
    }
}

GameLayer::GameLayer() = default;

GameLayer* GameLayer::create(const Options& options) {
    auto* layer = new GameLayer();
    layer->autorelease();
    layer->init(options);
    return layer;
}

GameLayer::~GameLayer() {
    // The world may outlive the layer (a test keeps it): it must not draw through the layer's parts.
    if (world_) {
        world_->setObserver(nullptr);
        world_->setShopObserver(nullptr);
        world_->setTransportPresenter(nullptr);
        world_->setPersonPresenter(nullptr);
    }
}

bool GameLayer::init(const Options& options) {
    options_ = options;
    auto* director = engine::Director::getInstance();
    windowSize_ = director->getWinSize();
    safeArea_ = director->getSafeAreaInsets();
    buildSky();

    // The drawing side of the model: floors, the car and persons report to these.
    if (config) config->setSPECIAL_SHOP_PRICE(89);
    m_ = options.metrics;
    shopObserver_ = std::make_unique<TowerShopObserver>(this, m_);
    carView_ = std::make_unique<CarView>(this, m_);
    PersonFigurePresenter::instance().setOutlineMaker([](engine::LabelTTF* label) -> engine::Node* {
        return StrokeLabel::createStroke(label, 1, engine::Color3B::black());
    });
    TarnGenerator::sharedInstance()->setLayoutScale(m_.s);

    iconBar_ = std::make_unique<IconBar>(this, m_, windowSize_);
    iconBar_->setScreen(windowSize_, safeArea_.bottom);
    iconBar_->followGround(groundAtRest());
    lobbyQueue_ = std::make_unique<LobbyQueueView>(*this, m_);
    figures_ = std::make_unique<ResidentFigures>(*this, m_);
    ride_ = std::make_unique<ElevatorRide>(*this, m_);
    flows_ = std::make_unique<TowerFlows>(*this, m_);
    keys_ = std::make_unique<TowerKeys>(*this, m_);

    // The tower layer in its scroll view; the world and its floors go into it.
    worldLayer_ = WorldLayer::create(this);
    worldLayer_->setContentSize({windowSize_.width, 2 * windowSize_.height});
    scrollView_ = HomeScrollView::create(windowSize_, worldLayer_);
    placeScrollView();
    scrollView_->setContentOffset({0, 0});
    scrollView_->setDelegate(this);
    addChild(scrollView_);
    ObjectDefs::sharedObjectDefs();
    loadWorld();

    // Start at the lobby, or where the caller asked.
    updateShopsVisibilityAtOffset({0, 0});
    setContentOffset({0, 0}, false);
    if (options.startScroll > 0) {
        const float top = std::max(0.0f, worldContentHeight_ + m_.baseHeight - visibleHeight());
        setContentOffset({0, std::floor(options.startScroll * top)}, false);
    }

    // Screen controls over the tower, in drawing order.
    flows_->buildControls();
    ride_->buildControls();
    flows_->buildMoreGamesIcon();
    if ((hud_ = HudLayer::create())) {
        hud_->setGamelayer(this);
        addChild(hud_, 1);
    }
    updateHud();
    if ((saveNotice_ = SaveNotice::create(windowSize_, m_.s))) addChild(saveNotice_, kSaveNoticeZ);
    inputsSeen_ = inputsSoFar();  // input before this scene changed nothing of its world

    scheduleUpdate();
    if (options.playMusic) startAudio();
    tellAboutDamagedSave();
    return true;
}

void GameLayer::onEnter() {
    engine::Layer::onEnter();
    if (!world_) return;
    for (const auto& shop : world_->getShops()) {
        ShopView* view = viewForShop(*shop);
        if (view && !view->isVisible()) FloorSubtree::pause(view);
    }
}

void GameLayer::buildSky() {
    // Two tiles of the day sky stacked upwards behind the tower, following a fifth of its scrolling.
    sky_ = ParallaxScrollNode::create();
    sky_->addInfiniteScrollYWithZRatioPosObjects(0, {1, 0.2f}, {0, 0},
                                                 {picture("bk_day.png"), picture("bk_day.png")});
    addChild(sky_, -3);
}

void GameLayer::loadWorld() {
    engine::RefPtr<TarnWorld> world = options_.loader ? options_.loader() : engine::RefPtr<TarnWorld>();
    if (!world) world = defaultWorld();
    setWorld(world.get());
    world_->setObserver(this);
    world_->setShopObserver(shopObserver_.get());
    world_->setTransportPresenter(carView_.get());
    world_->setPersonPresenter(&PersonFigurePresenter::instance());

    towerBottom_ = picture("towerbottom.png");
    towerBottom_->setAnchorPoint({0, 1});
    towerBottom_->setPosition(0, m_.baseHeight);
    worldLayer_->addChild(towerBottom_);
    // Earth under the ground picture, seen under a phone's home bar and when the tower is
    // pulled up past its lobby.
    auto* earth = engine::LayerColor::create(kEarthColor, windowSize_.width, kEarthDepth * m_.s);
    earth->setPosition(0, m_.baseHeight - towerBottom_->getContentSize().height - kEarthDepth * m_.s);
    worldLayer_->addChild(earth, -1);

    lobbyQueue_->build(worldLayer_, *world_);

    const int floors = static_cast<int>(world_->getShops().size());
    worldContentHeight_ = m_.shopHeight * (floors + 3);
    updateWorldSize({windowSize_.width, worldContentHeight_ + m_.baseHeight});
    setUpSceneObjectsWithLayer(worldLayer_);
    buildRoof();
}

void GameLayer::buildRoof() {
    const int floors = static_cast<int>(world_->getShops().size());
    const float s = m_.s;
    roof_ = picture("roof.png");
    roof_->setAnchorPoint({0, 0});
    roof_->setPosition(m_.origX - 5 * (s - 1), m_.shopHeight * (floors + 1) + m_.baseHeight);
    worldLayer_->addChild(roof_);
    priceTag_ = engine::LabelTTF::create("", "faktos.ttf", 18);
    priceTag_->setColor({255, 156, 0});
    priceTag_->setRotation(-5);
    priceTag_->setPosition(125, 66);
    roof_->addChild(priceTag_);
    updateNextShopPriceTag();
}

void GameLayer::startAudio() {
    auto& audio = engine::AudioEngine::instance();
    if (!audio.isAvailable()) return;
    audio.setBackgroundMusicVolume(0.2f);
    audio.setEffectsVolume(0.3f);
    if (!config || !config->getMusicOff()) audio.playBackgroundMusic("backgroundmusic.mp3", true);
}

void GameLayer::tellAboutDamagedSave() {
    // Everything start-up found goes into this one alert, a line per problem.
    const std::string notice = options_.startupNotice ? options_.startupNotice() : std::string();
    if (notice.empty()) return;
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, notice, std::nullopt, engine::tr("OK"));
    if (!alert) return;
    alert->modifyFontSize((m_.s - 1) * 10 + 16);
    if (engine::LabelTTF* message = alert->getMessageLabel()) {
        if (!engine::SpriteFrameCache::instance().getSpriteFrame("dialogsmall.png")) {
            // Without the box's picture the text stands alone on the dark sky: light, centred on
            // the empty box and as wide as the screen allows.
            message->setColor(engine::Color3B::white());
            message->setDimensions({windowSize_.width - 20, 150});
            message->setPosition(0, 100);
        }
        message->shrinkToFit(7);
    }
    alert->showInView(this);
}

// ---- world and floors -----------------------------------------------------------------------------

TarnWorld* GameLayer::getWorld() const {
    return world_.get();
}

void GameLayer::setWorld(TarnWorld* world) {
    world_ = world;
}

engine::Node* GameLayer::getLobby() const {
    return lobbyQueue_->getLobby();
}

void GameLayer::setUpSceneObjectsWithLayer(engine::Node* layer) {
    // The lobby starts empty; newcomers start over.
    world_->setComersQueue({});
    world_->setComerState(ComerStateIdle);

    // Floors get their views when the screen comes near them (updateShopsVisibilityAtOffset).
    for (const auto& shop : world_->getShops()) shop->setWorld(world_.get());
    firstVisible_ = 0;
    lastVisible_ = -1;
    firstView_ = 0;
    lastView_ = -1;

    world_->placeResidentsInitially(m_.s);
    if (TarnTransport* car = world_->getTransport()) {
        if (engine::Node* node = carView_->setUpWithCar(*car)) layer->addChild(node, -1);
    }
}

void GameLayer::displayResidentinShop(TarnPerson* person, TarnShop* shop) {
    if (world_) world_->displayResidentinShop(person, shop);
}

void GameLayer::visitorReachedDoor(engine::Ref* person) {
    if (world_) world_->fadeOutVisitor(dynamic_cast<TarnPerson*>(person));
}

void GameLayer::updateGameWithNewShop(TarnShop* shop) {
    if (!shop || !world_) return;
    const int floors = static_cast<int>(world_->getShops().size());
    worldContentHeight_ = m_.shopHeight * (floors + 3);
    const Vec2 offset = getContentOffset();

    shop->setWorld(world_.get());

    // A taller tower, still showing what it showed; the new floor has a view if it is near.
    updateWorldSize({windowSize_.width, worldContentHeight_ + m_.baseHeight});
    setContentOffset(offset, false);
    updateShopsVisibilityAtOffset(offset);

    if (roof_) roof_->setPositionY(m_.shopHeight * (floors + 1) + m_.baseHeight);
    updateNextShopPriceTag();
    updateHud();
}

ShopView* GameLayer::viewForShop(const TarnShop& shop) const {
    return shopObserver_ ? shopObserver_->viewFor(shop) : nullptr;
}

ShopView* GameLayer::viewAtIndex(int32_t index) const {
    if (!world_ || index < 0 || index >= static_cast<int32_t>(world_->getShops().size())) return nullptr;
    return viewForShop(*world_->getShops()[index]);
}

ShopView* GameLayer::floorViewAt(int32_t index) {
    if (!world_ || index < 0 || index >= static_cast<int32_t>(world_->getShops().size())) return nullptr;
    if (ShopView* view = viewAtIndex(index)) return view;
    ShopView* view = buildFloorView(index);
    // Outside the band it stays hidden; the next scroll away lets it go again.
    if (view && (index < firstVisible_ || index > lastVisible_)) view->setFloorVisible(false);
    return view;
}

size_t GameLayer::floorViewCount() const {
    return shopObserver_ ? shopObserver_->viewCount() : 0;
}

ShopView* GameLayer::buildFloorView(int index) {
    TarnShop* shop = world_->getShops()[static_cast<size_t>(index)].get();
    ShopView* view = shopObserver_->setUpShopWithLayer(shop, worldLayer_, index);
    if (!view) return nullptr;
    figures_->enterFloor(*world_, *shop);
    return view;
}

void GameLayer::releaseFloorView(TarnShop& shop) {
    ShopView* view = viewForShop(shop);
    if (!view) return;
    figures_->leaveFloor(*view);
    shopObserver_->releaseView(shop);
}

// ---- size, scrolling, culling, hit-testing -----------------------------------------------------

void GameLayer::updateWorldSize(engine::Size size) {
    worldLayer_->setContentSize(size);
    scrollView_->setViewSize({windowSize_.width, visibleHeight()});
}

void GameLayer::placeScrollView() {
    const float bottom = safeArea_.bottom;
    scrollView_->setPosition(0, bottom);
    scrollView_->setViewSize({windowSize_.width, visibleHeight()});
    // Under a home bar the tower and its ground run on to the screen's edge: the view's own
    // clip would cut them off at the bar. Taps there stay the system's.
    scrollView_->setClippingToBounds(bottom <= 0);
}

void GameLayer::screenChanged() {
    auto* director = engine::Director::getInstance();
    const Vec2 offset = getContentOffset();
    windowSize_ = director->getWinSize();
    safeArea_ = director->getSafeAreaInsets();
    placeScrollView();
    updateWorldSize({windowSize_.width, worldContentHeight_ + m_.baseHeight});
    // What was at the bottom of the screen stays there, as far as the taller or shorter view allows.
    const float top = std::max(0.0f, worldContentHeight_ + m_.baseHeight - visibleHeight());
    setContentOffset({0, std::clamp(offset.y, 0.0f, top)}, false);
    updateShopsVisibilityAtOffset(getContentOffset());
    iconBar_->setScreen(windowSize_, safeArea_.bottom);
    iconBar_->followGround(groundAtRest() - getContentOffset().y);
    if (hud_) hud_->layout();  // first: the controls along the bottom keep above its counters
    ride_->layoutControls();
    flows_->layoutControls();
    for (engine::Node* child : getChildren()) {
        if (auto* dialog = dynamic_cast<DialogLayer*>(child)) dialog->recentre();
        if (auto* alert = dynamic_cast<TarnAlertView*>(child))
            alert->setPosition(windowSize_.width / 2, windowSize_.height / 2);
    }
}

void GameLayer::scrollWorld2Offset(Vec2 point, bool animated) {
    setContentOffset(point, animated);
}

void GameLayer::setContentOffset(Vec2 point, bool animated) {
    scrollView_->setContentOffset({point.x, -point.y}, animated);
}

Vec2 GameLayer::getContentOffset() const {
    const Vec2 o = scrollView_->getContentOffset();
    return {o.x, -o.y};
}

void GameLayer::scrollViewDidScroll(engine::ScrollView* view) {
    const Vec2 offset = view->getContentOffset();
    const float dy = offset.y - lastContentOffset_.y;
    if (sky_) sky_->updateWithDeltaY(dy);
    updateShopsVisibilityAtOffset({offset.x, -offset.y});
    iconBar_->followGround(groundAtRest() + offset.y);
    lastContentOffset_ = offset;
}

void GameLayer::updateShopsVisibilityAtOffset(Vec2 p) {
    if (!world_) return;
    const auto& shops = world_->getShops();
    const int floors = static_cast<int>(shops.size());
    const int c = static_cast<int>((p.y + 0.5f * visibleHeight() - m_.baseHeight) / m_.shopHeight - 1);
    const int first = std::max(0, c - kCullRadius);
    const int last = std::min(floors - 1, c + kCullRadius);

    // Views for the floors on the screen and the shown band, and a margin around them.
    const auto floorAt = [&](float y) {
        return static_cast<int>(std::floor((y - m_.baseHeight) / m_.shopHeight)) - 1;
    };
    const int viewFirst = std::max(0, std::min(floorAt(p.y), c - kCullRadius) - kViewMargin);
    const int viewLast =
        std::min(floors - 1, std::max(floorAt(p.y + visibleHeight()), c + kCullRadius) + kViewMargin);
    if (viewFirst != firstView_ || viewLast != lastView_) {
        // A floor's door number is its place in the tower.
        for (TarnShop* shop : shopObserver_->shopsWithViews()) {
            const int i = shop->getDoorNumber();
            if (i < viewFirst || i > viewLast) releaseFloorView(*shop);
        }
        for (int i = viewFirst; i <= viewLast; ++i) {
            if (viewForShop(*shops[i])) continue;
            if (ShopView* view = buildFloorView(i)) {
                const bool visible = i >= first && i <= last;
                view->setFloorVisible(visible);
            }
        }
        firstView_ = viewFirst;
        lastView_ = viewLast;
    }
    // Only floors in the old or the new band can change.
    auto update = [&](int i) {
        ShopView* view = viewForShop(*shops[i]);
        const bool visible = i >= first && i <= last;
        if (view && view->isVisible() != visible) view->setFloorVisible(visible);
    };
    for (int i = std::max(0, firstVisible_); i <= std::min(floors - 1, lastVisible_); ++i) update(i);
    for (int i = first; i <= last; ++i) update(i);
    firstVisible_ = first;
    lastVisible_ = last;
}

int32_t GameLayer::shopIndexFromLocation(Vec2 p) const {
    if (!world_) return -1;
    const int32_t floors = static_cast<int32_t>(world_->getShops().size());
    const float d = std::trunc(p.y - m_.shopHeight - m_.baseHeight);
    if (d < 0) return -1;
    if (m_.shopHeight * floors - 1 <= d) return -1;
    const int32_t i = static_cast<int32_t>((d + 1) / m_.shopHeight);
    const float left = m_.origX + 64 * m_.s;
    const float bottom = m_.shopHeight * (i + 1) + m_.baseHeight - 2;
    const bool inside =
        p.x >= left && p.x <= left + m_.shopWidth && p.y >= bottom && p.y <= bottom + m_.shopHeight + 4;
    return inside && i >= 0 && i < floors ? i : -1;
}

// ---- tick ----------------------------------------------------------------------------------------------

void GameLayer::update(float dt) {
    totalTime_ += dt;
    if (totalTime_ - lastWorldTickTime_ >= kWorldTickInterval && world_) {
        const GameDate now = GameDate::now();
        world_->update(static_cast<float>(totalTime_ - lastWorldTickTime_), now);
        lastWorldTickTime_ = totalTime_;
        ++worldTickCount_;
        flows_->worldTicked(totalTime_);
        ride_->worldTicked(totalTime_);
    }
    ride_->updateTransport(dt);
    if (worldTickCount_ == kTicksPerSave) {
        worldTickCount_ = 0;
        saveWorld();
    }
    runSaves();
}

void GameLayer::worldChanged() {
    saveSchedule_.changed(totalTime_);
}

void GameLayer::runSaves() {
    // Any tap, drag or key may have changed the world; an unchanged world costs no write.
    const uint64_t inputs = inputsSoFar();
    if (inputs != inputsSeen_) {
        inputsSeen_ = inputs;
        worldChanged();
    }
    if (saveSchedule_.due(totalTime_) && world_) {
        const WorldSaver& save = options_.changeSaver ? options_.changeSaver : options_.saver;
        saveSchedule_.saved(totalTime_, save && save(*world_));
    }
    // The writer's verdict arrives later, from its thread: the notice follows it, and a failed
    // save is tried again.
    const std::string problem = options_.saveProblem ? options_.saveProblem() : std::string();
    if (saveNotice_) saveNotice_->show(problem, options_.saveFolder);
    if (!problem.empty() && !saveSchedule_.pending()) saveSchedule_.saved(totalTime_, false);
}

bool GameLayer::saveWorld() {
    if (!world_) return false;
    // Every save marks the game as running now, for the welcome back note of the next start.
    if (config) config->setLastActiveTime(GameDate::now().seconds);
    if (options_.saver) return options_.saver(*world_);
    return false;
}

engine::Node* GameLayer::getCarNode() const {
    return carView_ ? carView_->getNode() : nullptr;
}

void GameLayer::updateHud() {
    if (hud_) hud_->updateHud();
}

void GameLayer::updateNextShopPriceTag() {
    if (priceTag_ && world_) priceTag_->setString(std::to_string(world_->coinsNeed4NextShop()));
}

void GameLayer::showSettingsAtPage(int32_t page) {
    if (hud_) hud_->showSettingsAtPage(page);
}

void GameLayer::playEffect(const std::string& name) {
    if (name.empty() || (config && config->getEffectOff())) return;
    auto& audio = engine::AudioEngine::instance();
    if (audio.isAvailable()) audio.playEffect(name);
}

bool GameLayer::noDialogOpen() {
    const unsigned before = KitHost::increaseDialogs();
    KitHost::decreaseDialogs();
    return before == 0;
}
