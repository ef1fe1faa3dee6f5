/*
 * Decides what the bot does in each frame and fills the plan with the steps for it. An alert holds
 * everything up until it is answered; otherwise the plan's first step runs, and only an empty plan
 * leads to a new decision. The plan functions mostly queue steps and return, so what they look up
 * at once may have changed by the time a step runs. Steps therefore read the modal and screen
 * positions again. Jobs that would come up too often are held back by times in seconds of play.
 */
#include "app/bot/BotPlanner.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Translator.h"
#include "app/SceneButtons.h"
#include "app/bot/BotContext.h"
#include "app/bot/BotFloorWork.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotModals.h"
#include "app/bot/BotPlan.h"
#include "app/bot/BotRide.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/ElevatorRide.h"
#include "scene/GameLayer.h"
#include "scene/HudLayer.h"
#include "scene/TowerApp.h"
#include "scene/TowerFlows.h"
#include "ui/SettingLayer.h"
#include "uikit/TarnAlertView.h"

namespace {

// Tells the floors where a tap collects something from those where it opens the floor dialog.
bool isCollectStatus(int32_t status) {
    return status == ShopStatusProductsReady || status == ShopStatusMoneyReady ||
           status == ShopStatusProductsAndMoneyReady || status == ShopStatusRentReady;
}

}  // namespace

void BotPlanner::act() {
    engine::Node* modal = ctx_.modal;
    // Alerts that come up on their own get answered, except the ride's question (the ride does).
    if (modal && dynamic_cast<TarnAlertView*>(modal) && !ctx_.layer->ride().isVipAlertOpen()) {
        // The alert stays up for kReadFrames before it is answered. Meanwhile the plan stands
        // still, and so do its deadlines.
        if (ctx_.frame - ctx_.modalSince >= BotContext::kReadFrames) modals_.answerAlert(modal);
        return;
    }
    if (plan_.empty()) {
        // With nothing planned, it looks for a job on every tenth frame only.
        if (ctx_.frame % 10 == 0) decide();
        return;
    }
    // False means the plan was dropped for time, so no later step is left to end a ride properly.
    if (!plan_.runFirst()) ride_.letGo();
}

void BotPlanner::decide() {
    const double t = ctx_.played();
    // The plan is empty here, so no step is waiting for this dialog and it can be left.
    if (ctx_.modal) {
        if (ctx_.frame - ctx_.modalSince >= BotContext::kReadFrames) modals_.leaveDialog(ctx_.modal);
        return;
    }
    GameLayer* layer = ctx_.layer;
    TarnWorld* world = ctx_.world;
    // From here on the order is the priority: the first job that applies is planned and the rest
    // wait for a later call.
    if (layer->ride().isRiding()) {
        ride_.planDrive();
        return;
    }
    // A search takes the floor taps (and keeps the car waiting) until it ends.
    if (layer->flows().isFindingPerson()) {
        planFind();
        return;
    }
    engine::Node* reminder = layer->getElevatorReminderIcon();
    // Full opacity is asked of this icon and the ones below, so one that is still fading is not
    // tapped.
    if (world->getMyNewComer() && reminder && SceneButtons::shown(reminder) &&
        reminder->getOpacity() == 255) {
        ride_.planRide();
        return;
    }
    engine::Node* find = layer->getFindPeopleIcon();
    if (t >= nextFindTry_ && find && SceneButtons::shown(find) && find->getOpacity() == 255) {
        nextFindTry_ = t + 120;
        ctx_.note("find icon");
        // Set before the tap, so the question is already expected when its alert appears.
        modals_.expectFindQuestion();
        plan_.then("tap the find icon", 3, [this, find] { return hands_.pressMenu(find); });
        plan_.wait(0.5);
        return;
    }
    engine::Node* todo = layer->getTodoIcon();
    if (layer->getTodoCount() > 0 && todo && SceneButtons::shown(todo) && todo->getOpacity() == 255) {
        planCollect();
        return;
    }
    // planBuild() may move the next try again once it sees how this one went.
    if (t >= nextBuildTry_ && world->getTotalCoins() >= world->coinsNeed4NextShop()) {
        nextBuildTry_ = t + 60;
        planBuild();
        return;
    }
    if (t >= nextVisit_) {
        // With a draw that leaves 30, the next visit is due in 75 seconds.
        nextVisit_ = t + 45 + static_cast<double>(ctx_.draw() % 60);
        planVisitFloor();
        return;
    }
    if (t >= nextTour_) {
        nextTour_ = t + 20 * 60;
        planTour();
        return;
    }
    // Reached only when no other job is due, so a session can run somewhat over its hours.
    if (t - sessionStart_ >= ctx_.options.sessionHours * 3600 && plan_.empty()) goAway();
}

