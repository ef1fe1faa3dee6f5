#include "scene/DailyVisit.h"

#include <string>
#include <utility>

#include "model/GameDate.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/DialogFactory.h"
#include "scene/GameLayer.h"
#include "uikit/TarnAlertView.h"
#include "engine/text/Translator.h"

namespace {

// Away at least this long before the welcome back note is considered.
constexpr int64_t kWelcomeAfterSeconds = 10 * 60;

}  // namespace

DailyVisit::DailyVisit(GameLayer& layer, const TowerMetrics& metrics) : layer_(layer), m_(metrics) {}

DailyVisit::~DailyVisit() = default;

bool DailyVisit::handleDailyGift() {
    if (!config) return false;
    const int64_t today = TarnUtility::getTodayBeginTime();
    const int64_t last = config->getLastLaunchDate();
    if (last != 0) {
        const int64_t d = TarnUtility::daysBetween(last, today);
        // The same day, or a clock set back before the day last counted: no gift, the streak
        // stays and so does that day, so setting the clock forward again gives nothing twice.
        // Only a gift counted today whose payment never reached the saved world (the game ended
        // in between) is offered again.
        if (d <= 0) {
            TarnWorld* world = layer_.getWorld();
            if (d == 0 && world && world->owesDailyGift(last)) {
                giftDue_ = true;
                showDailyGiftIfFree();
            }
            return false;
        }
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

void DailyVisit::showDailyGiftIfFree() {
    if (!giftDue_ || !layer_.noDialogOpen()) return;
    giftDue_ = false;
    DialogFactory* dialogs = DialogFactory::get();
    if (engine::Node* dialog = dialogs ? dialogs->createDailyGiftLayer(layer_) : nullptr)
        layer_.addChild(dialog, 1);
}

void DailyVisit::handleDailyRent() {
    TarnWorld* world = layer_.getWorld();
    if (!world) return;
    for (const auto& shop : world->getShops()) {
        if (shop->isApartment() && shop->getStatus() == ShopStatusOpen && !shop->getResidents().empty())
            shop->setStatus(ShopStatusRentReady);
    }
}

// ---- welcome back --------------------------------------------------------------------------------

void DailyVisit::worldTicked() {
    // A day's gift counted while something else showed, then what finished while away.
    showDailyGiftIfFree();
    // The world has caught up with the time away: tell what finished, once nothing else shows.
    if (welcomeMarked_) settleWelcome();
    if (welcomeDue_) showWelcomeIfFree();
}

void DailyVisit::activationBegins() {
    const int64_t now = GameDate::now().seconds;
    const int64_t last = config ? config->getLastActiveTime() : 0;
    if (last > 0 && now - last >= kWelcomeAfterSeconds) markAway();
    stampActive();
}

void DailyVisit::stampActive() {
    if (config) config->setLastActiveTime(GameDate::now().seconds);
}

void DailyVisit::markAway() {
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

void DailyVisit::settleWelcome() {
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

void DailyVisit::showWelcomeIfFree() {
    if (!layer_.noDialogOpen()) return;
    welcomeDue_ = false;
    const std::string text = welcomeBackText(welcomeSold_, welcomeReady_, welcomeBuilt_, welcomeRent_);
    welcomeSold_ = welcomeReady_ = welcomeBuilt_ = welcomeRent_ = 0;
    if (text.empty()) return;
    if (TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, text, std::nullopt, engine::tr("OK"))) {
        alert->modifyFontSize((m_.s - 1) * 10 + 16);
        alert->showInView(&layer_);
    }
}

std::string DailyVisit::welcomeBackText(int32_t sold, int32_t ready, int32_t built, int32_t rent) {
    std::vector<std::string> parts;
    using engine::textf, engine::tr, engine::trn;
    if (sold > 0) parts.push_back(textf(trn("%1$d product sold", "%1$d products sold", sold), sold));
    if (ready > 0) parts.push_back(textf(trn("%1$d ready to sell", "%1$d ready to sell", ready), ready));
    if (built > 0) parts.push_back(textf(trn("%1$d floor finished", "%1$d floors finished", built), built));
    if (rent > 0)
        parts.push_back(textf(trn("rent due in %1$d apartment", "rent due in %1$d apartments", rent), rent));
    if (parts.empty()) return {};
    std::string list;
    for (size_t i = 0; i < parts.size(); ++i) {
        // TRANSLATORS: between the last two things that finished, and between the others.
        if (i > 0) list += i + 1 == parts.size() ? tr(" and ") : tr(", ");
        list += parts[i];
    }
    return textf(tr("Welcome back! %1$s."), list);
}
