/*
 * Plans the visit to one floor: scroll the tower to it, tap it, wait for its dialog, then work
 * through the dialog's tabs. The visit is a chain of steps in the shared plan, and some are
 * planned only once an earlier one has shown what there is to press. Such steps go to the front,
 * so whatever was planned before the visit waits until it is over. The dialog can go away between
 * frames, so steps that press something in it first compare it with ctx_.modal and count as done
 * when it is no longer there.
 */
#include "app/bot/BotFloorWork.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Translator.h"
#include "app/SceneButtons.h"
#include "app/bot/BotContext.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotModals.h"
#include "app/bot/BotPlan.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine//widgets/TableViewCell.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "ui/ShopInfoLayer.h"
#include "ui/UIPersonListView.h"

void BotFloorWork::planOpenFloor(int32_t index) {
    ctx_.note("open floor " + std::to_string(index + 2));
    // The old plan is set aside and put back at the end, because then() and planScrollTo() add
    // only at the back. A step that calls this is already off the queue, so it is not among the
    // saved ones.
    std::deque<BotPlan::Step> saved = plan_.takeAll();
    hands_.planScrollTo(hands_.floorPoint(index));
    plan_.then("tap floor " + std::to_string(index + 2), 3, [this, index] {
        if (static_cast<size_t>(index) < ctx_.world->getShops().size())
            hands_.tap(hands_.toScreen(hands_.floorPoint(index)));
        return true;
    });
    // Counts only frames with no modal up: the 61st ends the step without a dialog.
    auto waited = std::make_shared<int>(0);
    plan_.then("the floor dialog opens", 3, [this, waited] {
        if (dynamic_cast<ShopInfoLayer*>(ctx_.modal) &&
            ctx_.frame - ctx_.modalSince >= BotContext::kReadFrames) {
            planFloorDialog();
            return true;
        }
        // A floor that needed a tap collected instead: that is all.
        return !ctx_.modal && ++*waited > 60;
    });
    plan_.append(std::move(saved));
}

// Taps a row of the hiring list: someone without a job; now and then someone working elsewhere
// (the list asks before moving them).
void BotFloorWork::pickHire() {
    auto* dialog = dynamic_cast<ShopInfoLayer*>(ctx_.modal);
    UIPersonListView* list = nullptr;
    // Searches the whole dialog tree; if several lists are shown, the last one found wins.
    std::function<void(engine::Node*)> seek = [&](engine::Node* n) {
        if (auto* l = dynamic_cast<UIPersonListView*>(n); l && SceneButtons::shown(l)) list = l;
        for (engine::Node* c : n->getChildren()) seek(c);
    };
    if (dialog) seek(dialog);
    if (!list) return;
    const std::vector<TarnPerson*> people = list->candidates();
    for (const SceneButtons::Row& row : SceneButtons::rows(list)) {
        const auto idx = static_cast<size_t>(row.cell->getIdx());
        if (idx >= people.size()) continue;
        // Someone employed elsewhere is passed over unless the draw divides by 6, so it can happen
        // that no row is tapped at all.
        if (people[idx]->getWorkShopID() != -1 && ctx_.draw() % 6 != 0) continue;
        TarnShop* shop = dialog->getShop();
        // Taken before the tap, so a hire made by the tap itself already shows as growth.
        const size_t before = shop->getWorkers().size();
        hands_.tap(row.centre);
        const int64_t answered = modals_.alertsAnswered();
        // Goes in front of the remaining dialog work, so the next tab waits for the outcome. Only
        // a gain in workers counts as a hire.
        plan_.next(BotPlan::step("the hire is done", 3, [this, dialog, shop, before, answered] {
            if (shop->getWorkers().size() > before) {
                ++ctx_.figures.hires;
                return true;
            }
            // An alert may ask first (answered before this runs again).
            return ctx_.modal != dialog || modals_.alertsAnswered() != answered;
        }));
        return;
    }
}

// Works the open floor dialog: restock, hire into vacant slots, upgrade with spare bucks, close.
void BotFloorWork::planFloorDialog() {
    auto* dialog = dynamic_cast<ShopInfoLayer*>(ctx_.modal);
    if (!dialog) return;
    // Steps are gathered here and handed over in one go: next() called step by step would put each
    // in front of the one before and run them backwards.
    std::deque<BotPlan::Step> work;
    const auto add = [&work](const std::string& what, double seconds, std::function<bool()> run) {
        work.push_back(BotPlan::step(what, seconds, std::move(run)));
    };
    const auto inDialog = [this, dialog] { return ctx_.modal == dialog; };
    const auto pause = [&work](double seconds) { work.push_back(BotPlan::pause(seconds)); };
    // A shop's page 0 is worked after the hiring, so its loop starts at 1; an apartment's starts
    // at 0.
    for (int tab = dialog->getShop()->isApartment() ? 0 : 1; tab < dialog->getPageCount(); ++tab) {
        add("tab " + std::to_string(tab), 2, [this, dialog, tab, inDialog] {
            return !inDialog() || hands_.pressMenu(dialog->getTabMenu(tab));
        });
        pause(0.7);
        add("hire", 2, [this, inDialog] {
            if (!inDialog()) return true;
            // No HIRE button on this tab means nothing to do, so the step is done instead of being
            // retried until it times out.
            if (!hands_.pressWhere(
                    [](const SceneButtons::Button& b) { return b.text == engine::tr("HIRE"); }))
                return true;
            // The hiring list slides in: tap its first row.
            auto left = std::make_shared<int64_t>(BotContext::kFps);
            plan_.next(BotPlan::step("pick a resident to hire", 4, [this, left, inDialog] {
                if (!inDialog()) return true;
                if (--*left > 0) return false;
                pickHire();
                return true;
            }));
            return true;
        });
        pause(0.5);
    }
    if (!dialog->getShop()->isApartment()) {
        // Back on the products page, with the workers hired: restock what can be.
        add("products tab", 2,
            [this, dialog, inDialog] { return !inDialog() || hands_.pressMenu(dialog->getTabMenu(0)); });
        pause(0.7);
        add("restock", 2, [this, inDialog] {
            if (!inDialog()) return true;
            if (hands_.pressWhere(
                    [](const SceneButtons::Button& b) { return b.text == engine::tr("RESTOCK"); }))
                ++ctx_.figures.restocks;
            return true;
        });
        pause(0.5);
    }
    add("upgrade", 2, [this, dialog, inDialog] {
        if (!inDialog()) return true;
        TarnShop* shop = dialog->getShop();
        // Keeps some bucks back: at level 1 it takes at least 5, since the count must exceed 1 +
        // 3.
        if (shop->getShopLevel() < ShopInfoLayer::kTopLevel &&
            ctx_.world->getCashCount() > shop->getShopLevel() + 3 && ctx_.draw() % 3 == 0 &&
            hands_.pressMenu(dialog->getUpgradeMenu())) {
            ++ctx_.figures.upgrades;
            ctx_.note("upgrade floor " + std::to_string(shop->getDoorNumber() + 2));
        }
        return true;
    });
    pause(0.5);
    add("close the floor dialog", 3, [this, inDialog] {
        return !inDialog() || hands_.pressWhere([](const SceneButtons::Button& b) { return b.isClose(); });
    });
    add("the floor dialog goes", 3, [this, dialog] { return SceneButtons::topModal(ctx_.root()) != dialog; });
    plan_.next(std::move(work));
}
