#include "scene/GameLayer.h"

#include "scene/DialogFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/ObjectDefs.h"
#include "model/ShopStatus.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/CarView.h"
#include "scene/FloorSubtree.h"
#include "model/SaveFile.h"
#include "model/TarnGenerator.h"
#include "scene/AvatarSprite.h"
#include "scene/HomeScrollView.h"
#include "scene/PersonFigurePresenter.h"
#include "scene/PersonNode.h"
#include "scene/StrokeLabel.h"
#include "scene/ParallaxScrollNode.h"
#include "scene/ShopView.h"
#include "scene/StartupReport.h"
#include "scene/TowerApp.h"
#include "scene/TowerShopObserver.h"
#include "scene/WorldLayer.h"
#include "ui/kit/BrixButton.h"
#include "ui/kit/KitHost.h"
#include "ui/kit/TarnAlertView.h"

using engine::Vec2;

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";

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

std::string number(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
}

engine::RefPtr<TarnWorld> defaultWorld() {
    engine::RefPtr<TarnWorld> world(TarnWorld::create());
    world->setupDefaultWorld();
    return world;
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
    options.saver = [](TarnWorld& world) { return SaveFile::save(world, SaveFile::defaultPath()); };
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

GameLayer* GameLayer::create(const Options& options) {
    auto* layer = new GameLayer();
    layer->autorelease();
    layer->init(options);
    return layer;
}

GameLayer::~GameLayer() {
    if (world_) world_->setObserver(nullptr);
    if (&TarnShop::observer() == shopObserver_.get()) TarnShop::setObserver(nullptr);
    if (TarnTransport::presenter() == carView_.get()) TarnTransport::setPresenter(nullptr);
    if (sharedSlot() == nullptr || sharedSlot() == this) PersonFigurePresenter::uninstall();
}

bool GameLayer::init(const Options& options) {
    options_ = options;
    auto* director = engine::Director::getInstance();

    // 1
    windowSize_ = director->getWinSize();
    buildSky();

    // 2
    if (config) config->setSPECIAL_SHOP_PRICE(89);
    m_ = options.metrics;
    shopObserver_ = std::make_unique<TowerShopObserver>(this, m_);
    carView_ = std::make_unique<CarView>(this, m_);
    TarnShop::setObserver(shopObserver_.get());
    TarnTransport::setPresenter(carView_.get());
    PersonFigurePresenter::install();
    PersonFigurePresenter::instance().setOutlineMaker([](engine::LabelTTF* label) -> engine::Node* {
        return StrokeLabel::createStroke(label, 1, engine::Color3B::black());
    });
    TarnGenerator::sharedInstance()->setLayoutScale(m_.s);

    // 3
    worldLayer_ = WorldLayer::create(this);
    worldLayer_->setContentSize({windowSize_.width, 2 * windowSize_.height});
    scrollView_ = HomeScrollView::create(windowSize_, worldLayer_);
    scrollView_->setPosition(0, 0);
    scrollView_->setContentOffset({0, 0});
    scrollView_->setDelegate(this);
    addChild(scrollView_);

    // 4
    ObjectDefs::sharedObjectDefs();

    // 5
    loadWorld();

    // 6
    updateShopsVisibilityAtOffset({0, 0});
    setContentOffset({0, 0}, false);
    if (options.startScroll > 0) {
        const float top = std::max(0.0f, worldContentHeight_ + m_.baseHeight - windowSize_.height);
        setContentOffset({0, std::floor(options.startScroll * top)}, false);
    }

    // 7
    buildIconsAndControls();
    updateHud();

    // 8
    scheduleUpdate();

    // 9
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
    world_->installPersonHooks();

    const float s = m_.s;
    towerBottom_ = picture("towerbottom.png");
    towerBottom_->setAnchorPoint({0, 1});
    towerBottom_->setPosition(0, m_.baseHeight);
    worldLayer_->addChild(towerBottom_);

    setupLobby();

    const int floors = static_cast<int>(world_->getShops().size());
    worldContentHeight_ = m_.shopHeight * (floors + 3);
    updateWorldSize({windowSize_.width, worldContentHeight_ + m_.baseHeight});
    setUpSceneObjectsWithLayer(worldLayer_);
    (void)s;
    buildRoof();
}

void GameLayer::setupLobby() {
    const float s = m_.s;
    const float x0 = m_.origX;
    const float y0 = m_.baseHeight;

    lobby_ = picture("lobby.png");
    lobby_->setAnchorPoint({0, 0});
    lobby_->setPosition(x0 + 66 * s, y0);
    worldLayer_->addChild(lobby_);

    engine::Sprite* pillar = picture("floorleft.png");
    pillar->setAnchorPoint({0, 0});
    pillar->setPosition(x0, y0);
    worldLayer_->addChild(pillar, -2);
    engine::Sprite* sideWall = picture("wall_2_2.png");
    sideWall->setAnchorPoint({0, 0});
    sideWall->setPosition(x0 + 52 * s, y0);
    worldLayer_->addChild(sideWall, -2);
    engine::Sprite* rightWall = picture("wall_2_3.png");
    rightWall->setAnchorPoint({0, 0});
    rightWall->setPosition(312 * s + x0 - (s - 1), y0);
    worldLayer_->addChild(rightWall);
    engine::Sprite* top = picture("lobbytop.png");
    top->setAnchorPoint({0, 0});
    top->setPosition(x0 - 27 * (s - 1), 110 * s + y0);
    worldLayer_->addChild(top);

    engine::Sprite* plate = picture("elevtag.png");
    plate->setAnchorPoint({0.5f, 0});
    plate->setPosition(x0 + 25 * s + 3 * (s - 1), y0 + 37 * s);
    worldLayer_->addChild(plate, -2);
    engine::LabelAtlas* door = engine::LabelAtlas::create("1", "floor_num.png", 18, 30, '0');
    door->setAnchorPoint({0.5f, 0});
    door->setPosition(x0 + 25 * s + 3 * (s - 1), y0 + 50 * s);
    worldLayer_->addChild(door, -2);

    engine::LabelTTF* name = engine::LabelTTF::create("Lobby", kFont, 10 * (s - 1) + 13);
    name->setColor(engine::Color3B::white());
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(x0 + 170 * s, y0 + 121 * s);
    worldLayer_->addChild(name);

    // The player's avatar strolls in the lobby.
    if (TarnPerson* avatar = world_->getPlayerAvatar()) {
        if (!avatar->getAvatar()) avatar->setUpSceneObjects(s);
        if (auto* figure = dynamic_cast<engine::Node*>(avatar->getAvatar())) {
            figure->setPosition(30 * s, m_.avatarY);
            if (figure->getParent()) figure->removeFromParentAndCleanup(false);
            lobby_->addChild(figure, 1);
            avatar->startRandomWalking();
        }
    }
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

engine::Menu* GameLayer::makeIcon(const std::string& name, void (GameLayer::*action)(engine::Ref*)) {
    auto* item =
        engine::MenuItemSprite::create(picture(name), nullptr, nullptr, engine::MenuCallback(this, action));
    engine::Menu* icon = engine::Menu::create({item});
    icon->setPosition(iconPosition());
    icon->setVisible(false);
    addChild(icon, 2);
    return icon;
}

void GameLayer::buildIconsAndControls() {
    const float s = m_.s;
    const float W = windowSize_.width;
    iconBar_.clear();

    todoIcon_ = makeIcon("todo.png", &GameLayer::gotoNextTodoShop);
    todoLabel_ = engine::LabelTTF::create("0", kFont, 16, {30, 26}, engine::TextHAlignment::Center,
                                          engine::TextVAlignment::Center);
    todoLabel_->setPosition(18, 8);
    if (!todoIcon_->getChildren().empty()) todoIcon_->getChildren().front()->addChild(todoLabel_, 1);

    findPeopleIcon_ = makeIcon("findpeople.png", &GameLayer::chooseFindResidentOrNot);

    // Find bar: background, "Find <name>" and its cancel button (the search flow fills it in).
    findBar_ = engine::Node::create();
    auto* barBk = engine::Scale9Sprite::create(TarnUtility::nameAdapter("bluedialog.png"));
    barBk->setPreferredSize({320, 68});
    barBk->setPosition(160, 34);
    findBar_->addChild(barBk);
    auto* findLabel = engine::LabelTTF::create("Find Pellos", kFont, 16, {180, 20},
                                               engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    findLabel->setPosition(164, 34);
    findBar_->addChild(findLabel);
    auto* cancel =
        engine::MenuItemSprite::create(picture("RedX.png"), nullptr, nullptr,
                                       engine::MenuCallback(this, &GameLayer::cancelFindResidentTask));
    engine::Menu* cancelMenu = engine::Menu::create({cancel});
    cancelMenu->setPosition(302, 34);
    findBar_->addChild(cancelMenu);
    findBar_->setVisible(false);
    addChild(findBar_, 2);

    notFoundBubble_ = picture("personnotfoundbk.png");
    notFoundBubble_->setPosition(240, 230);
    auto* notFound = engine::LabelTTF::create("is not in this building", kFont, 16, {220, 42},
                                              engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    notFound->setPosition(125, 24);
    notFoundBubble_->addChild(notFound);
    notFoundBubble_->setVisible(false);
    addChild(notFoundBubble_, 2);

    elevatorReminderIcon_ = makeIcon("elevator_reminder.png", &GameLayer::startTaxi);

    // Ride controls (driven by the ride).
    arrow_ = picture("arrow_back.png");
    arrow_->setPosition(W / 2 + s, 35 * s + m_.baseHeight);
    arrow_->setVisible(false);
    addChild(arrow_, 2);
    upButton_ = BrixButton::buttonWithImageTrackSelected(
        picture("elevator_up.png"), {W / 2 - 35, 75},
        engine::MenuCallback(this, &GameLayer::driveTaxiForward),
        engine::MenuCallback(this, &GameLayer::driveTaxiForwardPressed),
        engine::MenuCallback(this, &GameLayer::driveTaxiForwardReleased));
    upButton_->setVisible(false);
    addChild(upButton_, 2);
    downButton_ = BrixButton::buttonWithImageTrackSelected(
        picture("elevator_down.png"), {W / 2 + 35, 75}, engine::MenuCallback(this, &GameLayer::driveTaxiBack),
        engine::MenuCallback(this, &GameLayer::driveTaxiBackPressed),
        engine::MenuCallback(this, &GameLayer::driveTaxiBackReleased));
    downButton_->setVisible(false);
    addChild(downButton_, 2);
    closeButton_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
        picture("RedX.png"), {W / 2 + 68, 110}, engine::MenuCallback(this, &GameLayer::closeTaxiClicked));
    closeButton_->setVisible(false);
    addChild(closeButton_, 2);
    doorDisplay_ = engine::LabelAtlas::create("00.0", "taxiDoorNumber.png", 43, 63, '0');
    doorDisplay_->setAnchorPoint({0.5f, 0.5f});
    doorDisplay_->setPosition(0.39f * W, 1.38f * m_.shopHeight + m_.baseHeight);
    doorDisplay_->setVisible(false);
    addChild(doorDisplay_, 2);
    vipBubble_ = picture("dialogbubble_vert.png");
    vipBubble_->setPosition(191, 150);
    auto* vipText = engine::LabelTTF::create("", kFont, 16, {248, 54}, engine::TextHAlignment::Center,
                                             engine::TextVAlignment::Center);
    vipText->setColor(engine::Color3B::white());
    vipBubble_->addChild(vipText);
    vipBubble_->setVisible(false);
    addChild(vipBubble_, 2);

    moreGamesIcon_ = makeIcon("moregames.png", &GameLayer::showMoreGameImp);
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
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, notice, std::nullopt, "OK");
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
    return lobby_;
}

void GameLayer::setUpSceneObjectsWithLayer(engine::Node* layer) {
    // 1: the lobby starts empty; new comers start over
    world_->setComersQueue({});
    world_->setComerState(ComerStateIdle);

    // 2
    const auto& shops = world_->getShops();
    for (size_t i = 0; i < shops.size(); ++i) {
        shops[i]->setWorld(world_.get());
        shopObserver_->setUpShopWithLayer(shops[i].get(), layer, static_cast<int>(i));
    }
    firstVisible_ = 0;
    lastVisible_ = static_cast<int>(shops.size()) - 1;

    // 3
    placeResidentsInitially();

    // 4
    if (TarnTransport* car = world_->getTransport()) {
        if (engine::Node* node = carView_->setUpWithCar(*car)) layer->addChild(node, -1);
    }
}

void GameLayer::placeResidentsInitially() {
    const float s = m_.s;
    for (const auto& shop : world_->getShops()) shop->setVisibleResidentsNum(0);
    const auto& residents = world_->getResidents();
    for (const auto& person : residents) {
        person->setUpSceneObjects(s);
        if (auto* figure = dynamic_cast<engine::Node*>(person->getAvatar()))
            figure->setPosition(30 * s, m_.avatarY);
    }
    // Residents without a (still existing) job are shown at home first.
    for (const auto& person : residents) {
        if (person->getWorkShopID() == -1 || !world_->shopFromID(person->getWorkShopID())) {
            person->setShowupAtWork(false);
            displayResidentinShop(person.get(), world_->shopFromID(person->getHomeShopID()));
        }
    }
    // Workers fill empty floors first, then even out between home and work.
    for (const auto& person : residents) {
        TarnShop* work =
            person->getWorkShopID() == -1 ? nullptr : world_->shopFromID(person->getWorkShopID());
        if (!work) continue;
        TarnShop* home = world_->shopFromID(person->getHomeShopID());
        bool atWork;
        if (work->getVisibleResidentsNum() == 0) {
            atWork = true;
        } else if (!home || home->getVisibleResidentsNum() == 0) {
            atWork = !home;
        } else if (home->getVisibleResidentsNum() < work->getVisibleResidentsNum()) {
            atWork = engine::Random::nextMod(2) == 0;
        } else {
            atWork = true;
        }
        person->setShowupAtWork(atWork);
        displayResidentinShop(person.get(), atWork ? work : home);
    }
}

void GameLayer::displayResidentinShop(TarnPerson* person, TarnShop* shop) {
    if (!person || person->getHomeShopID() == -1 || !shop) return;
    person->setStatus(PersonStatusResident);
    ShopView* view = shopObserver_->viewFor(*shop);
    auto* figure = dynamic_cast<engine::Node*>(person->getAvatar());
    if (figure && view && figure->getParent() != view) {
        engine::RefPtr<engine::Node> keep(figure);
        if (engine::Node* parent = figure->getParent()) {
            figure->removeFromParentAndCleanup(false);
            if (auto* old = dynamic_cast<ShopView*>(parent)) {
                old->getShop()->setVisibleResidentsNum(old->getShop()->getVisibleResidentsNum() - 1);
            }
        }
        shop->setVisibleResidentsNum(shop->getVisibleResidentsNum() + 1);
        view->addChild(figure, 1);
        // A floor out of view keeps its figures still until it is shown.
        if (!view->isVisible()) FloorSubtree::pause(figure);
    }
    person->startRandomWalking();
    person->setShowupAtWork(!shop->isApartment());
}

ShopView* GameLayer::viewForShop(const TarnShop& shop) const {
    return shopObserver_ ? shopObserver_->viewFor(shop) : nullptr;
}

ShopView* GameLayer::viewAtIndex(int32_t index) const {
    if (!world_ || index < 0 || index >= static_cast<int32_t>(world_->getShops().size())) return nullptr;
    return viewForShop(*world_->getShops()[index]);
}

// ---- size, scrolling, culling, hit-testing -----------------------------------------------------

void GameLayer::updateWorldSize(engine::Size size) {
    worldLayer_->setContentSize(size);
    scrollView_->setViewSize(windowSize_);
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
    lastContentOffset_ = offset;
}

void GameLayer::updateShopsVisibilityAtOffset(Vec2 p) {
    if (!world_) return;
    const auto& shops = world_->getShops();
    const int floors = static_cast<int>(shops.size());
    const int c = static_cast<int>((p.y + 0.5f * windowSize_.height - m_.baseHeight) / m_.shopHeight - 1);
    const int first = std::max(0, c - kCullRadius);
    const int last = std::min(floors - 1, c + kCullRadius);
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

// ---- icon bar ----------------------------------------------------------------------------------------

Vec2 GameLayer::iconPosition() const {
    return {windowSize_.width - 18 * m_.s, 18 * m_.s + m_.baseHeight};
}

float GameLayer::iconSlotX(size_t i) const {
    return windowSize_.width - 36 * m_.s * static_cast<float>(i) - 18 * m_.s;
}

void GameLayer::showIconButtonInIconBar(engine::Node* icon) {
    if (!icon) return;
    if (std::find(iconBar_.begin(), iconBar_.end(), icon) != iconBar_.end()) {
        icon->setVisible(true);
        return;
    }
    icon->stopAllActions();
    icon->setOpacity(0);
    icon->setVisible(true);
    icon->setPosition(iconSlotX(iconBar_.size()) - 1, 18 * m_.s + m_.baseHeight);
    iconBar_.push_back(icon);
    icon->runAction(engine::FadeIn::create(0.15f));
}

void GameLayer::hideIconButtonFromIconBar(engine::Node* icon) {
    if (!icon || !icon->isVisible()) return;
    icon->stopAllActions();
    icon->runAction(engine::Sequence::create(
        {engine::FadeOut::create(0.1f),
         engine::CallFunc::createWithSender(this, &GameLayer::hideIconFadeOutDone)}));
}

void GameLayer::hideIconFadeOutDone(engine::Ref* sender) {
    auto* icon = dynamic_cast<engine::Node*>(sender);
    if (!icon) return;
    icon->setVisible(false);
    iconBar_.erase(std::remove(iconBar_.begin(), iconBar_.end(), icon), iconBar_.end());
    for (size_t i = 0; i < iconBar_.size(); ++i) {
        engine::Node* other = iconBar_[i];
        const float x = iconSlotX(i);
        if (other->getPositionX() != x)
            other->runAction(engine::MoveTo::create(0.1f, {x, other->getPositionY()}));
    }
}

// ---- tick ----------------------------------------------------------------------------------------------

void GameLayer::update(float dt) {
    // 1
    totalTime_ += dt;
    const GameDate now = GameDate::now();

    // 2
    if (totalTime_ - lastWorldTickTime_ >= kWorldTickInterval && world_) {
        world_->update(static_cast<float>(totalTime_ - lastWorldTickTime_), now);
        lastWorldTickTime_ = totalTime_;
        ++worldTickCount_;

        const int32_t n = world_->getNumOfShopNeedAction();
        if (n != todoCount_) {
            todoCount_ = n;
            if (todoLabel_) todoLabel_->setString(number(n));
            if (n > 0) {
                showIconButtonInIconBar(todoIcon_);
            } else {
                hideIconButtonFromIconBar(todoIcon_);
            }
        }

        if (testDriving_ && now.seconds - testDriveStart_.seconds >= kTestDriveSeconds) endTestDriving();

        if (findState_ == 0) {
            findState_ = 1;
            findIconTime_ =
                static_cast<float>(totalTime_) + 150 + static_cast<float>(engine::Random::next() % 120);
        } else if (findState_ == 1 && totalTime_ >= findIconTime_) {
            findState_ = 2;
            showIconButtonInIconBar(findPeopleIcon_);
        }

        if (moreGamesArmed_ && moreGamesCounter_ <= 19) {
            ++moreGamesCounter_;
            if (moreGamesCounter_ == 20) showIconButtonInIconBar(moreGamesIcon_);
        }
    }

    // 3
    updateTransport(dt);

    // 4
    if (worldTickCount_ == kTicksPerSave) {
        worldTickCount_ = 0;
        saveWorld();
    }
}

bool GameLayer::saveWorld() {
    if (!world_) return false;
    if (options_.saver) return options_.saver(*world_);
    return false;
}

void GameLayer::updateHud() {
    // The HUD layer plugs in here.
}

void GameLayer::updateNextShopPriceTag() {
    if (priceTag_ && world_) priceTag_->setString(number(world_->coinsNeed4NextShop()));
}

void GameLayer::showSettingsAtPage(int32_t page) {
    if (!noDialogOpen()) return;
    DialogFactory* dialogs = DialogFactory::get();
    if (engine::Node* dialog = dialogs ? dialogs->createSettingLayer(page) : nullptr) addChild(dialog, 1);
}

void GameLayer::playEffect(const std::string& name) {
    if (name.empty() || (config && config->getEffectOff())) return;
    auto& audio = engine::AudioEngine::instance();
    if (audio.isAvailable()) audio.playEffect(name);
}

// ---- taps ----------------------------------------------------------------------------------------------

void GameLayer::gameWorldTapped(Vec2 p) {
    if (!world_) return;
    const float s = m_.s;
    const float x0 = m_.origX;
    const float y0 = m_.baseHeight;
    const float h = m_.shopHeight;
    const auto inside = [&p](float x, float y, float w, float hh) {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + hh;
    };
    const int floors = static_cast<int>(world_->getShops().size());
    if (inside(x0, y0, 66 * s, h)) {
        if (world_->getMyNewComer()) startTaxi(nullptr);
        return;
    }
    if (inside(x0 + 66 * s, y0, m_.shopWidth, h)) {
        lobbyRectTapped(p);
        return;
    }
    if (inside(x0, y0 + h * (floors + 1), windowSize_.width - 2 * x0, h)) {
        addShopRectTapped(p);
        return;
    }
    const int32_t i = shopIndexFromLocation(p);
    if (i >= 0) shopRectTapped(p, i);
}

void GameLayer::lobbyRectTapped(Vec2) {
    if (noDialogOpen()) {
        DialogFactory* dialogs = DialogFactory::get();
        if (engine::Node* dialog = dialogs ? dialogs->createOwnerAvatarLayer() : nullptr) addChild(dialog, 1);
    }
    playEffect("shop_menu_apartment.wav");
}

void GameLayer::addShopRectTapped(Vec2) {
    // The new floor flow plugs in here.
    playEffect("menu_click.wav");
}

void GameLayer::shopRectTapped(Vec2 p, int32_t index) {
    if (ShopView* view = viewAtIndex(index)) view->shopTapped(p);
}

bool GameLayer::noDialogOpen() {
    const unsigned before = KitHost::increaseDialogs();
    KitHost::decreaseDialogs();
    return before == 0;
}

void GameLayer::openShopInfo(ShopView& floor) {
    if (!noDialogOpen()) return;
    DialogFactory* dialogs = DialogFactory::get();
    TarnShop* shop = floor.getShop();
    engine::Node* dialog = dialogs && shop ? dialogs->createShopInfoLayer(*shop) : nullptr;
    if (!dialog) return;
    dialog->setOpacity(0);
    addChild(dialog, 1);
    dialog->runAction(engine::FadeIn::create(0.1f));
}

void GameLayer::showNotEnoughBucks() {
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, "Not enough BUCKS. Get more BUCKS?",
                                                 std::string("NO"), "YES");
    if (!alert) return;
    alert->setOkBlock(TarnBlock::create([this](engine::Ref*) { showSettingsAtPage(1); }));
    alert->showInView(this);
}

void GameLayer::scrollWorldOnMovingShop(int32_t, int32_t index) {
    const float h = m_.shopHeight * index + m_.baseHeight;
    if (h >= 0) scrollWorld2Offset({getContentOffset().x, h}, true);
}

// ---- new comers in the lobby -------------------------------------------------------------------------

void GameLayer::startNewComerWalk(TarnWorld&, TarnPerson& person) {
    auto* node = dynamic_cast<engine::Node*>(person.getAvatar());
    if (!node || !lobby_) {
        if (world_) world_->reachedFirstPointInQueue();
        return;
    }
    engine::RefPtr<engine::Node> keep(node);
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    node->setPosition(218 * m_.s, m_.avatarY);
    person.setOpacity(0);
    node->setScaleX(-std::fabs(node->getScaleX()));  // facing left, towards the car
    lobby_->addChild(node, 1);
    node->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.5f),
         engine::CallFunc::create(this, &GameLayer::newComerAnimationDone, &person)}));
}

