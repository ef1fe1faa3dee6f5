/*
 * Runs two modes on one pair of drive buttons: driving the newcomer through the shaft, and moving
 * a floor up or down the tower. During a ride, presses and releases go to the world;
 * updateTransport turns the car's status into speed and height and, once the car has settled,
 * hands the floor to elevatorStoppedAtIndex, which ends the ride or asks the passenger. Each mode
 * holds one dialog count while it lasts, and neither starts while the other is on. buildControls
 * must run before either mode, as both use its nodes unchecked.
 */
#include "scene/ElevatorRide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Translator.h"
#include "model/ShopObserver.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"
#include "scene/IconBar.h"
#include "scene/ShopView.h"
#include "scene/TowerFlows.h"
#include "uikit/BrixButton.h"
#include "uikit/KitHost.h"
#include "uikit/MenuItemScaleSprite.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnSpriteHolder.h"

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

// The texts are only marked for translation here; startTaxi translates the chosen one when it
// fills the bubble, so it follows the language in use then.
const char* vipPromise(int32_t vipType) {
    switch (vipType) {
        case VIPTypeBuyAll:
            return engine::N_("VIP: I'll buy all the available goods in the shop visited.");
        case VIPTypeFinishRestocking:
            return engine::N_("VIP: I'll instantly finish all the restocking goods in the shop visited.");
        case VIPTypeFinishConstruction:
            return engine::N_("VIP: I'll finish the shop under construction immediately.");
        default:
            return "";
    }
}

// Highest edge of what is drawn of a node, in its own coordinates.
float drawnTop(const engine::Node* node) {
    // Starting from 0 means a node with no visible children, or with all of them below its origin,
    // reports its own origin. Only direct children are measured.
    float top = 0;
    for (const engine::Node* child : node->getChildren())
        if (child->isVisible()) top = std::max(top, child->getBoundingBox().getMaxY());
    return top;
}

}  // namespace

ElevatorRide::ElevatorRide(GameLayer& layer, const TowerMetrics& metrics) : layer_(layer), m_(metrics) {
    engine::KeyDispatcher::instance().addListener(this);
}

ElevatorRide::~ElevatorRide() {
    // Pairs with the constructor's addListener, so the dispatcher does not go on calling a
    // destroyed listener.
    engine::KeyDispatcher::instance().removeListener(this);
}

