#include "scene/TowerFlows.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/GameDate.h"
#include "model/ObjectDefs.h"
#include "model/ShopDefWrapper.h"
#include "model/StoreBridge.h"
#include "model/TarnGenerator.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/AvatarSprite.h"
#include "scene/DialogFactory.h"
#include "scene/GameLayer.h"
#include "scene/IconBar.h"
#include "scene/ShopView.h"
#include "ui/kit/KitHost.h"
#include "ui/kit/TarnAlertView.h"

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";
constexpr engine::Color3B kInk{70, 56, 40};

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

// Away at least this long before the welcome back note is considered.
constexpr int64_t kWelcomeAfterSeconds = 10 * 60;

// "1 floor" / "2 floors".
std::string counted(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

TowerFlows::TowerFlows(GameLayer& layer, const TowerMetrics& metrics) : layer_(layer), m_(metrics) {}

void TowerFlows::buildControls() {
    IconBar& bar = layer_.iconBar();
    todoIcon_ = bar.makeIcon("todo.png", engine::MenuCallback(this, &TowerFlows::gotoNextTodoShop));
    todoLabel_ = engine::LabelTTF::create("0", kFont, 16, {30, 26}, engine::TextHAlignment::Center,
                                          engine::TextVAlignment::Center);
    todoLabel_->setPosition(18, 8);
    if (!todoIcon_->getChildren().empty()) todoIcon_->getChildren().front()->addChild(todoLabel_, 1);

    findPeopleIcon_ =
        bar.makeIcon("findpeople.png", engine::MenuCallback(this, &TowerFlows::chooseFindResidentOrNot));

    // Find bar: background, "Find <name>" and its cancel button (the search flow fills it in).
    findBar_ = engine::Node::create();
    auto* barBk = engine::Scale9Sprite::create(TarnUtility::nameAdapter("bluedialog.png"));
    barBk->setPreferredSize({320, 68});
    barBk->setPosition(160, 34);
    findBar_->addChild(barBk);
    findLabel_ = engine::LabelTTF::create("Find Pellos", kFont, 16, {180, 20}, engine::TextHAlignment::Left,
                                          engine::TextVAlignment::Center);
    findLabel_->setColor(kInk);  // on the cream of the bar
    findLabel_->setPosition(164, 34);
    findBar_->addChild(findLabel_);
    auto* cancel =
        engine::MenuItemSprite::create(picture("RedX.png"), nullptr, nullptr,
                                       engine::MenuCallback(this, &TowerFlows::cancelFindResidentTask));
    engine::Menu* cancelMenu = engine::Menu::create({cancel});
    cancelMenu->setPosition(302, 34);
    findBar_->addChild(cancelMenu);
    findBar_->setVisible(false);
    layer_.addChild(findBar_, 2);

    notFoundBubble_ = picture("personnotfoundbk.png");
    notFoundBubble_->setPosition(240, 230);
    notFoundLabel_ = engine::LabelTTF::create("is not in this building", kFont, 16, {220, 42},
                                              engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    notFoundLabel_->setColor(kInk);
    notFoundLabel_->setPosition(125, 24);
    notFoundBubble_->addChild(notFoundLabel_);
    notFoundBubble_->setVisible(false);
    layer_.addChild(notFoundBubble_, 2);
}

void TowerFlows::buildMoreGamesIcon() {
    moreGamesIcon_ =
        layer_.iconBar().makeIcon("moregames.png", engine::MenuCallback(this, &TowerFlows::showMoreGameImp));
}

void TowerFlows::worldTicked(double totalTime) {
    IconBar& bar = layer_.iconBar();
    TarnWorld* world = layer_.getWorld();
    const int32_t n = world ? world->getNumOfShopNeedAction() : 0;
    if (n != todoCount_) {
        todoCount_ = n;
        if (todoLabel_) todoLabel_->setString(std::to_string(n));
        if (n > 0) {
            bar.show(todoIcon_);
        } else {
            bar.hide(todoIcon_);
        }
    }

    // The find icon shows a few minutes after the last search ended.
    if (findState_ == FindIdle) {
        findState_ = FindTimer;
        findIconTime_ =
            static_cast<float>(totalTime) + 150 + static_cast<float>(engine::Random::next() % 120);
    } else if (findState_ == FindTimer && totalTime >= findIconTime_) {
        findState_ = FindIconShown;
        bar.show(findPeopleIcon_);
    }

    if (moreGamesArmed_ && moreGamesCounter_ <= 19) {
        ++moreGamesCounter_;
        if (moreGamesCounter_ == 20) bar.show(moreGamesIcon_);
    }

    // A day's gift counted while something else showed, then what finished while away.
    showDailyGiftIfFree();
    // The world has caught up with the time away: tell what finished, once nothing else shows.
    if (welcomeMarked_) settleWelcome();
    if (welcomeDue_) showWelcomeIfFree();
}

void TowerFlows::gameWorldTapped(engine::Vec2 p) {
    TarnWorld* world = layer_.getWorld();
    if (!world) return;
    const float s = m_.s;
    const float x0 = m_.origX;
    const float y0 = m_.baseHeight;
    const float h = m_.shopHeight;
    const auto inside = [&p](float x, float y, float w, float hh) {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + hh;
    };
    const int floors = static_cast<int>(world->getShops().size());
    if (inside(x0, y0, 66 * s, h)) {
        if (world->getMyNewComer() && !isFindingPerson()) layer_.startTaxi(nullptr);
        return;
    }
    if (inside(x0 + 66 * s, y0, m_.shopWidth, h)) {
        lobbyRectTapped(p);
        return;
    }
    if (inside(x0, y0 + h * (floors + 1), layer_.getWindowSize().width - 2 * x0, h)) {
        addShopRectTapped(p);
        return;
    }
    const int32_t i = layer_.shopIndexFromLocation(p);
    if (i >= 0) shopRectTapped(p, i);
}

void TowerFlows::lobbyRectTapped(engine::Vec2) {
    if (layer_.noDialogOpen()) {
        DialogFactory* dialogs = DialogFactory::get();
        if (engine::Node* dialog = dialogs ? dialogs->createOwnerAvatarLayer() : nullptr)
            layer_.addChild(dialog, 1);
    }
    layer_.playEffect("shop_menu_apartment.wav");
}

void TowerFlows::addShopRectTapped(engine::Vec2) {
    if (isFindingPerson()) return;
    layer_.playEffect("menu_click.wav");
    TarnWorld* world = layer_.getWorld();
    if (!world) return;
    const float fontSize = (m_.s - 1) * 10 + 16;
    const auto alertOk = [this, fontSize](const char* text) {
        TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, text, std::nullopt, "OK");
        if (alert) alert->modifyFontSize(fontSize);
        return alert;
    };
    if (world->allNormalShopHasBeenBuilt()) {
        if (TarnAlertView* alert =
                alertOk("All shops have been built. More shops are coming soon in the next "
                        "update.")) {
            alert->setOkBlock(TarnBlock::create(this, &TowerFlows::addShopAllNormalBuildAlertDone));
            alert->showInView(&layer_);
        }
        return;
    }
    const auto& shops = world->getShops();
    if (!shops.empty() && shops.back()->getStatus() == ShopStatusUnderConstruction) {
        if (TarnAlertView* alert = alertOk("Please wait for the last shop under construction to finish. Tap "
                                           "the shop to accelerate it using CASH."))
            alert->showInView(&layer_);
        return;
    }
    if (world->getTotalCoins() >= world->coinsNeed4NextShop()) {
        if (!layer_.noDialogOpen()) return;
        DialogFactory* dialogs = DialogFactory::get();
        engine::Node* dialog = dialogs ? dialogs->createSelectShopLayer(layer_) : nullptr;
        if (!dialog) return;
        // Grows out of the tap while it fades in.
        dialog->setScale(0.2f);
        dialog->setOpacity(0);
        layer_.addChild(dialog, 1);
        dialog->runAction(
            engine::Spawn::create({engine::ScaleTo::create(0.15f, 1), engine::FadeIn::create(0.15f)}));
        return;
    }
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, "Not enough coins. Get more coins?",
                                                 std::string("NO"), "YES");
    if (!alert) return;
    alert->modifyFontSize(fontSize);
    GameLayer* layer = &layer_;
    alert->setOkBlock(TarnBlock::create([layer](engine::Ref*) { layer->showSettingsAtPage(1); }));
    alert->showInView(&layer_);
}

