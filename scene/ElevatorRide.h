#pragma once

#include <cstdint>

#include "model/GameDate.h"
#include "scene/TowerMetrics.h"

namespace engine {
class LabelAtlas;
class Menu;
class Ref;
class Sprite;
}  // namespace engine

class GameLayer;

// The elevator ride: the player drives the car with a newcomer up the shaft to the floor the
// newcomer wants. Owns the ride controls (up, down and close buttons, the door display, the VIP
// bubble and the arrow, all children of the tower layer), the reminder icon that starts a ride
// and the test drive of a better car. Reaches the world, scrolling and sounds through the layer.
class ElevatorRide {
  public:
    static constexpr float kTestDriveSeconds = 240;

    ElevatorRide(GameLayer& layer, const TowerMetrics& metrics);

    // Builds the reminder icon and the hidden ride controls on the layer.
    void buildControls();

    // The car has a passenger waiting: the reminder icon shows, with its sound.
    void showTaxiNotification();
    void startTaxi(engine::Ref* sender);
    void driveTaxiForward(engine::Ref* sender);
    void driveTaxiBack(engine::Ref* sender);
    void driveTaxiForwardPressed(engine::Ref* sender);
    void driveTaxiForwardReleased(engine::Ref* sender);
    void driveTaxiBackPressed(engine::Ref* sender);
    void driveTaxiBackReleased(engine::Ref* sender);
    void closeTaxiClicked(engine::Ref* sender);
    // Per frame: moves the car while a ride is on.
    void updateTransport(float dt);
    // Once a world tick: a test drive ends after kTestDriveSeconds.
    void worldTicked(const GameDate& now);
    // The car goes back to the best grade bought.
    void endTestDriving();

    bool isTestDriving() const { return testDriving_; }
    // While a floor is being moved the up/down buttons move the floor, not the car.
    bool isMovingShopMode() const { return movingShopMode_; }
    void setMovingShopMode(bool on) { movingShopMode_ = on; }

    engine::Menu* getElevatorReminderIcon() const { return reminderIcon_; }
    engine::Sprite* getArrow() const { return arrow_; }
    engine::Menu* getUpButton() const { return upButton_; }
    engine::Menu* getDownButton() const { return downButton_; }
    engine::Menu* getCloseButton() const { return closeButton_; }
    engine::LabelAtlas* getDoorDisplay() const { return doorDisplay_; }
    engine::Sprite* getVipBubble() const { return vipBubble_; }

  private:
    GameLayer& layer_;
    TowerMetrics m_;
    bool testDriving_ = false;
    GameDate testDriveStart_{};
    bool movingShopMode_ = false;
    bool vipAlertOpen_ = false;
    int32_t lastFloorShown_ = -1;

    // Children of the layer.
    engine::Menu* reminderIcon_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Menu* upButton_ = nullptr;
    engine::Menu* downButton_ = nullptr;
    engine::Menu* closeButton_ = nullptr;
    engine::LabelAtlas* doorDisplay_ = nullptr;
    engine::Sprite* vipBubble_ = nullptr;
};