void ElevatorRide::buildControls() {
    const float s = m_.s;
    const float W = layer_.getWindowSize().width;

    reminderIcon_ = layer_.iconBar().makeIcon(
        "elevator_reminder.png", engine::MenuCallback(this, &ElevatorRide::startTaxi), engine::N_("Ride"));

    arrow_ = picture("arrow_back.png");
    arrow_->setPosition(W / 2 + s, 35 * s + m_.baseHeight);
    arrow_->setVisible(false);
    layer_.addChild(arrow_, 2);
    upButton_ = BrixButton::buttonWithImageTrackSelected(
        picture("elevator_up.png"), {W / 2 - 35, 75},
        nullptr,  // held, not tapped: the press and the release do the work
        engine::MenuCallback(this, &ElevatorRide::driveTaxiForwardPressed),
        engine::MenuCallback(this, &ElevatorRide::driveTaxiForwardReleased));
    upButton_->setVisible(false);
    layer_.addChild(upButton_, 2);
    downButton_ = BrixButton::buttonWithImageTrackSelected(
        picture("elevator_down.png"), {W / 2 + 35, 75}, nullptr,
        engine::MenuCallback(this, &ElevatorRide::driveTaxiBackPressed),
        engine::MenuCallback(this, &ElevatorRide::driveTaxiBackReleased));
    downButton_->setVisible(false);
    layer_.addChild(downButton_, 2);
    closeButton_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
        picture("RedX.png"), {W / 2 + 68, 110}, engine::MenuCallback(this, &ElevatorRide::closeTaxiClicked));
    closeButton_->setVisible(false);
    layer_.addChild(closeButton_, 2);
    doorDisplay_ = engine::LabelAtlas::create("00.0", "taxiDoorNumber.png", 43, 63, '0');
    doorDisplay_->setAnchorPoint({0.5f, 0.5f});
    doorDisplay_->setPosition(0.39f * W, 1.38f * m_.shopHeight + m_.baseHeight);
    doorDisplay_->setVisible(false);
    // A dark plate behind the digits keeps them readable over the shaft and its door numbers.
    doorBacking_ = engine::LayerColor::create({24, 28, 48, 215}, 0, 0);
    doorBacking_->setVisible(false);
    // As a child of the digits the plate moves and scales with them; depth -1 puts it behind.
    doorDisplay_->addChild(doorBacking_, -1);
    layer_.addChild(doorDisplay_, 2);
    vipBubble_ = picture("dialogbubble_vert.png");
    // The bubble is wider than the room right of x 191: move it in just enough to stay whole.
    const float bubbleHalf = vipBubble_->getContentSize().width / 2;
    // For a window 320 wide and a bubble 280 wide this gives 320 - 140 - 2 = 178 instead of 191.
    vipBubble_->setPosition(std::min(191.0f, W - bubbleHalf - 2), 150);
    auto* vipText = engine::LabelTTF::create("", kFont, 16, {248, 54}, engine::TextHAlignment::Center,
                                             engine::TextVAlignment::Center);
    vipText->setColor(TarnAlertView::kMessageColor);  // white was unreadable on the white bubble
    vipText->setPosition(vipBubble_->getContentSize().width / 2, vipBubble_->getContentSize().height / 2);
    vipBubble_->addChild(vipText);
    vipText_ = vipText;
    vipBubble_->setVisible(false);
    layer_.addChild(vipBubble_, 2);
    // Replaces the starting heights given above with ones that count the resting ground, the safe
    // area and the current mode.
    layoutControls();
}

void ElevatorRide::layoutControls() {
    // The controls are created together, so a missing up button means there is nothing to lay out
    // yet.
    if (!upButton_) return;
    const float s = m_.s;
    const float W = layer_.getWindowSize().width;
    const float b = layer_.safeArea().bottom;
    const float y = buttonsCentreY();
    arrow_->setPosition(W / 2 + s, y);
    upButton_->setPosition(W / 2 - 35, y);
    downButton_->setPosition(W / 2 + 35, y);
    closeButton_->setPosition(W / 2 + 68, 110 + b);
}

float ElevatorRide::buttonsCentreY() const {
    const float low = 35 * m_.s + layer_.groundAtRest();
    // Follows movingShopMode_, so layoutControls has to be called again after that flag changes;
    // both modes do so when they start.
    if (movingShopMode_) return low;
    // During a ride the tower rests on its lobby, whose queue carries the floor tags of the
    // people waiting. The buttons stand above the lobby instead, clear of the tags, the lobby's
    // sign and of any newcomer walking in; once the view follows the car they stand beside it.
    const float lobbyTop = layer_.groundAtRest() + m_.shopHeight;
    // If the lobby's top is at 100, the scaled gap is 4 and the reach 30, the centre comes to 134,
    // which leaves the gap free even under a button grown by a press.
    return std::max(low, lobbyTop + kControlGap * m_.s + buttonReach());
}

float ElevatorRide::buttonReach() const {
    // The size is taken from the button's first child; 28 scaled units stand in for half its
    // height when there is none.
    const engine::Node* item = upButton_->getChildren().empty() ? nullptr : upButton_->getChildren().front();
    const float half = item ? item->getContentSize().height / 2 : 28 * m_.s;
    return half * MenuItemScaleSprite::kPressedFactor;  // a held button grows
}

float ElevatorRide::vipBubbleY() const {
    // While the view follows the car, the floors rest where a car docked at the first floor puts
    // them: the car's floor right above the lobby's place, its name sign at its top. The bubble
    // stands in the room above that, between two name signs, and so hides no floor's name
    // wherever the car stops. That is also above the ride buttons.
    const float half = vipBubble_->getContentSize().height / 2;
    const float overButtons = buttonsCentreY() + buttonReach() + kControlGap * m_.s + half;
    const float firstFloorTop = layer_.groundAtRest() + 2 * m_.shopHeight;
    return std::max(firstFloorTop + kControlGap * m_.s + half, overButtons);
}