void TowerFlows::addShopAllNormalBuildAlertDone(engine::Ref*) {
    const int32_t n = getShop4SaleCount();
    if (n < 1) return;
    const int32_t counter = config ? config->getShopSaleDisplayCounter() : 0;
    const int32_t k = counter >= 0 && counter < n ? counter : 0;
    if (const ShopObjectDef* row = getShop4SaleAtOrder(k)) showShopPromotionPage(row);
}

void TowerFlows::shopRectTapped(engine::Vec2 p, int32_t index) {
    TarnWorld* world = layer_.getWorld();
    if (!isFindingPerson() || !world || !personToFind_) {
        if (ShopView* view = layer_.viewAtIndex(index)) view->shopTapped(p);
        return;
    }
    if (index < 0 || index >= static_cast<int32_t>(world->getShops().size())) return;
    const TarnShop& floor = *world->getShops()[index];
    const TarnPerson& person = *personToFind_;
    const bool found = (floor.getShopID() == person.getHomeShopID() && !person.getShowupAtWork()) ||
                       (floor.getShopID() == person.getWorkShopID() && person.getShowupAtWork());
    if (found) {
        if (notFoundBubble_) {
            notFoundBubble_->stopAllActions();
            notFoundBubble_->setVisible(false);
        }
        const int32_t reward = 50 + static_cast<int32_t>(engine::Random::next() % 50);
        char text[256];
        std::snprintf(text, sizeof text, "%s%s. %s %d %s!", "Thanks for finding ", person.getName().c_str(),
                      "You are rewarded", reward, "COINS");
        if (TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, text, std::nullopt, "OK")) {
            alert->modifyFontSize((m_.s - 1) * 10 + 16);
            alert->setOkBlock(
                TarnBlock::create([this, reward](engine::Ref*) { endFindResidentTask(reward); }));
            alert->showInView(&layer_);
        } else {
            endFindResidentTask(reward);
        }
        layer_.playEffect("taxi_arrive.wav");
        return;
    }
    // Not here: the bubble pops up above the tap for a moment.
    if (!notFoundBubble_) return;
    const float s = m_.s;
    notFoundBubble_->stopAllActions();
    notFoundBubble_->setOpacity(0);
    notFoundBubble_->setVisible(true);
    notFoundBubble_->setPosition(190 * s, p.y + 50 * s - layer_.getContentOffset().y);
    notFoundBubble_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.1f), engine::DelayTime::create(1.2f), engine::FadeOut::create(0.1f),
         engine::CallFunc::createWithSender(this, &TowerFlows::NotFoundBarAnimationDone)}));
}

