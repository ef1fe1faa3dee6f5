/*
 * Gets the bot past alerts and dialogs that stand in its way. Both methods read the buttons under
 * the given node, choose one and press it through BotHands, returning whether there was one to
 * press. A node that still offers none 30 seconds after it came up makes the run fail. The count
 * of alerts answered lets other steps notice that an alert came between.
 */
#include "app/bot/BotModals.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/text/Translator.h"
#include "app/SceneButtons.h"
#include "app/bot/BotCamera.h"
#include "app/bot/BotContext.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotPlan.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine//nodes/LabelTTF.h"
#include "uikit/TarnAlertView.h"

bool BotModals::answerAlert(engine::Node* node) {
    // The cast is unchecked: the caller must have made sure that this is an alert.
    auto* alert = static_cast<TarnAlertView*>(node);
    const std::string message = alert->getMessageLabel() ? alert->getMessageLabel()->getString() : "";
    const std::vector<SceneButtons::Button> all = SceneButtons::under(alert);
    const SceneButtons::Button* ok = SceneButtons::find(all, alert->getActionMenu());
    const SceneButtons::Button* no = SceneButtons::find(all, alert->getCancelMenu());
    // Bucks are scarce: no spending them from an alert, nor going to get more.
    // (the button texts and the asking alerts are read in the language the game shows)
    const bool spends =
        message.find("BUCKS") != std::string::npos || message.find("Get more") != std::string::npos ||
        message == engine::tr("Not enough BUCKS. Get more BUCKS?") ||
        message == engine::tr("Not enough coins. Get more coins?") || (ok && ok->costsBucks());
    // An alert that would spend bucks still gets a yes if it is the expected find question, or if
    // it has no cancel button to press instead.
    const bool yes = findAsked_ || !spends || !no;
    // The expectation holds for one alert only.
    findAsked_ = false;
    ctx_.note(std::string(yes ? "YES/OK to '" : "NO to '") + message + "'");
    ++alertsAnswered_;
    if (!hands_.press(yes ? ok : no)) {
        if (ctx_.frame - ctx_.modalSince > 30 * BotContext::kFps)
            ctx_.fail("the alert '" + message + "' has no button that answers");
        return false;
    }
    return true;
}

bool BotModals::leaveDialog(engine::Node* dialog) {
    const std::vector<SceneButtons::Button> all = SceneButtons::under(dialog);
    // Returns a pointer into the list above, which must outlive it.
    const auto pick = [&](const std::function<bool(const SceneButtons::Button&)>& which) {
        for (const SceneButtons::Button& b : all)
            if (which(b)) return &b;
        return static_cast<const SceneButtons::Button*>(nullptr);
    };
    const SceneButtons::Button* b =
        pick([](const SceneButtons::Button& x) { return x.text == engine::tr("OK"); });
    // A gift counts only when it is left by its OK button.
    if (b && BotContext::className(dialog).find("Gift") != std::string::npos) ++ctx_.figures.gifts;
    if (!b) b = pick([](const SceneButtons::Button& x) { return x.isClose(); });
    if (!b) b = pick([](const SceneButtons::Button& x) { return x.text == engine::tr("NO"); });
    const std::string name = camera_.modalName(dialog);
    if (b) {
        ctx_.note("leave " + name + " by '" + (b->text.empty() ? "x" : b->text) + "'");
        hands_.press(b);
        // It must be gone soon.
        plan_.then("let " + name + " close", 5,
                   [this, dialog] { return SceneButtons::topModal(ctx_.root()) != dialog; });
        return true;
    }
    if (ctx_.frame - ctx_.modalSince > 30 * BotContext::kFps)
        ctx_.fail("the dialog " + name + " shows no way to close it");
    return false;
}