void ElevatorRide::placeDoorDisplay() {
    engine::Node* node = carNode();
    // A hidden display is not moved, so it has to be made visible before it is placed.
    if (!node || !node->getParent() || !doorDisplay_->isVisible()) return;
    // In the shaft just over the car and its tag: the floors' name signs never pass there, the
    // number goes wherever the car goes, and where the car rests it sits in the free stretch
    // of the shaft below the next floor's door number.
    const float h = doorDisplay_->getContentSize().height * doorDisplay_->getScaleY();
    const engine::Vec2 top{node->getPositionX(), node->getPositionY() + drawnTop(node)};
    // The car's parent and this layer have different coordinate spaces, so the point goes through
    // world space. drawnTop is added unscaled, which fits a car node whose scale is 1.
    const engine::Vec2 at = layer_.convertToNodeSpace(node->getParent()->convertToWorldSpace(top));
    doorDisplay_->setPosition(at.x, at.y + kControlGap * m_.s + h / 2);
}

void ElevatorRide::showTaxiNotification() {
    layer_.iconBar().show(reminderIcon_);
    layer_.playEffect("taxi_arrive.wav");
}

// Asked of the world on each use and not stored, so callers must expect null as soon as there is
// no newcomer.
TarnPerson* ElevatorRide::passenger() const {
    TarnWorld* world = layer_.getWorld();
    return world ? world->getMyNewComer() : nullptr;
}

engine::Node* ElevatorRide::carNode() const {
    return layer_.getCarNode();
}

void ElevatorRide::showDriveButtons(bool on) {
    upButton_->setVisible(on);
    downButton_->setVisible(on);
    arrow_->setVisible(on);
}

void ElevatorRide::releaseDialogCount() {
    // The flag ties each decrease to one increase this ride made, so calling this again changes
    // nothing.
    if (!holdsDialog_) return;
    holdsDialog_ = false;
    KitHost::decreaseDialogs();
}

void ElevatorRide::startTaxi(engine::Ref*) {
    TarnWorld* world = layer_.getWorld();
    TarnPerson* rider = passenger();
    TarnTransport* car = world ? world->getTransport() : nullptr;
    if (!rider || !car || riding_ || movingShopMode_) return;
    // Only the loaded car waiting at the lobby: a passenger still getting off after a delivery
    // has no ride left to drive.
    if (car->getStatus() != TPStatusStopped) return;
    if (layer_.flows().isFindingPerson()) return;
    // The increase has happened even when another holder is found, so it is given back before
    // leaving. Nothing else has been changed by then, and the tap has no effect.
    if (KitHost::increaseDialogs() != 0) {
        KitHost::decreaseDialogs();
        return;
    }
    holdsDialog_ = true;
    riding_ = true;
    layoutControls();

    showDriveButtons(true);
    closeButton_->setVisible(false);
    doorDisplay_->setVisible(true);
    // The display is already visible at this point, as showFloorNumber finishes by placing it.
    // Index -1 stands for the lobby and leaves the number blank.
    showFloorNumber(-1);
    vipAlertOpen_ = false;
    // Matches the lobby, so that reaching floor index 0 counts as a change and shows its number.
    lastFloorShown_ = -1;
    // Forgets a key held since before the ride; otherwise keyPressed would swallow new presses
    // until that key was released.
    heldKey_ = engine::Key::Other;

    layer_.iconBar().hide(reminderIcon_);

    if (rider->getVipType() != VIPTypeNone) {
        vipBubble_->setPosition(vipBubble_->getPositionX(), vipBubbleY());
        if (vipText_) vipText_->setString(engine::tr(vipPromise(rider->getVipType())));
        vipBubble_->setVisible(true);
    } else {
        vipBubble_->setVisible(false);
    }
    layer_.scrollWorld2Offset({0, 0}, true);
}