void TowerFlows::NotFoundBarAnimationDone(engine::Ref*) {
    if (notFoundBubble_) notFoundBubble_->setVisible(false);
}

void TowerFlows::openShopInfo(ShopView& floor) {
    if (!layer_.noDialogOpen()) return;
    DialogFactory* dialogs = DialogFactory::get();
    TarnShop* shop = floor.getShop();
    engine::Node* dialog = dialogs && shop ? dialogs->createShopInfoLayer(*shop) : nullptr;
    if (!dialog) return;
    dialog->setOpacity(0);
    layer_.addChild(dialog, 1);
    dialog->runAction(engine::FadeIn::create(0.1f));
}

void TowerFlows::showNotEnoughBucks() {
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, "Not enough BUCKS. Get more BUCKS?",
                                                 std::string("NO"), "YES");
    if (!alert) return;
    GameLayer* layer = &layer_;
    alert->setOkBlock(TarnBlock::create([layer](engine::Ref*) { layer->showSettingsAtPage(1); }));
    alert->showInView(&layer_);
}

void TowerFlows::gotoNextTodoShop(engine::Ref*) {
    if (findState_ == FindSearching) return;
    TarnWorld* world = layer_.getWorld();
    if (world && layer_.noDialogOpen()) {
        const auto& shops = world->getShops();
        for (size_t i = 0; i < shops.size(); ++i) {
            if (shops[i]->needTapAction()) {
                // The floor one above the floor on the ground line, so the icon bar covers only
                // the feet of the floor below it, never a status bubble or a name plate.
                layer_.scrollWorld2Offset({0, m_.shopHeight * static_cast<float>(i)}, true);
                break;
            }
        }
    }
    layer_.playEffect("menu_click.wav");
}