void BotPlanner::planCollect() {
    ctx_.note("to-do icon");
    engine::Node* todo = ctx_.layer->getTodoIcon();
    plan_.then("tap the to-do icon", 3, [this, todo] { return hands_.pressMenu(todo); });
    plan_.wait(0.6);  // the tower scrolls to the floor
    plan_.then("tap the floor that needs it", 3, [this] {
        const auto& shops = ctx_.world->getShops();
        for (size_t i = 0; i < shops.size(); ++i) {
            // Only the first floor in need is dealt with; the others wait for another round.
            if (!shops[i]->needTapAction()) continue;
            const auto index = static_cast<int32_t>(i);
            if (!isCollectStatus(shops[i]->getStatus())) {
                // It needs the floor dialog (restocking); not again and again while it cannot be helped.
                double& next = nextDialogTodo_[shops[i]->getShopID()];
                // A floor not yet in the map reads as 0, so its first visit is never held back.
                if (ctx_.played() < next) return true;
                next = ctx_.played() + 120;
                // Called from inside a step: the wait still in the plan is set aside and runs
                // after the floor work.
                floors_.planOpenFloor(index);
                return true;
            }
            const engine::Vec2 p = hands_.toScreen(hands_.floorPoint(index));
            // This range is wider than the 120 to 360 that planScrollTo() aims for, so a point it
            // has brought into its band passes here. After a scroll nothing is tapped; if the
            // to-do icon still shows, decide() plans the round again.
            if (p.y < 70 || p.y > 400) {
                hands_.planScrollTo(hands_.floorPoint(index));
                return true;
            }
            ++ctx_.figures.collects;
            hands_.tap(p);
            return true;
        }
        return true;
    });
    plan_.wait(0.3);
}

void BotPlanner::planVisitFloor() {
    const auto& shops = ctx_.world->getShops();
    if (shops.empty()) return;
    // Shops first (restocking and hiring), an apartment now and then.
    std::vector<int32_t> order;
    for (size_t i = 0; i < shops.size(); ++i) {
        const TarnShop& s = *shops[i];
        // A tap on a floor with something ready would collect it instead of opening the dialog, so
        // such floors are left out.
        if (s.getStatus() == ShopStatusUnderConstruction || isCollectStatus(s.getStatus())) continue;
        if (!s.isApartment() || ctx_.draw() % 4 == 0) order.push_back(static_cast<int32_t>(i));
    }
    if (order.empty()) return;
    // The cursor only grows and wraps over the floors that qualify now: with indices 0, 2 and 3 in
    // the list, a cursor of 4 gives 4 % 3 = 1, so index 2.
    floors_.planOpenFloor(order[visitCursor_++ % order.size()]);
}

void BotPlanner::planBuild() {
    ctx_.note("build a floor");
    const size_t floors = ctx_.world->getShops().size();
    const TowerMetrics& m = ctx_.layer->metrics();
    // Floors are numbered from 0, so the count is the index just above the top one: five floors
    // are 0 to 4, and the tap goes to where 5 would be.
    const engine::Vec2 roof{m.roomX() + m.shopWidth / 2,
                            m.floorY(static_cast<int>(floors)) + m.shopHeight / 2};
    hands_.planScrollTo(roof);
    plan_.then("tap above the roof", 3, [this, roof] {
        hands_.tap(hands_.toScreen(roof));
        return true;
    });
    auto waited = std::make_shared<int>(0);
    plan_.then("the new floor dialog opens", 3, [this, floors, waited] {
        engine::Node* modal = ctx_.modal;
        if (!modal || dynamic_cast<TarnAlertView*>(modal)) {
            // These 90 frames must fit into the step's 3 seconds, or the plan would be dropped
            // before the reason is looked up.
            if (++*waited < 90) return false;
            // Refused (a floor is still being built: the alert said so), or nothing answered.
            bool building = false;
            for (const auto& shop : ctx_.world->getShops())
                building = building || shop->getStatus() == ShopStatusUnderConstruction;
            if (!building)
                ctx_.figures.troubles.push_back(BotContext::clockText(ctx_.played()) +
                                                " a tap above the roof opened nothing");
            // Replaces the minute set by decide(): 30 seconds while a floor is being built, ten
            // minutes if nothing explains the silence.
            nextBuildTry_ = ctx_.played() + (building ? 30 : 600);
            return true;
        }
        if (ctx_.frame - ctx_.modalSince < BotContext::kReadFrames) return false;
        // A floor type to build: any button that is not the close button and not for bucks.
        std::vector<SceneButtons::Button> choices;
        for (const SceneButtons::Button& b : SceneButtons::under(modal))
            if (!b.isClose() && !b.costsBucks() && b.text != engine::tr("NO")) choices.push_back(b);
        if (choices.empty()) return true;  // leaveDialog closes it
        hands_.press(&choices[ctx_.draw() % choices.size()]);
        // The press alone proves nothing, so the floor counts only if the tower has more floors
        // than before once the dialog is gone.
        plan_.next(BotPlan::step("the floor is built", 3, [this, modal, floors] {
            if (SceneButtons::topModal(ctx_.root()) == modal) return false;
            if (ctx_.world->getShops().size() > floors) ++ctx_.figures.built;
            return true;
        }));
        return true;
    });
}