void ElevatorRide::driveTaxiForwardPressed(engine::Ref*) {
    TarnWorld* world = layer_.getWorld();
    if (!world || vipAlertOpen_) return;
    if (movingShopMode_) {
        // When moving a floor each press asks for one move, 1 for up and 2 for down, and holding
        // the button adds nothing. The click sounds only if the world reports that the floor
        // moved.
        if (movingShop_ && world->moveShopdirection(movingShop_, 1)) layer_.playEffect("menu_click.wav");
        return;
    }
    if (riding_) world->startTransportRunningFwd();
}

void ElevatorRide::driveTaxiForwardReleased(engine::Ref*) {
    TarnWorld* world = layer_.getWorld();
    // A release matters only to a ride, where it ends the push begun by the press; a floor move
    // was completed by the press itself.
    if (!world || vipAlertOpen_ || movingShopMode_ || !riding_) return;
    world->stopTransportRunningFwd();
}

void ElevatorRide::driveTaxiBackPressed(engine::Ref*) {
    TarnWorld* world = layer_.getWorld();
    if (!world || vipAlertOpen_) return;
    if (movingShopMode_) {
        if (movingShop_ && world->moveShopdirection(movingShop_, 2)) layer_.playEffect("menu_click.wav");
        return;
    }
    if (riding_) world->startTransportRunningBack();
}

void ElevatorRide::driveTaxiBackReleased(engine::Ref*) {
    TarnWorld* world = layer_.getWorld();
    if (!world || vipAlertOpen_ || movingShopMode_ || !riding_) return;
    world->stopTransportRunningBack();
}

void ElevatorRide::startMovingShop(TarnShop* shop) {
    if (!shop || riding_ || movingShopMode_) return;
    // Set ahead of the dialog check, so the path that gives up has to clear it again.
    movingShopMode_ = true;
    if (KitHost::increaseDialogs() != 0) {
        KitHost::decreaseDialogs();
        movingShopMode_ = false;
        return;
    }
    holdsDialog_ = true;
    movingShop_ = shop;
    layoutControls();
    showDriveButtons(true);
    closeButton_->setVisible(true);
    heldKey_ = engine::Key::Other;
    TarnWorld* world = layer_.getWorld();
    // The empty alternative makes this expression a temporary vector, which the const reference
    // keeps alive to the end of the function.
    const auto& shops = world ? world->getShops() : std::vector<engine::RefPtr<TarnShop>>{};
    const auto it =
        std::find_if(shops.begin(), shops.end(), [shop](const auto& s) { return s.get() == shop; });
    if (it != shops.end()) {
        // The floor at index 3 scrolls the view to three floor heights plus the base height. A
        // floor that is not in the list leaves the view where it is, with the mode still on.
        const float index = static_cast<float>(it - shops.begin());
        layer_.scrollWorld2Offset({0, m_.shopHeight * index + m_.baseHeight}, true);
    }
}

void ElevatorRide::closeTaxiClicked(engine::Ref*) {
    layer_.playEffect("menu_click.wav");
    // A ride cannot be closed this way: it ends by delivering the passenger, and startTaxi hides
    // this button.
    if (!movingShopMode_) return;
    movingShopMode_ = false;
    movingShop_ = nullptr;
    showDriveButtons(false);
    closeButton_->setVisible(false);
    // Comes after the mode flag is cleared, because the layout reads it.
    layoutControls();
    releaseDialogCount();
}

void ElevatorRide::setDestinationLight(bool on) {
    TarnPerson* rider = passenger();
    // A negative door means the passenger has no set destination, so there is no floor to light.
    if (!rider || rider->getTargetDoorNumber() < 0) return;
    // Through the floors' observer, which remembers it for a floor that has no view now.
    TarnWorld* world = layer_.getWorld();
    // The door number is also checked against the floor count, because it is used directly as an
    // index into the floors.
    const int32_t door = rider->getTargetDoorNumber();
    if (world && door < static_cast<int32_t>(world->getShops().size()))
        world->getShopObserver().turnElevLight(*world->getShops()[static_cast<size_t>(door)], on);
}

