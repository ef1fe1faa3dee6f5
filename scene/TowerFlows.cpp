/*
 * Decides what a tap on the tower or a tick of the world leads to. A tap is sorted by position
 * into the ground row, the place above the roof or a floor, and a floor tap is offered to the
 * running search before the floor's own view gets it. Ticks keep the to-do and more-games icons in
 * step with the world and are passed on to the find and visit flows. Dialogs are opened only while
 * no other is open, and the object works on the layer it was given by reference.
 */
#include "scene/TowerFlows.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "model/StoreBridge.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/DialogFactory.h"
#include "scene/GameLayer.h"
#include "scene/IconBar.h"
#include "scene/ShopView.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertView.h"

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";

}  // namespace

TowerFlows::TowerFlows(GameLayer& layer, const TowerMetrics& metrics)
    : layer_(layer), m_(metrics), find_(layer, metrics), visit_(layer, metrics), promo_(layer) {}

void TowerFlows::buildControls() {
    IconBar& bar = layer_.iconBar();
    todoIcon_ = bar.makeIcon("todo.png", engine::MenuCallback(this, &TowerFlows::gotoNextTodoShop),
                             engine::N_("To do"));
    todoLabel_ = engine::LabelTTF::create("0", kFont, 16, {30, 26}, engine::TextHAlignment::Center,
                                          engine::TextVAlignment::Center);
    todoLabel_->setPosition(18, 8);
    // Hung on the icon's picture, so the number moves and hides together with it.
    if (!todoIcon_->getChildren().empty()) todoIcon_->getChildren().front()->addChild(todoLabel_, 1);

    find_.buildControls();
}

void TowerFlows::buildMoreGamesIcon() {
    moreGamesIcon_ = layer_.iconBar().makeIcon(
        "moregames.png", engine::MenuCallback(this, &TowerFlows::showMoreGameImp), engine::N_("More games"));
}

void TowerFlows::worldTicked(double totalTime) {
    IconBar& bar = layer_.iconBar();
    TarnWorld* world = layer_.getWorld();
    // Without a world the count is 0, which hides the icon.
    const int32_t n = world ? world->getNumOfShopNeedAction() : 0;
    // Label and icon are touched only when the count changes, not on every tick. Going from 2 to 3
    // rewrites the number; going from 1 to 0 also hides the icon.
    if (n != todoCount_) {
        todoCount_ = n;
        if (todoLabel_) todoLabel_->setString(std::to_string(n));
        if (n > 0) {
            bar.show(todoIcon_);
        } else {
            bar.hide(todoIcon_);
        }
    }

    find_.worldTicked(totalTime);

    // The counter stops at 20, so the icon is offered once per arming: the 20th tick passes with
    // 19, makes it 20 and shows the icon, and the next tick fails the test.
    if (moreGamesArmed_ && moreGamesCounter_ <= 19) {
        ++moreGamesCounter_;
        // Only where there are more games to show: elsewhere the icon would answer "not available".
        if (moreGamesCounter_ == 20 && StoreBridge::hasMoreGames()) bar.show(moreGamesIcon_);
    }

    visit_.worldTicked();
}

void TowerFlows::gameWorldTapped(engine::Vec2 p) {
    TarnWorld* world = layer_.getWorld();
    if (!world) return;
    const float s = m_.s;
    const float x0 = m_.origX;
    const float y0 = m_.baseHeight;
    const float h = m_.shopHeight;
    // All edges count as inside, so a tap exactly on a shared border goes to whichever area is
    // tested first.
    const auto inside = [&p](float x, float y, float w, float hh) {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + hh;
    };
    const int floors = static_cast<int>(world->getShops().size());
    // The left 66 scaled points of the ground row are for the newcomer. The tap ends here even
    // when nobody waits or a search is running, so it never opens the lobby dialog.
    if (inside(x0, y0, 66 * s, h)) {
        if (world->getMyNewComer() && !isFindingPerson()) layer_.startTaxi(nullptr);
        return;
    }
    if (inside(x0 + 66 * s, y0, m_.shopWidth, h)) {
        lobbyRectTapped(p);
        return;
    }
    // The ground row is row 0 and the floors fill rows 1 to `floors`, so building happens in row
    // floors + 1. With a base of 40, a floor height of 132 and three floors it starts at 40 + 132
    // * 4 = 568. It is as wide as the window less the margin on both sides.
    if (inside(x0, y0 + h * (floors + 1), layer_.getWindowSize().width - 2 * x0, h)) {
        addShopRectTapped(p);
        return;
    }
    const int32_t i = layer_.shopIndexFromLocation(p);
    // A negative index means that the tap met no floor.
    if (i >= 0) shopRectTapped(p, i);
}

void TowerFlows::lobbyRectTapped(engine::Vec2) {
    if (layer_.noDialogOpen()) {
        DialogFactory* dialogs = DialogFactory::get();
        if (engine::Node* dialog = dialogs ? dialogs->createOwnerAvatarLayer() : nullptr)
            layer_.addChild(dialog, 1);
    }
    // Heard on every lobby tap, also when no dialog was opened.
    layer_.playEffect("shop_menu_apartment.wav");
}