void TowerFlows::chooseFindResidentOrNot(engine::Ref*) {
    TarnWorld* world = layer_.getWorld();
    if (world && layer_.noDialogOpen()) {
        const auto& residents = world->getResidents();
        const size_t n = residents.empty() ? 0 : engine::Random::next() % residents.size();
        personToFind_ = n < residents.size() ? residents[n].get() : nullptr;
        if (personToFind_) {
            const std::string& name = personToFind_->getName();
            const char* pronoun = personToFind_->getSex() != 0 ? "her" : "him";
            const std::string format = TarnGenerator::randomFindPersonFormat();
            char text[256];
            std::snprintf(text, sizeof text, format.c_str(), name.c_str(), pronoun);
            TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, text, std::string("NO"), "YES");
            if (alert) {
                alert->modifyFontSize((m_.s - 1) * 10 + 16);
                alert->setCancelBlock(TarnBlock::create(this, &TowerFlows::cancelFindResidentTask));
                engine::RefPtr<TarnPerson> person = personToFind_;
                alert->setOkBlock(
                    TarnBlock::create([this, person](engine::Ref*) { startFindResidentTask(person.get()); }));
                alert->showInView(&layer_);
            } else {
                cancelFindResidentTask(nullptr);
            }
        } else {
            cancelFindResidentTask(nullptr);
        }
    }
    layer_.playEffect("menu_click.wav");
}

void TowerFlows::startFindResidentTask(TarnPerson* person) {
    if (!person) return;
    personToFind_ = person;
    findState_ = FindSearching;
    const float s = m_.s;
    if (findLabel_) {
        findLabel_->setString("Find " + person->getName());
        findLabel_->setVisible(true);
    }
    if (findBar_) findBar_->setVisible(true);
    if (notFoundBubble_) {
        notFoundBubble_->stopAllActions();
        notFoundBubble_->setOpacity(0);
        notFoundBubble_->setVisible(true);
    }
    if (notFoundLabel_) notFoundLabel_->setString(person->getName() + " is NOT in this building.");
    if (findFigure_) findFigure_->removeFromParent();
    findFigure_ = AvatarSprite::create(person, true);
    if (findFigure_) {
        findFigure_->setPosition(36 * s, 34 * s);
        layer_.addChild(findFigure_, 2);
    }
    layer_.iconBar().hide(findPeopleIcon_);
}

void TowerFlows::cancelFindResidentTask(engine::Ref*) {
    if (findLabel_) findLabel_->setVisible(false);
    if (findBar_) findBar_->setVisible(false);
    layer_.iconBar().hide(findPeopleIcon_);
    personToFind_ = nullptr;
    findState_ = FindIdle;
    if (findFigure_) {
        findFigure_->removeFromParent();
        findFigure_ = nullptr;
    }
    if (notFoundBubble_) {
        notFoundBubble_->stopAllActions();
        notFoundBubble_->setOpacity(0);
        notFoundBubble_->setVisible(false);
    }
}

void TowerFlows::endFindResidentTask(int32_t reward) {
    cancelFindResidentTask(nullptr);
    if (TarnWorld* world = layer_.getWorld()) world->addCoin(reward);
}

void TowerFlows::showMoreGameImp(engine::Ref*) {
    // The icon sits under an open dialog but its menu still hears taps there.
    if (!layer_.noDialogOpen()) return;
    layer_.iconBar().hide(moreGamesIcon_);
    StoreBridge::easyJavaCall("showchartboost");
}

void TowerFlows::scrollWorldOnMovingShop(int32_t, int32_t index) {
    const float h = m_.shopHeight * index + m_.baseHeight;
    if (h >= 0) layer_.scrollWorld2Offset({layer_.getContentOffset().x, h}, true);
}

int32_t TowerFlows::getShop4SaleCount() const {
    int32_t n = 0;
    while (getShop4SaleAtOrder(n)) ++n;
    return n;
}