void ElevatorRide::showFloorNumber(int32_t index) {
    char text[16] = "";
    // The lobby counts as floor 1, so index 0 is written as 2 and index 4 as 6.
    if (index >= 0) std::snprintf(text, sizeof text, "%d", index + 2);
    doorDisplay_->setString(text);
    // As wide as the shaft allows, and no taller than a floor's door.
    const engine::Size size = doorDisplay_->getContentSize();
    // The narrower of two scales wins: the fixed largest one, or the one that fits the text into
    // the shaft. Empty text has no width and takes 1, which avoids dividing by zero.
    const float scale =
        size.width > 0 ? std::min(kDoorDisplayScale, kDoorDisplayWidth * m_.s / size.width) : 1;
    doorDisplay_->setScale(scale);
    // The plate is scaled along with the digits, so its margin is divided by that scale: with s 1
    // and a scale of 0.5 a pad of 6 is drawn as 3.
    const float pad = 3 * m_.s / scale;
    doorBacking_->setContentSize({size.width + 2 * pad, size.height + 2 * pad});
    doorBacking_->setPosition(-pad, -pad);
    doorBacking_->setVisible(index >= 0);
    placeDoorDisplay();
}

// Returns the floor index where the car would settle if the push ended now, -1 for the lobby, or
// -2 when there is nothing to predict. It changes neither the car nor its node.
int32_t ElevatorRide::predictedDockIndex() const {
    TarnWorld* world = layer_.getWorld();
    TarnTransport* car = world ? world->getTransport() : nullptr;
    const engine::Node* node = carNode();
    if (!car || !node || !riding_) return -2;
    const float lobbyY = m_.baseHeight;
    const int32_t status = car->getStatus();
    float y = node->getPositionY();
    if (status == TPStatusDocking) {
        // A docking car has its goal fixed already, so no braking needs to be played through.
        y = dockTargetY_;
    } else if (status == TPStatusRunningUp || status == TPStatusRunningDown ||
               (status == TPStatusStopped && car->getCurrentSpeed() != 0)) {
        // Braking frame by frame, as updateTransport does at 60 frames a second.
        const float A = car->getGradeAcc(), dt = 1.0f / 60;
        // Has to stay the same limit as in updateTransport, or the marker would promise a place
        // the car cannot reach. The max keeps the clamp's upper bound from falling below its lower
        // one.
        const float top = std::max(lobbyY, layer_.getWorldContentHeight() + lobbyY - 3 * m_.shopHeight);
        float v = car->getCurrentSpeed();
        // The cap of 6000 frames, 100 s of braking, ends the loop even if the acceleration is 0
        // and the speed never falls.
        for (int i = 0; i < 6000 && v != 0; ++i) {
            // From speed 60 with acceleration 60 each frame takes off 1, so the car stops after 60
            // frames, about 29.5 further on.
            v = v > 0 ? std::max(v - A * dt, 0.0f) : std::min(v + A * dt, 0.0f);
            y = std::clamp(y + v * dt, lobbyY, top);
        }
    } else {
        return -2;
    }
    return layer_.shopIndexFromLocation({128 * m_.s, y});
}

void ElevatorRide::updateDockMarker() {
    engine::Node* node = carNode();
    if (!node || !node->getParent()) return;
    // Built on first use, because it hangs beside the car in the car's parent, which must exist by
    // then. One depth above the car keeps it visible over the picture.
    if (!dockMarker_) {
        // A pale frame the size of the car with the floor's number, where the car will stand.
        const float w = 46 * m_.s, h = 78 * m_.s;
        auto* marker = engine::LayerColor::create({255, 226, 90, 90}, w, h);
        auto* label = engine::LabelTTF::create("", kFont, 22);
        label->setColor({120, 70, 0});
        label->setPosition(w / 2, h / 2);
        marker->addChild(label);
        marker->setVisible(false);
        node->getParent()->addChild(marker, node->getLocalZOrder() + 1);
        dockMarker_ = marker;
        dockMarkerLabel_ = label;
    }
    const int32_t i = predictedDockIndex();
    if (i == -2) {
        dockMarker_->setVisible(false);
        return;
    }
    // Index -1 gives the base height, which is the lobby; index 0 lies one floor height above it.
    const float y = m_.shopHeight * static_cast<float>(i + 1) + m_.baseHeight;
    // The marker is placed by its left edge, so half its width is taken off to centre it on the
    // car.
    dockMarker_->setPosition(node->getPositionX() - dockMarker_->getContentSize().width / 2, y + 2 * m_.s);
    char text[16];
    std::snprintf(text, sizeof text, "%d", i + 2);
    dockMarkerLabel_->setString(i >= 0 ? text : "1");
    dockMarker_->setVisible(true);
}

