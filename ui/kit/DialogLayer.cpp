/*
 * Ties a modal dialog's bookkeeping to its time in the scene: entering counts it as open and
 * registers it for touches, and leaving undoes both. Alerts on the game layer are dismissed on the
 * way out if the flag is still set.
 */
#include "ui/kit/DialogLayer.h"

#include <vector>

#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "ui/kit/KitHost.h"
#include "ui/kit/TarnAlertView.h"

DialogLayer::DialogLayer() {
    setCascadeColorEnabled(false);
}

DialogLayer::~DialogLayer() = default;

void DialogLayer::onEnter() {
    KitHost::increaseDialogs();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    // Set again on each entry, so a caller who wants the alerts to stay must clear it after the
    // dialog has entered.
    dismissAlertsOnExit_ = true;
    engine::Layer::onEnter();
}

void DialogLayer::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    if (dismissAlertsOnExit_) dismissAllTarnAlertViews();
    KitHost::decreaseDialogs();
    engine::Layer::onExit();
}

bool DialogLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void DialogLayer::setColor(engine::Color3B c) {
    engine::Layer::setColor(c);
}

void DialogLayer::dismissAllTarnAlertViews() {
    engine::Node* game = KitHost::currentGameLayer();
    if (!game || game->getChildrenCount() == 0) return;
    // The alerts are gathered and held first, because dismissing one may change the child list
    // being walked.
    std::vector<engine::RefPtr<TarnAlertView>> alerts;
    for (engine::Node* child : game->getChildren())
        if (auto* alert = dynamic_cast<TarnAlertView*>(child)) alerts.emplace_back(alert);
    for (auto& alert : alerts) alert->dismissAlert();
}

void DialogLayer::removeAndCleanupSelf() {
    // Keeps the dialog alive until this method returns, even if its parent held the last
    // reference.
    engine::RefPtr<DialogLayer> keep(this);
    setVisible(false);
    removeFromParentAndCleanup(true);
}

void DialogLayer::back2Game(engine::Ref*) {}