const ShopObjectDef* TowerFlows::getShop4SaleAtOrder(int32_t order) const {
    TarnWorld* world = layer_.getWorld();
    if (!world || order < 0) return nullptr;
    const ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
    int32_t k = 0;
    for (int i = 0; i < TOTAL_SHOP_COUNT; ++i) {
        const ShopObjectDef& row = defs->rowAt(i);
        if (row.forSale != 1) continue;
        bool owned = false;
        for (const auto& shop : world->getShops())
            owned =
                owned || (shop->getShopGenre() == row.genre && shop->getShopTypeInGenre() == row.typeInGenre);
        if (owned) continue;
        if (k == order) return &row;
        ++k;
    }
    return nullptr;
}

void TowerFlows::showShopPromotionPage(const ShopObjectDef* row) {
    if (!row || !layer_.noDialogOpen()) return;
    DialogFactory* dialogs = DialogFactory::get();
    if (!dialogs) return;
    const char* promo = ObjectDefs::sharedObjectDefs()->promoTextFor(row->genre, row->typeInGenre);
    engine::RefPtr<ShopDefWrapper> wrapper(ShopDefWrapper::create(row));
    engine::Node* dialog =
        dialogs->createForSaleLayer(layer_, *row, row->upImage, promo ? promo : "",
                                    [this, wrapper] { purchaseSpecialShop(wrapper.get()); });
    if (dialog) layer_.addChild(dialog, 1);
}

void TowerFlows::purchaseSpecialShop(engine::Ref* wrapper) {
    auto* w = dynamic_cast<ShopDefWrapper*>(wrapper);
    const ShopObjectDef* row = w ? w->getShopDef() : nullptr;
    TarnWorld* world = layer_.getWorld();
    if (!row || !world) return;
    // The new floor goes on top, finished; the one being built below it is finished first.
    const auto& shops = world->getShops();
    if (!shops.empty() && shops.back()->getStatus() == ShopStatusUnderConstruction)
        shops.back()->constructFinished();
    const int32_t price = config ? config->getSPECIAL_SHOP_PRICE() : 99;
    if (!world->consumeCashreason(price, "SpecialShop")) return;
    engine::RefPtr<TarnShop> shop = world->buildShop(static_cast<ShopGenre>(row->genre), row->typeInGenre);
    layer_.updateGameWithNewShop(shop.get());
    shop->constructFinished();
    if (config) {
        // A new sale period begins today with the next special floor still unowned.
        config->setShopSalePeriodBegin(TarnUtility::getTodayBeginTime());
        config->saveState();
    }
    layer_.saveWorld();
}

void TowerFlows::handleShopPromotion() {
    const int32_t n = getShop4SaleCount();
    if (n < 1 || !config) return;
    const int64_t today = TarnUtility::getTodayBeginTime();
    const int64_t d = TarnUtility::daysBetween(config->getShopSalePeriodBegin(), today);
    if (d <= 4) {
        const int32_t counter = config->getShopSaleDisplayCounter();
        if (counter < 0 || counter >= n) {
            config->setShopSaleDisplayCounter(0);
            config->saveState();
        }
        if (d < 0) {
            config->setShopSalePeriodBegin(today);
            config->saveState();
        }
    } else if (d <= 6) {
        return;  // the last two days of a period offer nothing
    } else {
        config->setShopSaleDisplayCounter(n >= 2 ? (config->getShopSaleDisplayCounter() + 1) % n : 0);
        config->setShopSalePeriodBegin(today);
        config->saveState();
    }
    if (const ShopObjectDef* row = getShop4SaleAtOrder(config->getShopSaleDisplayCounter()))
        showShopPromotionPage(row);
}

bool TowerFlows::handleDailyGift() {
    moreGamesArmed_ = true;
    moreGamesCounter_ = 0;
    if (!config) return false;
    const int64_t today = TarnUtility::getTodayBeginTime();
    const int64_t last = config->getLastLaunchDate();
    if (last != 0) {
        const int64_t d = TarnUtility::daysBetween(last, today);
        // The same day, or a clock set back before the day last counted: no gift, the streak
        // stays and so does that day, so setting the clock forward again gives nothing twice.
        if (d <= 0) return false;
        const int32_t counter = config->getDailyGiftCounter();
        config->setDailyGiftCounter(d == 1 && counter >= 0 && counter <= 5 ? counter + 1 : 1);
    } else {
        config->setDailyGiftCounter(1);
    }
    config->setLastLaunchDate(today);
    config->saveState();
    // The day is counted now; its gift waits while an alert, a dialog or a ride holds the screen.
    giftDue_ = true;
    showDailyGiftIfFree();
    return true;
}