void ElevatorRide::updateTransport(float dt) {
    // Runs ahead of the early returns below, so the marker is also hidden once the car waits,
    // unloads or returns.
    updateDockMarker();
    TarnWorld* world = layer_.getWorld();
    TarnTransport* car = world ? world->getTransport() : nullptr;
    engine::Node* node = carNode();
    if (!car || !node) return;

    // Speed is positive upwards. The switch works out the new speed for the status, and the code
    // after it moves the car; cases that return leave the car where it stands.
    float v = car->getCurrentSpeed();
    const float y = node->getPositionY();
    const float V = car->getGradeSpeed(), R = car->getGradeReturnSpeed(), A = car->getGradeAcc();
    const float lobbyY = m_.baseHeight;
    int32_t status = car->getStatus();

    switch (status) {
        case TPStatusRunningUp:
            // Speeds up to the limit without passing it: at 95 with V 100, A 600 and a frame of
            // 1/60 s, the sum of 105 is cut to 100.
            if (v < V) v = std::min(v + A * dt, V);
            break;
        case TPStatusRunningDown:
            if (v > -V) v = std::max(v - A * dt, -V);
            break;
        case TPStatusReturning:
            // The empty car gathers speed downwards a fifth faster and has its own limit. It never
            // brakes; the clamp below stops it at the lobby.
            if (v > -R) v = std::max(v - 1.2f * A * dt, -R);
            break;
        case TPStatusStopped: {
            // Stopped covers both a car at rest and one still coasting after a release; speed 0
            // tells them apart.
            if (v == 0) return;
            v = v > 0 ? std::max(v - A * dt, 0.0f) : std::min(v + A * dt, 0.0f);
            if (v != 0) break;
            // Coasted to a stop between floors: settle on the floor beneath.
            const int32_t i = layer_.shopIndexFromLocation({128 * m_.s, y});
            // Floor i has its base at i + 1 floor heights above the lobby, so index 2 gives three
            // heights and -1 the lobby itself.
            dockTargetY_ = m_.shopHeight * static_cast<float>(i + 1) + lobbyY;
            // Already level with the floor: it counts as an arrival at once. This also keeps the
            // distance divided by below from being 0.
            if (dockTargetY_ == y) {
                car->setCurrentSpeed(0);
                elevatorStoppedAtIndex(i);
                return;
            }
            // Docking always runs downwards, at the fixed starting speed or at the car's own top
            // speed if that is lower.
            const float w = V > kDockStartSpeed ? -kDockStartSpeed : -V;
            v = w;
            // Constant braking that uses up speed w over distance d is w * w / (2 * d): 40 over a
            // distance of 20 gives 1600 / 40 = 40.
            dockDeceleration_ = w * w / (2 * std::fabs(y - dockTargetY_));
            // The local copy changes along with the car's status, because the arrival check below
            // reads the local one.
            status = TPStatusDocking;
            car->setStatus(status);
            break;
        }
        case TPStatusDocking:
            v += dockDeceleration_ * dt;
            // Frame steps could bring the speed to 0 just short of the floor; a least downward
            // speed makes sure the car gets there.
            if (v > -kDockMinSpeed) v = -kDockMinSpeed;
            break;
        case TPStatusUnloading:
            // The car stands still while this clock, set to 0 by endTaxi, runs past the unloading
            // time; then it starts back empty.
            car->setWaitClock(car->getWaitClock() + dt);
            if (car->getWaitClock() > kUnloadSeconds) {
                car->setStatus(TPStatusReturning);
                car->switch2Direction(-2);
            }
            return;
        default:
            return;
    }

    const float top = layer_.getWorldContentHeight() + lobbyY - 3 * m_.shopHeight;
    // A tower too low for the top limit would give clamp an upper bound below the lobby, which it
    // does not allow, so the larger of the two is used.
    float y2 = std::clamp(y + v * dt, lobbyY, std::max(lobbyY, top));
    bool arrived = false;
    if (status == TPStatusDocking && y2 <= dockTargetY_) {
        status = TPStatusStopped;
        // A step past the goal is set back exactly onto it, which the equality test on arrival
        // below relies on.
        y2 = dockTargetY_;
        v = 0;
        arrived = true;
        car->setStatus(status);
    }
    // Stored ahead of the arrival handling, so whatever that starts finds the car at speed 0.
    car->setCurrentSpeed(v);

    if (y2 != y) {
        node->setPositionY(y2);
        placeDoorDisplay();
        // On its way back the car is empty, so it changes no floor number or light and the view
        // does not follow it.
        if (status != TPStatusReturning) {
            const int32_t i = layer_.shopIndexFromLocation({128 * m_.s, y2});
            TarnPerson* rider = passenger();
            // Acts on a change of floor only, so the sound plays once on reaching the destination
            // and not on every frame spent there.
            if (i != -1 && i != lastFloorShown_) {
                lastFloorShown_ = i;
                showFloorNumber(i);
                if (rider && i == rider->getTargetDoorNumber()) {
                    setDestinationLight(true);
                    layer_.playEffect("taxi_arrive.wav");
                } else {
                    setDestinationLight(false);
                }
            } else if (i == -1 && lastFloorShown_ != -1 && y2 < lobbyY + m_.shopHeight) {
                // Index -1 is taken for the lobby only below the first floor's base; anywhere else
                // the last number stays.
                lastFloorShown_ = -1;
                showFloorNumber(-1);
                setDestinationLight(false);
            }
            if (arrived && y2 == dockTargetY_) elevatorStoppedAtIndex(i);
            // The view follows the car.
            const float f = y2 - m_.shopHeight - lobbyY;
            // A car level with floor index 2 gives an offset of two floor heights, which shows its
            // floor one height above the view's lower edge. Offsets beyond the content are skipped
            // and the view stays put.
            if (f >= 0 && f <= layer_.getWorldContentHeight() + lobbyY - layer_.visibleHeight())
                layer_.setContentOffset({0, f}, false);
        }
    }
    // The clamp yields exactly lobbyY at the bottom, so equality is enough. The status is read
    // from the car again, as an arrival above may have changed it.
    if (y2 == lobbyY && car->getStatus() == TPStatusReturning) {
        car->setStatus(TPStatusIdle);
        car->setCurrentSpeed(0);
    }
}

