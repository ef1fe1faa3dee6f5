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
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/DialogFactory.h"
#include "scene/GameLayer.h"
#include "scene/IconBar.h"
#include "scene/ShopView.h"
#include "ui/kit/TarnAlertView.h"

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

std::string number(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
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
    auto* findLabel = engine::LabelTTF::create("Find Pellos", kFont, 16, {180, 20},
                                               engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    findLabel->setPosition(164, 34);
    findBar_->addChild(findLabel);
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
    auto* notFound = engine::LabelTTF::create("is not in this building", kFont, 16, {220, 42},
                                              engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    notFound->setPosition(125, 24);
    notFoundBubble_->addChild(notFound);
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
        if (todoLabel_) todoLabel_->setString(number(n));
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
        if (world->getMyNewComer()) layer_.startTaxi(nullptr);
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
    // The new floor flow plugs in here.
    layer_.playEffect("menu_click.wav");
}

void TowerFlows::shopRectTapped(engine::Vec2 p, int32_t index) {
    // The search for a resident takes the floor taps while it runs (plugs in here).
    if (ShopView* view = layer_.viewAtIndex(index)) view->shopTapped(p);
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

void TowerFlows::chooseFindResidentOrNot(engine::Ref*) {}

void TowerFlows::cancelFindResidentTask(engine::Ref*) {
    if (findBar_) findBar_->setVisible(false);
    layer_.iconBar().hide(findPeopleIcon_);
    personToFind_ = nullptr;
    findState_ = FindIdle;
    if (notFoundBubble_) {
        notFoundBubble_->stopAllActions();
        notFoundBubble_->setOpacity(0);
        notFoundBubble_->setVisible(false);
    }
}

void TowerFlows::showMoreGameImp(engine::Ref*) {
    layer_.iconBar().hide(moreGamesIcon_);
}

void TowerFlows::scrollWorldOnMovingShop(int32_t, int32_t index) {
    const float h = m_.shopHeight * index + m_.baseHeight;
    if (h >= 0) layer_.scrollWorld2Offset({layer_.getContentOffset().x, h}, true);
}

bool TowerFlows::handleDailyGift() {
    // The daily gift flow plugs in here; until then no new day is reported.
    return false;
}

void TowerFlows::handleDailyRent() {}