void GameLayer::newComerAnimationDone(engine::Ref* object) {
    auto* person = dynamic_cast<TarnPerson*>(object);
    if (!person || !world_) return;
    const int n = static_cast<int>(world_->getComersQueue().size());
    person->displayWaitingLabelInLobby();
    if (AvatarSprite* figure = PersonNode::figureOf(person)) {
        figure->walk2LobbyWaitingQueue(7 - n, this, &GameLayer::reachedFirstPointInQueue, person);
    } else {
        reachedFirstPointInQueue(person);
    }
}

void GameLayer::reachedFirstPointInQueue(engine::Ref*) {
    if (world_) world_->reachedFirstPointInQueue();
}

void GameLayer::stopFigureAnimations(TarnPerson& person) {
    if (auto* node = dynamic_cast<engine::Node*>(person.getAvatar())) node->stopAllActions();
    if (AvatarSprite* figure = PersonNode::figureOf(&person)) figure->stopWalking();
}

void GameLayer::detachFromLobby(TarnPerson& person) {
    auto* node = dynamic_cast<engine::Node*>(person.getAvatar());
    if (node && node->getParent()) node->removeFromParentAndCleanup(false);
}

void GameLayer::adjustPersonInLobbyQueue(TarnWorld& world) {
    const float s = m_.s;
    const auto& queue = world.getComersQueue();
    for (size_t i = 0; i < queue.size(); ++i) {
        auto* node = dynamic_cast<engine::Node*>(queue[i]->getAvatar());
        AvatarSprite* figure = PersonNode::figureOf(queue[i].get());
        if (!node || !figure) continue;
        const int place = static_cast<int>((node->getPositionX() + 1 - 18 * s) / (25 * s));
        if (place > static_cast<int>(i)) {
            figure->walk2LobbyWaitingQueue(place - static_cast<int>(i), nullptr, AvatarSprite::Selector(),
                                           nullptr);
        }
    }
}