void ElevatorRide::elevatorStoppedAtIndex(int32_t index) {
    TarnPerson* rider = passenger();
    // Settling at the lobby delivers nobody, and the ride goes on.
    if (index == -1 || !rider || !riding_) return;
    if (index == rider->getTargetDoorNumber()) {
        endTaxi(index);
        return;
    }
    // A passenger with a set destination just stays aboard at a wrong floor. One without is asked
    // whether to get off here, unless the question is already open.
    if (rider->getTargetDoorNumber() >= 0 || vipAlertOpen_) return;
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, engine::tr(kVipQuestion),
                                                 engine::tr("NO"), engine::tr("YES"));
    if (!alert) return;
    alert->setDelegate(this);
    if (alert->getBackground()) alert->shiftYPos2(alert->getBackground()->getPositionY() + 56);
    alert->showInView(&layer_);
    // Blocks the drive buttons until an answer arrives, so the car stays at the floor in question.
    vipAlertOpen_ = true;
}

void ElevatorRide::tarnAlertViewClickedButtonAtIndex(TarnAlertView*, int index) {
    // Cleared for every answer, so that after a no the buttons drive again.
    vipAlertOpen_ = false;
    if (index != 1) return;
    TarnPerson* rider = passenger();
    const engine::Node* car = carNode();
    if (!rider || !car) return;
    // The floor is worked out again from the car's height, as the question does not carry it.
    const int32_t i = layer_.shopIndexFromLocation({128 * m_.s, car->getPositionY()});
    if (i == -1) return;
    // Set before the ride ends, so that endTaxi finds the light of this floor through the
    // passenger.
    rider->setTargetDoorNumber(i);
    endTaxi(i);
}

