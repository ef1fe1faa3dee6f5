/*
 * Tests the running world whenever the layer's tick counter has changed. The invariants and the
 * dialog counter come first, then, at a set interval, a save round trip. Each test answers with a
 * text, empty when the rule held, and a broken rule's text goes to the shared context, whose
 * failure string decides the result. The same pass notes when the tower got its third floor and
 * when that floor opened.
 */
#include "app/bot/BotRules.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/SceneButtons.h"
#include "app/bot/BotContext.h"
#include "model/SaveFile.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "model/WorldInvariants.h"
#include "scene/ElevatorRide.h"
#include "scene/GameLayer.h"
#include "scene/TowerApp.h"

bool BotRules::check() {
    // Compares for change only, so several ticks between two calls make one pass and add one to
    // the figures.
    if (ctx_.layer->getWorldTickCount() == lastTickCount_) return true;
    lastTickCount_ = ctx_.layer->getWorldTickCount();
    worldTicked();
    return ctx_.failure.empty();
}

void BotRules::worldTicked() {
    BotFigures& f = ctx_.figures;
    ++f.ticks;
    std::string why = brokenRule();
    // Runs only when the other rules held. An interval of 100 checks at ticks 100, 200 and so on;
    // 0 or less turns it off before the remainder is taken.
    if (why.empty() && ctx_.options.saveCheckTicks > 0 && f.ticks % ctx_.options.saveCheckTicks == 0)
        why = saveRoundTrip();
    if (!why.empty()) ctx_.fail(why);
    const auto& shops = ctx_.world->getShops();
    // A negative time means not reached yet, so each milestone is written once.
    if (f.thirdFloor < 0 && shops.size() >= 3) f.thirdFloor = ctx_.played();
    if (f.thirdFloorOpen < 0 && shops.size() >= 3 && shops[2]->getStatus() != ShopStatusUnderConstruction)
        f.thirdFloorOpen = ctx_.played();
}

std::string BotRules::brokenRule() const {
    std::string why = WorldInvariants::check(*ctx_.world);
    if (!why.empty()) return why;
    const unsigned count = ctx_.app->getDialogLayerCount();
    const ElevatorRide& ride = ctx_.layer->ride();
    // A ride and the shop moving mode count as showing, so the counter may be above zero during
    // them.
    const bool showing = SceneButtons::topModal(ctx_.root()) || ride.isRiding() || ride.isMovingShopMode();
    if (!showing && count != 0) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "the dialog counter is %u while no dialog shows", count);
        return buf;
    }
    return "";
}

// Encodes the world, decodes the text and encodes the result: both texts must agree line by line,
// but for the one load rule that changes a floor: a floor saved while its put-on-sale animation
// runs (status 6) loads with the animation ended (status 7).
std::string BotRules::saveRoundTrip() {
    ++ctx_.figures.saveChecks;
    const std::string first = SaveFile::serialize(*ctx_.world);
    engine::RefPtr<TarnWorld> loaded = SaveFile::parseWorld(first);
    if (!loaded) return "the save file of the world does not load back";
    const std::string second = SaveFile::serialize(*loaded);
    if (first == second) return "";
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        size_t from = 0;
        // The <= keeps the empty piece after a final newline: "a\n" gives "a" and "".
        while (from <= text.size()) {
            const size_t end = std::min(text.find('\n', from), text.size());
            out.push_back(text.substr(from, end - from));
            from = end + 1;
        }
        return out;
    };
    const std::vector<std::string> a = lines(first), b = lines(second);
    // Runs to the longer text; a missing line is read as empty.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string& x = i < a.size() ? a[i] : std::string();
        const std::string& y = i < b.size() ? b[i] : std::string();
        if (x == y) continue;
        const size_t k = x.find("\"status\": 6");
        // Accepts the line only if everything around the digit is unchanged; 11 is the length of
        // the status text searched for.
        if (k != std::string::npos && x.size() == y.size() && y.compare(0, k, x, 0, k) == 0 &&
            y.compare(k, std::string::npos, "\"status\": 7" + x.substr(k + 11)) == 0)
            continue;
        return "the save file loads back to another world: line " + std::to_string(i + 1) + " '" + x +
               "' comes back as '" + y + "'";
    }
    return "";
}
