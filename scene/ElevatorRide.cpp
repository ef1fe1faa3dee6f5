#include "scene/ElevatorRide.h"

#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "model/TarnTransport.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"
#include "scene/IconBar.h"
#include "ui/kit/BrixButton.h"

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

}  // namespace

ElevatorRide::ElevatorRide(GameLayer& layer, const TowerMetrics& metrics) : layer_(layer), m_(metrics) {}

void ElevatorRide::buildControls() {
    const float s = m_.s;
    const float W = layer_.getWindowSize().width;

    reminderIcon_ = layer_.iconBar().makeIcon("elevator_reminder.png",
                                              engine::MenuCallback(this, &ElevatorRide::startTaxi));

    arrow_ = picture("arrow_back.png");
    arrow_->setPosition(W / 2 + s, 35 * s + m_.baseHeight);
    arrow_->setVisible(false);
    layer_.addChild(arrow_, 2);
    upButton_ = BrixButton::buttonWithImageTrackSelected(
        picture("elevator_up.png"), {W / 2 - 35, 75},
        engine::MenuCallback(this, &ElevatorRide::driveTaxiForward),
        engine::MenuCallback(this, &ElevatorRide::driveTaxiForwardPressed),
        engine::MenuCallback(this, &ElevatorRide::driveTaxiForwardReleased));
    upButton_->setVisible(false);
    layer_.addChild(upButton_, 2);
    downButton_ = BrixButton::buttonWithImageTrackSelected(
        picture("elevator_down.png"), {W / 2 + 35, 75},
        engine::MenuCallback(this, &ElevatorRide::driveTaxiBack),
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
    layer_.addChild(doorDisplay_, 2);
    vipBubble_ = picture("dialogbubble_vert.png");
    vipBubble_->setPosition(191, 150);
    auto* vipText = engine::LabelTTF::create("", kFont, 16, {248, 54}, engine::TextHAlignment::Center,
                                             engine::TextVAlignment::Center);
    vipText->setColor(engine::Color3B::white());
    vipBubble_->addChild(vipText);
    vipBubble_->setVisible(false);
    layer_.addChild(vipBubble_, 2);
}

void ElevatorRide::showTaxiNotification() {
    layer_.iconBar().show(reminderIcon_);
    layer_.playEffect("taxi_arrive.wav");
}

void ElevatorRide::startTaxi(engine::Ref*) {}

void ElevatorRide::driveTaxiForward(engine::Ref*) {}
void ElevatorRide::driveTaxiBack(engine::Ref*) {}
void ElevatorRide::driveTaxiForwardPressed(engine::Ref*) {}
void ElevatorRide::driveTaxiForwardReleased(engine::Ref*) {}
void ElevatorRide::driveTaxiBackPressed(engine::Ref*) {}
void ElevatorRide::driveTaxiBackReleased(engine::Ref*) {}
void ElevatorRide::closeTaxiClicked(engine::Ref*) {}

void ElevatorRide::updateTransport(float) {}

void ElevatorRide::worldTicked(const GameDate& now) {
    if (testDriving_ && now.seconds - testDriveStart_.seconds >= kTestDriveSeconds) endTestDriving();
}

void ElevatorRide::endTestDriving() {
    testDriving_ = false;
    TarnWorld* world = layer_.getWorld();
    TarnTransport* car = world ? world->getTransport() : nullptr;
    if (!car) return;
    car->setSpeedGrade(world->getBestCarGrade());
    car->setDisplayGrade(world->getCarDisplayGrade());
    car->switch2Grade();
}