void BotPlanner::planFind() {
    TarnPerson* person = ctx_.layer->flows().getPersonToFind();
    // Looks on the floor where the person works if they have shown up there, else on their home
    // floor; -1 stands for no person.
    const int32_t id = !person                     ? -1
                       : person->getShowupAtWork() ? person->getWorkShopID()
                                                   : person->getHomeShopID();
    TarnShop* shop = ctx_.world->shopFromID(id);
    if (!shop) {
        // Nowhere to find: give the search up with the find bar's cross.
        ctx_.figures.troubles.push_back(BotContext::clockText(ctx_.played()) +
                                        " a search for a person on no floor");
        plan_.then("cancel the search", 3, [this] {
            return hands_.pressWhere([this](const SceneButtons::Button& b) {
                // Other close buttons may be on screen, so the cross must also sit two levels
                // below the find bar.
                return b.isClose() && b.item->getParent()->getParent() == ctx_.layer->getFindBar();
            });
        });
        return;
    }
    const int32_t index = shop->getDoorNumber();
    ctx_.note("find " + person->getName() + " on floor " + std::to_string(index + 2));
    hands_.planScrollTo(hands_.floorPoint(index));
    plan_.then("tap the floor of the person to find", 3, [this, index] {
        hands_.tap(hands_.toScreen(hands_.floorPoint(index)));
        return true;
    });
    plan_.then("the search ends", 3, [this] {
        // If the tap does not end the search in time, the plan is dropped and decide() plans the
        // find again.
        if (ctx_.layer->flows().isFindingPerson()) return false;
        ++ctx_.figures.finds;
        return true;
    });
}

// Every dialog and page: the store and settings dialog tab by tab, then the owner's avatar.
void BotPlanner::planTour() {
    ++ctx_.figures.tours;
    ctx_.note("dialog tour");
    HudLayer* hud = ctx_.layer->getHud();
    if (!hud) return;
    engine::Node* settings = hud->getSettingsButton();
    plan_.then("open the settings", 3, [this, settings] { return hands_.pressMenu(settings); });
    plan_.then("the settings dialog opens", 3,
               [this] { return dynamic_cast<SettingLayer*>(ctx_.modal) != nullptr; });
    plan_.wait(0.8);
    for (int page = 1; page <= SettingLayer::kTabCount; ++page) {
        // With three tabs the order would be 1, 2, 0.
        const int tab = page % SettingLayer::kTabCount;  // ends on the first page
        plan_.then("settings tab " + std::to_string(tab), 3, [this, tab] {
            auto* dialog = dynamic_cast<SettingLayer*>(ctx_.modal);
            // If the dialog has gone, the remaining tab steps pass without pressing anything.
            return !dialog || hands_.pressMenu(dialog->getTabButton(tab));
        });
        plan_.wait(1.0);
    }
    plan_.then("close the settings", 3, [this] {
        auto* dialog = dynamic_cast<SettingLayer*>(ctx_.modal);
        return !dialog || hands_.pressMenu(dialog->getCloseButton());
    });
    // The lobby is tapped only once no modal is left at all. If another one has come up, the step
    // times out and decide() leaves that dialog.
    plan_.then("the settings dialog goes", 3, [this] { return !ctx_.modal; });
    // The owner's avatar from the lobby.
    const TowerMetrics& m = ctx_.layer->metrics();
    const engine::Vec2 lobby{m.roomX() + m.shopWidth * 0.7f, m.baseHeight + m.shopHeight / 2};
    hands_.planScrollTo(lobby);
    plan_.then("tap the lobby", 3, [this, lobby] {
        hands_.tap(hands_.toScreen(lobby));
        return true;
    });
    plan_.then("the avatar dialog opens", 3,
               [this] { return ctx_.modal && !dynamic_cast<TarnAlertView*>(ctx_.modal); });
    plan_.wait(0.8);
    plan_.then("close the avatar dialog", 3, [this] {
        return !ctx_.modal || hands_.pressWhere([](const SceneButtons::Button& b) { return b.isClose(); });
    });
    plan_.then("the avatar dialog goes", 3, [this] { return !ctx_.modal; });
}

// The player puts the game away for some hours and comes back.
void BotPlanner::goAway() {
    ctx_.note("away for " + std::to_string(static_cast<int>(ctx_.options.awayHours)) + " h");
    // The clock moves between the two calls, so the app comes back to find the hours gone by.
    ctx_.app->applicationDidEnterBackground();
    ctx_.clock += ctx_.options.awayHours * 3600;
    ctx_.app->applicationWillEnterForeground();
    // Read after the return, so the time away does not count towards the new session.
    sessionStart_ = ctx_.played();
    ++ctx_.figures.sessions;
}