void ElevatorRide::endTaxi(int32_t index) {
    TarnWorld* world = layer_.getWorld();
    // A second call for the same ride stops here, so the passenger is counted once.
    if (!world || !riding_) return;
    showDriveButtons(false);
    vipBubble_->setVisible(false);
    doorDisplay_->setVisible(false);
    if (dockMarker_) dockMarker_->setVisible(false);
    // Goes before the unloading, because the light is found through the passenger's target door.
    setDestinationLight(false);
    // The later release of a key still held then matches nothing and does not reach the car.
    heldKey_ = engine::Key::Other;

    const auto& shops = world->getShops();
    if (index >= 0 && index < static_cast<int32_t>(shops.size()))
        world->unloadNewComerAtShop(shops[index].get());
    if (TarnTransport* car = world->getTransport()) {
        // From here updateTransport takes over: it waits out the unloading, sends the car down and
        // sets it idle at the lobby.
        car->setStatus(TPStatusUnloading);
        car->setWaitClock(0);
    }
    riding_ = false;
    releaseDialogCount();

    auto& settings = engine::SettingsStore::shared();
    settings.setIntegerForKey("totalVisitorTransported",
                              settings.getIntegerForKey("totalVisitorTransported") + 1);
    settings.flush();
}

bool ElevatorRide::keyPressed(engine::Key key) {
    // Returning false leaves the key to others; outside a ride or a floor move the arrows are not
    // taken.
    if (!riding_ && !movingShopMode_) return false;
    const bool up = key == engine::Key::Up || key == engine::Key::W;
    const bool down = key == engine::Key::Down || key == engine::Key::S;
    if (!up && !down) return false;
    if (heldKey_ != engine::Key::Other) return true;  // one button at a time, as with a finger
    heldKey_ = key;
    if (up)
        driveTaxiForwardPressed(nullptr);
    else
        driveTaxiBackPressed(nullptr);
    return true;
}

bool ElevatorRide::keyReleased(engine::Key key) {
    // With Up held, a press of W is swallowed and its release is ignored here, so the car runs on
    // until Up itself is let go.
    if (key == engine::Key::Other || key != heldKey_) return false;
    heldKey_ = engine::Key::Other;
    if (key == engine::Key::Up || key == engine::Key::W)
        driveTaxiForwardReleased(nullptr);
    else
        driveTaxiBackReleased(nullptr);
    return true;
}

void ElevatorRide::worldTicked(double playTime) {
    // Measured in the layer's play time, the same clock startTestDriving reads, and checked once
    // for each call from the world's tick.
    if (testDriving_ && playTime - testDriveStart_ >= kTestDriveSeconds) endTestDriving();
}

void ElevatorRide::startTestDriving(int32_t grade) {
    TarnWorld* world = layer_.getWorld();
    TarnTransport* car = world ? world->getTransport() : nullptr;
    if (!car) return;
    testDriving_ = true;
    // Starting another test drive while one runs sets the clock anew and gives the new grade its
    // full time.
    testDriveStart_ = layer_.getPlayTime();
    car->setSpeedGrade(grade);
    car->setDisplayGrade(grade);
    car->switch2Grade();
}

void ElevatorRide::endTestDriving() {
    // Cleared before the car is looked up, so a missing car does not bring this back on every
    // tick.
    testDriving_ = false;
    TarnWorld* world = layer_.getWorld();
    TarnTransport* car = world ? world->getTransport() : nullptr;
    if (!car) return;
    // The grades come from the world and not from a copy taken at the start, so one gained during
    // the test drive is kept.
    car->setSpeedGrade(world->getBestCarGrade());
    car->setDisplayGrade(world->getCarDisplayGrade());
    car->switch2Grade();
}