void TowerFlows::addShopRectTapped(engine::Vec2) {
    // During a ride (or with a dialog up) the place above the roof is not for building: its
    // questions would offer a store that cannot open now.
    if (isFindingPerson() || !layer_.noDialogOpen()) return;
    layer_.playEffect("menu_click.wav");
    TarnWorld* world = layer_.getWorld();
    if (!world) return;
    // Grows with the layout scale: 16 at scale 1, 26 at scale 2.
    const float fontSize = (m_.s - 1) * 10 + 16;
    const auto alertOk = [this, fontSize](const char* text) {
        TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, engine::tr(text), std::nullopt, engine::tr("OK"));
        if (alert) alert->modifyFontSize(fontSize);
        return alert;
    };
    // From here the first case that fits answers the tap: everything built, the last floor still
    // under construction, enough coins, and otherwise the offer to get more.
    if (world->allNormalShopHasBeenBuilt()) {
        if (TarnAlertView* alert =
                alertOk(engine::N_("All shops have been built. More shops are coming soon in the next "
                                   "update."))) {
            alert->setOkBlock(TarnBlock::create(this, &TowerFlows::addShopAllNormalBuildAlertDone));
            alert->showInView(&layer_);
        }
        return;
    }
    const auto& shops = world->getShops();
    // Only the newest floor is looked at. The empty test must come first, as back() needs an
    // element.
    if (!shops.empty() && shops.back()->getStatus() == ShopStatusUnderConstruction) {
        if (TarnAlertView* alert =
                alertOk(engine::N_("Please wait for the last shop under construction to finish. Tap "
                                   "the shop to accelerate it using CASH.")))
            alert->showInView(&layer_);
        return;
    }
    // Having exactly the price is enough. Nothing is paid here; this only opens the selection.
    if (world->getTotalCoins() >= world->coinsNeed4NextShop()) {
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
    TarnAlertView* alert =
        TarnAlertView::create({25, 80, 427, 136}, engine::tr("Not enough coins. Get more coins?"),
                              engine::tr("NO"), engine::tr("YES"));
    if (!alert) return;
    alert->modifyFontSize(fontSize);
    // The block captures the layer instead of `this`, so the alert holds no pointer to this
    // object.
    GameLayer* layer = &layer_;
    alert->setOkBlock(TarnBlock::create([layer](engine::Ref*) { layer->showSettingsAtPage(1); }));
    alert->showInView(&layer_);
}

// Runs when the player confirms that all shops are built, and leads on to the current offer.
void TowerFlows::addShopAllNormalBuildAlertDone(engine::Ref*) {
    promo_.showCurrentOffer();
}

void TowerFlows::shopRectTapped(engine::Vec2 p, int32_t index) {
    // During a search the tap tests the floor instead of its usual action.
    if (find_.floorTapped(p, index)) return;
    // Any floor takes the tap, also one that had no view a moment ago.
    if (ShopView* view = layer_.floorViewAt(index)) view->shopTapped(p);
}

// Does nothing when a dialog is already open, or when the factory, the shop or the new dialog is
// missing.
void TowerFlows::openShopInfo(ShopView& floor) {
    if (!layer_.noDialogOpen()) return;
    DialogFactory* dialogs = DialogFactory::get();
    TarnShop* shop = floor.getShop();
    engine::Node* dialog = dialogs && shop ? dialogs->createShopInfoLayer(*shop) : nullptr;
    if (!dialog) return;
    // Made transparent before it is added, so it is not seen at full strength before the fade
    // begins.
    dialog->setOpacity(0);
    layer_.addChild(dialog, 1);
    dialog->runAction(engine::FadeIn::create(0.1f));
}

void TowerFlows::showNotEnoughBucks() {
    TarnAlertView* alert =
        TarnAlertView::create({25, 80, 427, 136}, engine::tr("Not enough BUCKS. Get more BUCKS?"),
                              engine::tr("NO"), engine::tr("YES"));
    if (!alert) return;
    GameLayer* layer = &layer_;
    alert->setOkBlock(TarnBlock::create([layer](engine::Ref*) { layer->showSettingsAtPage(1); }));
    alert->showInView(&layer_);
}

void TowerFlows::gotoNextTodoShop(engine::Ref*) {
    if (isFindingPerson()) return;
    TarnWorld* world = layer_.getWorld();
    if (world && layer_.noDialogOpen()) {
        const auto& shops = world->getShops();
        // Searches from the lowest floor on every tap and stops at the first that needs one, so
        // repeated taps return to the same floor until it has been dealt with.
        for (size_t i = 0; i < shops.size(); ++i) {
            if (shops[i]->needTapAction()) {
                // The floor one above the floor on the ground line, so the icon bar covers only
                // the feet of the floor below it, never a status bubble or a name plate.
                layer_.scrollWorld2Offset({0, m_.shopHeight * static_cast<float>(i)}, true);
                break;
            }
        }
    }
    // Also plays when no floor was found or a dialog is open, but not during a search, which
    // returns at the top.
    layer_.playEffect("menu_click.wav");
}

void TowerFlows::showMoreGameImp(engine::Ref*) {
    // The icon sits under an open dialog but its menu still hears taps there.
    if (!layer_.noDialogOpen()) return;
    // The tick counter already stands at its end, so worldTicked() brings the icon back only after
    // handleDailyGift() has set it to 0 again.
    layer_.iconBar().hide(moreGamesIcon_);
    StoreBridge::easyJavaCall("showinterstitial");
}

// Follows the moving floor by its new index, keeping the sideways offset. Index 3 with a height of
// 132 and a base of 40 scrolls to 436; index -1 gives -92 and leaves the view alone.
void TowerFlows::scrollWorldOnMovingShop(int32_t, int32_t index) {
    const float h = m_.shopHeight * index + m_.baseHeight;
    if (h >= 0) layer_.scrollWorld2Offset({layer_.getContentOffset().x, h}, true);
}

bool TowerFlows::handleDailyGift() {
    // A new activation: the more-games icon may show again.
    moreGamesArmed_ = true;
    // Starts the wait of 20 ticks over, even if the previous one had not run out.
    moreGamesCounter_ = 0;
    return visit_.handleDailyGift();
}