// ---- ride and icons (their flows plug in here) ------------------------------------------------------

void GameLayer::showTaxiNotification() {
    showIconButtonInIconBar(elevatorReminderIcon_);
    playEffect("taxi_arrive.wav");
}

void GameLayer::startTaxi(engine::Ref*) {}

void GameLayer::driveTaxiForward(engine::Ref*) {}
void GameLayer::driveTaxiBack(engine::Ref*) {}
void GameLayer::driveTaxiForwardPressed(engine::Ref*) {}
void GameLayer::driveTaxiForwardReleased(engine::Ref*) {}
void GameLayer::driveTaxiBackPressed(engine::Ref*) {}
void GameLayer::driveTaxiBackReleased(engine::Ref*) {}
void GameLayer::closeTaxiClicked(engine::Ref*) {}

void GameLayer::updateTransport(float) {}

void GameLayer::endTestDriving() {
    testDriving_ = false;
    TarnTransport* car = world_ ? world_->getTransport() : nullptr;
    if (!car) return;
    car->setSpeedGrade(world_->getBestCarGrade());
    car->setDisplayGrade(world_->getCarDisplayGrade());
    car->switch2Grade();
}

void GameLayer::gotoNextTodoShop(engine::Ref*) {
    if (findState_ == 3) return;
    if (noDialogOpen()) {
        const auto& shops = world_->getShops();
        for (size_t i = 0; i < shops.size(); ++i) {
            if (shops[i]->needTapAction()) {
                scrollWorld2Offset({0, m_.shopHeight * static_cast<float>(i) + m_.baseHeight}, true);
                break;
            }
        }
    }
    playEffect("menu_click.wav");
}

void GameLayer::chooseFindResidentOrNot(engine::Ref*) {}

void GameLayer::showMoreGameImp(engine::Ref*) {
    hideIconButtonFromIconBar(moreGamesIcon_);
}

void GameLayer::cancelFindResidentTask(engine::Ref*) {
    if (findBar_) findBar_->setVisible(false);
    hideIconButtonFromIconBar(findPeopleIcon_);
    personToFind_ = nullptr;
    findState_ = 0;
    if (notFoundBubble_) {
        notFoundBubble_->stopAllActions();
        notFoundBubble_->setOpacity(0);
        notFoundBubble_->setVisible(false);
    }
}
