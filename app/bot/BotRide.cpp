/*
 * Turns an elevator ride into plan steps, then steers the car with simulated touches or keys.
 * Planning picks the floor and queues a tap on the elevator icon, followed by a driving step that
 * is finished when it answers true. Between its calls the held direction and the touch point stay
 * in the object, so a press made in one frame can be lifted in a later one.
 */
#include "app/bot/BotRide.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/SceneButtons.h"
#include "app/bot/BotContext.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotPlan.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine//input/KeyDispatcher.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "scene/ElevatorRide.h"
#include "scene/GameLayer.h"
#include "uikit/TarnAlertView.h"

void BotRide::planRide() {
    // A newcomer must be in the world already: the pointer is read without a test.
    TarnPerson* rider = ctx_.world->getMyNewComer();
    vip_ = rider->getVipType() != VIPTypeNone;
    target_ = rider->getTargetDoorNumber();
    const auto& shops = ctx_.world->getShops();
    if (vip_) {
        // A VIP finishes a floor's work: take it to a shop with something running.
        std::vector<int32_t> busy;
        for (size_t i = 0; i < shops.size(); ++i)
            if (!shops[i]->isApartment() && shops[i]->getStatus() != ShopStatusUnderConstruction)
                busy.push_back(static_cast<int32_t>(i));
        // With no busy shop, any floor index is drawn; the max keeps the remainder from dividing
        // by zero in an empty tower.
        target_ = busy.empty() ? static_cast<int32_t>(ctx_.draw() % std::max<size_t>(shops.size(), 1))
                               : busy[ctx_.draw() % busy.size()];
    }
    byKey_ = ++count_ % 3 == 0;  // every third ride on the arrow keys
    // The target is an index into the shops, and the note adds 2: index 0 reads as floor 2.
    ctx_.note("ride to floor " + std::to_string(target_ + 2) + (vip_ ? " (VIP)" : ""));
    engine::Node* icon = ctx_.layer->getElevatorReminderIcon();
    plan_.then("tap the elevator icon", 3,
               [this, icon] { return hands_.pressMenu(icon) && ctx_.layer->ride().isRiding(); });
    planDrive();
}

// Reuses the stored target, VIP flag and choice of keys or buttons; it sets none of them.
void BotRide::planDrive() {
    plan_.then("drive the car", 120, [this] { return drive(); });
}

// Does nothing when nothing is held. The release goes the way the press went, so byKey_ and
// heldAt_ must not change during a hold.
void BotRide::letGo() {
    if (hold_ == Hold::None) return;
    if (byKey_) {
        hands_.keyUp(hold_ == Hold::Up ? engine::Key::Up : engine::Key::Down);
    } else {
        hands_.touchUp(heldAt_);
    }
    hold_ = Hold::None;
}

bool BotRide::drive() {
    ElevatorRide& ride = ctx_.layer->ride();
    TarnTransport* car = ctx_.world->getTransport();
    BotFigures& f = ctx_.figures;
    if (!ride.isRiding()) {
        letGo();
        ++f.deliveries;
        if (f.firstDelivery < 0) f.firstDelivery = ctx_.played();
        if (vip_) ++f.vips;
        return true;
    }
    const int32_t at = ride.getLastFloorShown();
    if (ride.isVipAlertOpen()) {
        letGo();
        // The question must have been open for kReadFrames frames before it is answered.
        if (ctx_.frame - ctx_.modalSince < BotContext::kReadFrames || !ctx_.modal) return false;
        auto* alert = dynamic_cast<TarnAlertView*>(ctx_.modal);
        if (!alert) return false;
        const std::vector<SceneButtons::Button> all = SceneButtons::under(alert);
        hands_.press(
            SceneButtons::find(all, at == target_ ? alert->getActionMenu() : alert->getCancelMenu()));
        return false;
    }
    if (hold_ != Hold::None) {
        // Let go inside the wanted floor; the car docks onto it.
        const bool there = at == target_ || (hold_ == Hold::Up && at > target_) ||
                           (hold_ == Hold::Down && at < target_ && at >= 0);
        if (there) letGo();
        return false;
    }
    // A new press waits for a full stop, so an overshoot is corrected from standstill.
    if (car->getStatus() != TPStatusStopped || car->getCurrentSpeed() != 0) return false;
    if (at == target_) return false;  // settling; the delivery follows
    const float carY = ctx_.layer->getCarNode() ? ctx_.layer->getCarNode()->getPositionY() : 0;
    const bool up = carY < ctx_.layer->metrics().floorY(target_);
    hold_ = up ? Hold::Up : Hold::Down;
    if (byKey_) {
        hands_.keyDown(up ? engine::Key::Up : engine::Key::Down);
        return false;
    }
    const std::vector<SceneButtons::Button> all = hands_.buttons();
    const SceneButtons::Button* b =
        SceneButtons::find(all, up ? ctx_.layer->getUpButton() : ctx_.layer->getDownButton());
    if (!b) {
        // No button was found and nothing was pressed, so the hold is cleared and the next call
        // tries again.
        hold_ = Hold::None;
        return false;
    }
    heldAt_ = b->centre;
    hands_.touchDown(heldAt_);
    return false;
}
