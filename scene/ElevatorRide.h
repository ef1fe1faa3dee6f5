#pragma once

#include <cstdint>

#include "engine/input/KeyDispatcher.h"
#include "engine/text/Translator.h"
#include "scene/TowerMetrics.h"
#include "uikit/TarnAlertViewDelegate.h"

namespace engine {
class LabelAtlas;
class LabelTTF;
class LayerColor;
class Menu;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class GameLayer;
class TarnPerson;
class TarnShop;

// The elevator ride: the player drives the car with a newcomer up the shaft to the floor the
// newcomer wants. Owns the ride controls (up, down and close buttons, the door display, the VIP
// bubble and the arrow, all children of the tower layer), the reminder icon that starts a ride
// and the test drive of a better car. Reaches the world, scrolling and sounds through the layer.
// The same up/down buttons move a floor while the floor-moving mode is on. On a desktop the Up
// and Down arrow keys (and W, S) hold the buttons.
class ElevatorRide : public TarnAlertViewDelegate, public engine::KeyListener {
  public:
    static constexpr float kTestDriveSeconds = 240;
    static constexpr float kUnloadSeconds = 1.6f;
    static constexpr float kDockStartSpeed = 150;     // docking never starts faster than this
    static constexpr float kDockMinSpeed = 10;        // nor ends slower
    static constexpr float kControlGap = 4;           // between the ride's controls and what they avoid
    static constexpr float kDoorDisplayScale = 0.7f;  // of the door digits' picture
    static constexpr float kDoorDisplayWidth = 46;    // the car's width: the display stays in the shaft
    static constexpr const char* kVipQuestion = engine::N_("Do you want the VIP to get off here?");

    ElevatorRide(GameLayer& layer, const TowerMetrics& metrics);
    ~ElevatorRide() override;

    // Builds the reminder icon and the hidden ride controls on the layer.
    void buildControls();
    // Places the up, down and close buttons and the arrow: during a ride above the lobby, while a
    // floor is moved against the bottom edge over the part of it kept clear (safe area); again
    // whenever the screen or the mode changes.
    void layoutControls();

    // The car has a passenger waiting: the reminder icon shows, with its sound.
    void showTaxiNotification();
    void startTaxi(engine::Ref* sender);
    void driveTaxiForwardPressed(engine::Ref* sender);
    void driveTaxiForwardReleased(engine::Ref* sender);
    void driveTaxiBackPressed(engine::Ref* sender);
    void driveTaxiBackReleased(engine::Ref* sender);
    void closeTaxiClicked(engine::Ref* sender);
    // Per frame: moves the car by its status (driven, braking, docking, unloading, returning).
    void updateTransport(float dt);
    // Where the car settles if the button is let go now: the floor index (-1 the lobby), from the
    // car's height and speed, braking and docking as updateTransport does. -2 while the car is not
    // moving under the player's hand.
    int32_t predictedDockIndex() const;
    // The mark on the shaft at that floor, shown while the car moves during a ride.
    engine::Node* getDockMarker() const { return dockMarker_; }
    // The car has settled on floor `index` (-1 the lobby).
    void elevatorStoppedAtIndex(int32_t index);
    // Delivers the passenger to floor `index`; the car then waits and returns on its own.
    void endTaxi(int32_t index);
    // The VIP question: 1 "YES" (get off at the floor the car stands at), 0 "NO".
    void tarnAlertViewClickedButtonAtIndex(TarnAlertView* alert, int index) override;

    // Once a world tick, with the scene's running play time: a test drive ends after
    // kTestDriveSeconds of play, whatever the wall clock does meanwhile.
    void worldTicked(double playTime);
    // The car takes `grade` (speed and picture) until the test drive ends.
    void startTestDriving(int32_t grade);
    // The car goes back to the best grade bought.
    void endTestDriving();

    // Floor-moving mode: the buttons move `shop` one place up or down; the close button ends it.
    // Holds one count of the dialog counter while on; refused while a dialog is open.
    void startMovingShop(TarnShop* shop);

    bool isRiding() const { return riding_; }
    bool isTestDriving() const { return testDriving_; }
    bool isVipAlertOpen() const { return vipAlertOpen_; }
    int32_t getLastFloorShown() const { return lastFloorShown_; }
    float getDockTargetY() const { return dockTargetY_; }
    float getDockDeceleration() const { return dockDeceleration_; }
    // While a floor is being moved the up/down buttons move the floor, not the car.
    bool isMovingShopMode() const { return movingShopMode_; }
    TarnShop* getMovingShop() const { return movingShop_; }

    // Arrow keys and W/S hold the up and down buttons during a ride or the moving mode.
    bool keyPressed(engine::Key key) override;
    bool keyReleased(engine::Key key) override;

    engine::Menu* getElevatorReminderIcon() const { return reminderIcon_; }
    engine::Sprite* getArrow() const { return arrow_; }
    engine::Menu* getUpButton() const { return upButton_; }
    engine::Menu* getDownButton() const { return downButton_; }
    engine::Menu* getCloseButton() const { return closeButton_; }
    engine::LabelAtlas* getDoorDisplay() const { return doorDisplay_; }
    engine::Sprite* getVipBubble() const { return vipBubble_; }

  private:
    TarnPerson* passenger() const;
    engine::Node* carNode() const;
    void showDriveButtons(bool on);
    void setDestinationLight(bool on);
    void showFloorNumber(int32_t index);
    // Height of the up and down buttons' centres on the screen, for the ride or the moving mode.
    float buttonsCentreY() const;
    // Half the height of a ride button while it is held.
    float buttonReach() const;
    // Height of the VIP bubble's centre on the screen during a ride.
    float vipBubbleY() const;
    // Keeps the door display in the shaft just over the car.
    void placeDoorDisplay();
    void updateDockMarker();
    // The ride's or the moving mode's share of the dialog counter.
    void releaseDialogCount();

    GameLayer& layer_;
    TowerMetrics m_;
    bool riding_ = false;
    bool holdsDialog_ = false;
    bool testDriving_ = false;
    engine::Node* dockMarker_ = nullptr;  // in the car's parent; built at the first ride
    engine::LabelTTF* dockMarkerLabel_ = nullptr;
    double testDriveStart_ = 0;  // the scene's play time when the test drive began
    bool movingShopMode_ = false;
    TarnShop* movingShop_ = nullptr;  // owned by the world
    bool vipAlertOpen_ = false;
    int32_t lastFloorShown_ = -1;
    float dockTargetY_ = 0;
    float dockDeceleration_ = 0;
    engine::Key heldKey_ = engine::Key::Other;

    // Children of the layer.
    engine::Menu* reminderIcon_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Menu* upButton_ = nullptr;
    engine::Menu* downButton_ = nullptr;
    engine::Menu* closeButton_ = nullptr;
    engine::LabelAtlas* doorDisplay_ = nullptr;
    engine::LayerColor* doorBacking_ = nullptr;  // child of the door display
    engine::Sprite* vipBubble_ = nullptr;
    engine::LabelTTF* vipText_ = nullptr;
};