void TowerFlows::showDailyGiftIfFree() {
    if (!giftDue_ || !layer_.noDialogOpen()) return;
    giftDue_ = false;
    DialogFactory* dialogs = DialogFactory::get();
    if (engine::Node* dialog = dialogs ? dialogs->createDailyGiftLayer(layer_) : nullptr)
        layer_.addChild(dialog, 1);
}

void TowerFlows::handleDailyRent() {
    TarnWorld* world = layer_.getWorld();
    if (!world) return;
    for (const auto& shop : world->getShops()) {
        if (shop->isApartment() && shop->getStatus() == ShopStatusOpen && !shop->getResidents().empty())
            shop->setStatus(ShopStatusRentReady);
    }
}

// ---- welcome back --------------------------------------------------------------------------------

void TowerFlows::activationBegins() {
    const int64_t now = GameDate::now().seconds;
    const int64_t last = config ? config->getLastActiveTime() : 0;
    if (last > 0 && now - last >= kWelcomeAfterSeconds) markAway();
    stampActive();
}

void TowerFlows::stampActive() {
    if (config) config->setLastActiveTime(GameDate::now().seconds);
}

void TowerFlows::markAway() {
    TarnWorld* world = layer_.getWorld();
    if (!world) return;
    welcomeMarks_.clear();
    for (const auto& shop : world->getShops()) {
        FloorMark mark{shop, shop->getStatus(), {}};
        for (const auto& product : shop->getProducts()) mark.products.push_back(product->getStatus());
        welcomeMarks_.push_back(std::move(mark));
    }
    welcomeMarked_ = true;
}

void TowerFlows::settleWelcome() {
    welcomeMarked_ = false;
    for (const FloorMark& mark : welcomeMarks_) {
        const TarnShop& shop = *mark.shop;
        if (mark.status == ShopStatusUnderConstruction && shop.getStatus() != ShopStatusUnderConstruction)
            ++welcomeBuilt_;
        if (shop.isApartment() && mark.status != ShopStatusRentReady &&
            shop.getStatus() == ShopStatusRentReady)
            ++welcomeRent_;
        const auto& products = shop.getProducts();
        for (size_t k = 0; k < products.size() && k < mark.products.size(); ++k) {
            const int32_t now = products[k]->getStatus();
            if (mark.products[k] == ProductStatusRestocking && now == ProductStatusReady) ++welcomeReady_;
            if (mark.products[k] == ProductStatusSelling && now == ProductStatusSold) ++welcomeSold_;
        }
    }
    welcomeMarks_.clear();
    welcomeDue_ = welcomeSold_ + welcomeReady_ + welcomeBuilt_ + welcomeRent_ > 0;
}

void TowerFlows::showWelcomeIfFree() {
    if (!layer_.noDialogOpen()) return;
    welcomeDue_ = false;
    const std::string text = welcomeBackText(welcomeSold_, welcomeReady_, welcomeBuilt_, welcomeRent_);
    welcomeSold_ = welcomeReady_ = welcomeBuilt_ = welcomeRent_ = 0;
    if (text.empty()) return;
    if (TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, text, std::nullopt, "OK")) {
        alert->modifyFontSize((m_.s - 1) * 10 + 16);
        alert->showInView(&layer_);
    }
}

std::string TowerFlows::welcomeBackText(int32_t sold, int32_t ready, int32_t built, int32_t rent) {
    std::vector<std::string> parts;
    if (sold > 0) parts.push_back(counted(sold, "product", "products") + " sold");
    if (ready > 0) parts.push_back(std::to_string(ready) + " ready to sell");
    if (built > 0) parts.push_back(counted(built, "floor", "floors") + " finished");
    if (rent > 0) parts.push_back("rent due in " + counted(rent, "apartment", "apartments"));
    if (parts.empty()) return {};
    std::string text = "Welcome back! ";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text + ".";
}
