// The elevator ride: driving the car by its buttons, braking and docking onto a floor, the door
// display and the destination light, the VIP question, the delivery and the car's return, the
// floor-moving mode and the test drive.
#include <functional>
#include "engine/base/Random.h"

#include "engine/input/KeyDispatcher.h"
#include "scene/ElevatorRide.h"
#include "tests/scene/TowerSceneFixture.h"
#include "tests/support/GalleryShot.h"
#include "uikit/TarnAlertView.h"

namespace {

// Plays the elevator ride frame by frame and checks the car's status, speed and height against
// worked numbers. For a ride, a test builds a tower, puts a passenger on the car, starts the ride
// and holds or releases a button; the car then runs, brakes, docks, and either waits for the
// player or unloads and returns. The lobby is at height 40 and floors are 132 points apart. Floor
// index 0 is the first floor above the lobby and is displayed as 2. Expected speeds rest on frames
// of a sixtieth of a second.
class RideTest : public TowerSceneTest {
  protected:
    void build(int floors, int32_t grade = 1) {
        world = tower(floors);
        world->getTransport()->setSpeedGrade(grade);
        world->getTransport()->setDisplayGrade(grade);
        layer = layerOn(world);
        car = world->getTransport();
        ride = &layer->ride();
    }
    // Puts a passenger for floor `target` (-1: a VIP without a destination) on the car.
    TarnPerson* board(int32_t target, int32_t vipType = VIPTypeNone) {
        // Skips the lobby queue and sets up by hand what a boarded newcomer amounts to: the
        // world's newcomer is set and the car is Stopped. The whole-ride test waits for that same
        // pair of conditions.
        engine::RefPtr<TarnPerson> p(TarnPerson::create());
        p->setTargetDoorNumber(target);
        p->setVipType(vipType);
        world->setMyNewComer(p.get());
        car->setStatus(TPStatusStopped);
        car->updateWithNewComer(p.get());
        return p.get();
    }
    float carY() const { return layer->getCarNode()->getPositionY(); }
    // Index 0 gives 132 + 40 = 172 and index 2 gives 436; an index of -1 would give the lobby's
    // 40.
    float floorY(int32_t index) const { return 132.0f * static_cast<float>(index + 1) + 40; }
    // Steps frames until `done` holds, at most `limit` frames; false when it never did.
    bool framesUntil(const std::function<bool()>& done, int limit = 3000) {
        // The condition is tested before each frame, so one that already holds costs no frames,
        // and once more after the last. The default limit of 3000 frames is 50 seconds of play.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // Holds up until the car is inside floor `index`, then lets go and waits for it to settle.
    void driveTo(int32_t index) {
        // Drives upwards only, so the floor must lie above the car. A failed ASSERT in here leaves
        // this helper but not the calling test, which goes on with its own checks.
        ride->driveTaxiForwardPressed(nullptr);
        // Letting go 10 points inside the floor leaves room to brake: at grade 1 the car coasts
        // about 15 points more, well within the floor's 132, and then docks back down to it.
        ASSERT_TRUE(framesUntil([&] { return carY() >= floorY(index) + 10; }));
        ride->driveTaxiForwardReleased(nullptr);
        ASSERT_TRUE(framesUntil([&] {
            // Status turns to Stopped as soon as the button is released, while the car still
            // moves, so the speed must be 0 as well. At the passenger's destination the car goes
            // on to Unloading instead, which also ends the wait.
            return (car->getStatus() == TPStatusStopped && car->getCurrentSpeed() == 0) ||
                   car->getStatus() == TPStatusUnloading;
        }));
    }
    TarnAlertView* openAlert() const {
        // An alert that was dismissed but is still a child of the layer is passed over, so a
        // second question is never mistaken for the first. Null means no question is open.
        for (engine::Node* child : layer->getChildren())
            if (auto* alert = dynamic_cast<TarnAlertView*>(child); alert && !alert->isDismissed())
                return alert;
        return nullptr;
    }
    // The centre of a button on the screen.
    static engine::Vec2 centreOf(engine::Node* menu) {
        // The menu itself is only the holder; its first item is what a finger hits. The menu must
        // have at least one item.
        engine::Node* item = menu->getChildren().front();
        return item->convertToWorldSpaceAR({0, 0});
    }

    TarnWorld* world = nullptr;
    GameLayer* layer = nullptr;
    TarnTransport* car = nullptr;
    ElevatorRide* ride = nullptr;
};

TEST_F(RideTest, StartNeedsAPassengerAndShowsTheControls) {
    build(3);
    // Without a passenger the start is refused and the controls stay hidden.
    ride->startTaxi(nullptr);
    EXPECT_FALSE(ride->isRiding()) << "no passenger";
    EXPECT_FALSE(layer->getUpButton()->isVisible());

    board(1);
    ride->startTaxi(nullptr);
    EXPECT_TRUE(ride->isRiding());
    EXPECT_TRUE(layer->getUpButton()->isVisible());
    EXPECT_TRUE(layer->getDownButton()->isVisible());
    EXPECT_TRUE(layer->getArrow()->isVisible());
    EXPECT_FALSE(layer->getCloseButton()->isVisible());
    EXPECT_TRUE(layer->getDoorDisplay()->isVisible());
    // The display is switched on with the ride but stays blank at the lobby, which has no number.
    EXPECT_EQ(layer->getDoorDisplay()->getString(), "");
    EXPECT_FALSE(layer->getVipBubble()->isVisible());
}

TEST_F(RideTest, GradeOneReachesFullSpeedInAQuarterSecondAndBrakesInAnother) {
    build(5);
    board(3);
    ride->startTaxi(nullptr);
    ride->driveTaxiForwardPressed(nullptr);
    EXPECT_EQ(car->getStatus(), TPStatusRunningUp);
    frames(14);
    // Speed grows by 480 / 60 = 8 each frame, so 14 frames give 112 and the fifteenth gives 120.
    EXPECT_FLOAT_EQ(car->getCurrentSpeed(), 112);
    frames(1);
    EXPECT_FLOAT_EQ(car->getCurrentSpeed(), 120) << "V 120 after 0.25 s at A 480";
    frames(10);
    EXPECT_FLOAT_EQ(car->getCurrentSpeed(), 120) << "never faster than V";

    ride->driveTaxiForwardReleased(nullptr);
    // Stopped here means that no button drives the car; it still has its full 120 to brake off,
    // again 8 a frame.
    EXPECT_EQ(car->getStatus(), TPStatusStopped);
    frames(14);
    EXPECT_FLOAT_EQ(car->getCurrentSpeed(), 8);
    frames(1);
    EXPECT_EQ(car->getStatus(), TPStatusDocking) << "braked to 0 in 0.25 s, then docks";
    // Negative speed is downwards: in the very frame the brake reaches 0 the car turns to sink
    // onto the floor beneath.
    EXPECT_FLOAT_EQ(car->getCurrentSpeed(), -120);
}

TEST_F(RideTest, DockingStartsAtTheCarSpeedCappedAt150AndSettlesOnTheFloorBeneath) {
    struct Case {
        int32_t grade;
        float dockStart;
    };
    // Grade 1 docks at its own top speed of 120, while the faster grades 2 and 5 are held to 150.
    // The destination, index 39, is far out of reach, so no delivery cuts the docking short.
    for (const Case c : {Case{1, -120}, Case{2, -150}, Case{5, -150}}) {
        SCOPED_TRACE(c.grade);
        build(40, c.grade);
        board(39);
        ride->startTaxi(nullptr);
        ride->driveTaxiForwardPressed(nullptr);
        frames(20);
        ride->driveTaxiForwardReleased(nullptr);
        ASSERT_TRUE(framesUntil([&] { return car->getStatus() == TPStatusDocking; }));
        EXPECT_FLOAT_EQ(car->getCurrentSpeed(), c.dockStart);
        const float target = ride->getDockTargetY();
        EXPECT_LT(target, carY());
        // The docking target is below the car yet within the same floor, so docking never takes
        // the car down to the next one.
        EXPECT_EQ(layer->shopIndexFromLocation({128, target}), layer->shopIndexFromLocation({128, carY()}));
        // Docking speeds are negative, so the largest value is the slowest descent. The start
        // value lies far below any real speed, and the first docking frame replaces it.
        float slowest = -1e9f;
        ASSERT_TRUE(framesUntil([&] {
            if (car->getStatus() == TPStatusDocking) slowest = std::max(slowest, car->getCurrentSpeed());
            return car->getStatus() == TPStatusStopped;
        }));
        EXPECT_LE(slowest, -10) << "never docks slower than 10 points per second";
        EXPECT_FLOAT_EQ(carY(), target);
        EXPECT_EQ(car->getCurrentSpeed(), 0);
        EXPECT_TRUE(ride->isRiding()) << "not the destination: the player drives on";
        // Clears this round's layer from the scene before the next grade builds its own.
        scene->removeAllChildren();
    }
}

TEST_F(RideTest, DoorDisplayShowsTheFloorNumberAndKeepsItAtAnotherFloor) {
    build(4);
    TarnPerson* p = board(2);
    ride->startTaxi(nullptr);
    // Index 0 is not the passenger's floor, so the ride must survive this stop with the same
    // newcomer aboard; the second drive, to index 2, ends it.
    driveTo(0);
    EXPECT_FLOAT_EQ(carY(), floorY(0));
    EXPECT_EQ(layer->getDoorDisplay()->getString(), "2") << "the first floor above the lobby is 2";
    EXPECT_TRUE(ride->isRiding());
    EXPECT_EQ(world->getMyNewComer(), p);
    EXPECT_EQ(car->getStatus(), TPStatusStopped);

    driveTo(2);
    EXPECT_EQ(layer->getDoorDisplay()->getString(), "4");
    EXPECT_FALSE(ride->isRiding()) << "the destination: delivered";
    EXPECT_EQ(car->getStatus(), TPStatusUnloading);
}

TEST_F(RideTest, DestinationLightComesOnWhenTheCarReachesItsFloor) {
    build(4);
    board(1);
    ride->startTaxi(nullptr);
    ride->driveTaxiForwardPressed(nullptr);
    // The button stays down throughout: the light depends on the floor the car is passing, not on
    // a stop there.
    ASSERT_TRUE(framesUntil([&] { return ride->getLastFloorShown() == 0; }));
    EXPECT_FALSE(layer->viewAtIndex(1)->getElevLight()->isVisible());
    ASSERT_TRUE(framesUntil([&] { return ride->getLastFloorShown() == 1; }));
    EXPECT_TRUE(layer->viewAtIndex(1)->getElevLight()->isVisible());
    ASSERT_TRUE(framesUntil([&] { return ride->getLastFloorShown() == 2; }));
    frames(15);  // fades out
    EXPECT_FALSE(layer->viewAtIndex(1)->getElevLight()->isVisible()) << "passed by: off again";
}

TEST_F(RideTest, StoppingInTheLobbyBandDocksToTheLobbyAndNothingElse) {
    build(3);
    TarnPerson* p = board(1);
    ride->startTaxi(nullptr);
    ride->driveTaxiForwardPressed(nullptr);
    // Twenty frames and the braking lift the car only to about 80, short of the first floor's 172,
    // so it sinks back to the lobby's 40.
    frames(20);
    ride->driveTaxiForwardReleased(nullptr);
    ASSERT_TRUE(
        framesUntil([&] { return car->getStatus() == TPStatusStopped && car->getCurrentSpeed() == 0; }));
    EXPECT_FLOAT_EQ(carY(), 40);
    EXPECT_EQ(layer->getDoorDisplay()->getString(), "");
    EXPECT_TRUE(ride->isRiding());
    EXPECT_EQ(world->getMyNewComer(), p);

    ride->driveTaxiForwardPressed(nullptr);
    frames(2);
    EXPECT_GT(carY(), 40) << "the player can drive again";
}

TEST_F(RideTest, CarStaysBetweenTheLobbyAndTheTopFloor) {
    build(3);
    board(2);
    ride->startTaxi(nullptr);
    ride->driveTaxiBackPressed(nullptr);
    // Pressing down in the lobby must leave the car at 40, not push it below.
    frames(60);
    EXPECT_FLOAT_EQ(carY(), 40);
    ride->driveTaxiBackReleased(nullptr);
    ride->driveTaxiForwardPressed(nullptr);
    float highest = 0;
    // Every frame is sampled, since an overshoot corrected by the next frame would not show in the
    // final height. At 120 points a second, 600 frames could cover 1200 points, far more than the
    // 396 up to the top floor.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        highest = std::max(highest, carY());
    }
    EXPECT_FLOAT_EQ(highest, floorY(2)) << "the top floor, never above";
}

TEST_F(RideTest, VipQuestionBlocksTheButtonsAndNoLeavesTheCar) {
    build(4);
    TarnPerson* vip = board(-1, VIPTypeBuyAll);
    ride->startTaxi(nullptr);
    ASSERT_TRUE(layer->getVipBubble()->isVisible());
    // A VIP without a destination is asked about the floor where the car comes to rest.
    driveTo(1);
    TarnAlertView* alert = openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessageLabel()->getString(), "Do you want the VIP to get off here?");
    EXPECT_TRUE(ride->isVipAlertOpen());

    // This press has no release: it must be dropped while the question is open, so after ten
    // frames the car still rests at 304.
    ride->driveTaxiForwardPressed(nullptr);
    frames(10);
    EXPECT_EQ(car->getStatus(), TPStatusStopped) << "presses are ignored while the question is open";
    EXPECT_FLOAT_EQ(carY(), floorY(1));

    alert->cancelClicked(nullptr);
    EXPECT_FALSE(ride->isVipAlertOpen());
    frames(10);
    EXPECT_FLOAT_EQ(carY(), floorY(1)) << "NO leaves the car where it is";
    EXPECT_TRUE(ride->isRiding());
    // Saying no leaves the destination at -1, so the next stop asks again.
    EXPECT_EQ(vip->getTargetDoorNumber(), -1);

    driveTo(2);
    alert = openAlert();
    ASSERT_NE(alert, nullptr);
    alert->okClicked(nullptr);
    // Saying yes writes the current floor index into the passenger, which makes this floor the
    // destination and starts the unloading.
    EXPECT_EQ(vip->getTargetDoorNumber(), 2) << "YES: gets off at this floor";
    EXPECT_FALSE(ride->isRiding());
    EXPECT_EQ(car->getStatus(), TPStatusUnloading);
    EXPECT_FALSE(layer->getVipBubble()->isVisible());
}

TEST_F(RideTest, VipBubbleFitsTheScreenAndItsPromiseReadsOnIt) {
    build(3);
    board(-1, VIPTypeFinishConstruction);
    ride->startTaxi(nullptr);
    engine::Sprite* bubble = layer->getVipBubble();
    ASSERT_TRUE(bubble->isVisible());
    const engine::Rect box = bubble->getBoundingBox();
    EXPECT_GE(box.getMinX(), 0);
    EXPECT_LE(box.getMaxX(), 320) << "cut off at the right edge";

    engine::LabelTTF* text = nullptr;
    for (engine::Node* child : bubble->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "VIP: I'll finish the shop under construction immediately.");
    // The bubble is a light picture: its text must be dark to be read.
    const engine::Color3B c = text->getColor();
    // The weighted sum is the usual measure of perceived brightness, from 0 to 255; below 128
    // counts as dark.
    EXPECT_LT(0.299 * c.r + 0.587 * c.g + 0.114 * c.b, 128);
}

TEST_F(RideTest, AfterUnloadingTheEmptyCarReturnsToTheLobbyAndGoesIdle) {
    build(4);
    board(2);
    ride->startTaxi(nullptr);
    driveTo(2);
    ASSERT_EQ(car->getStatus(), TPStatusUnloading);
    EXPECT_FALSE(layer->getUpButton()->isVisible());
    EXPECT_FALSE(layer->getDoorDisplay()->isVisible());
    // The delivery is counted when unloading begins, before the passenger has gone.
    EXPECT_EQ(engine::SettingsStore::shared().getIntegerForKey("totalVisitorTransported"), 1);

    // 96 frames are exactly 1.6 s, so the car must still be waiting; two more frames take it past
    // the limit.
    frames(96);
    EXPECT_EQ(car->getStatus(), TPStatusUnloading) << "waits 1.6 s";
    EXPECT_FLOAT_EQ(carY(), floorY(2));
    frames(2);
    EXPECT_EQ(car->getStatus(), TPStatusReturning);
    const float returnSpeed = car->getGradeReturnSpeed();
    ASSERT_TRUE(framesUntil([&] { return car->getStatus() != TPStatusReturning; }));
    EXPECT_EQ(car->getStatus(), TPStatusIdle);
    EXPECT_FLOAT_EQ(carY(), 40);
    EXPECT_EQ(returnSpeed, 240);
}

TEST_F(RideTest, ShaftTapWhileThePassengerGetsOffStartsNoSecondRide) {
    build(3);
    board(0);
    ride->startTaxi(nullptr);
    driveTo(0);
    ASSERT_EQ(car->getStatus(), TPStatusUnloading);
    // The delivered passenger is still the world's newcomer, so having a newcomer cannot be enough
    // to start a ride: the unloading must block it too.
    ASSERT_NE(world->getMyNewComer(), nullptr) << "still fading out of the car";
    ASSERT_FLOAT_EQ(layer->getContentOffset().y, 0) << "the lobby is on screen";

    // With the scroll offset at 0, screen and world heights agree, so this point hits the shaft
    // beside the lobby.
    tap({30, 100});  // the shaft at lobby level
    EXPECT_FALSE(ride->isRiding());
    EXPECT_FALSE(layer->getUpButton()->isVisible());
    ride->driveTaxiForwardPressed(nullptr);
    EXPECT_EQ(car->getStatus(), TPStatusUnloading) << "the buttons have no ride to drive";

    ASSERT_TRUE(framesUntil([&] { return car->getStatus() == TPStatusIdle; }));
    EXPECT_TRUE(layer->noDialogOpen()) << "nothing keeps the dialogs locked out";
}

TEST_F(RideTest, KeysHoldTheButtonsOnlyDuringARide) {
    build(4);
    auto& keys = engine::KeyDispatcher::instance();
    board(2);
    // A press before the ride is ignored, and it is released again before the start so that no key
    // is held over into the ride.
    keys.deliverPress(engine::Key::Up);
    frames(5);
    EXPECT_FLOAT_EQ(carY(), 40) << "no ride yet";
    keys.deliverRelease(engine::Key::Up);

    ride->startTaxi(nullptr);
    keys.deliverPress(engine::Key::W);
    EXPECT_EQ(car->getStatus(), TPStatusRunningUp);
    // Down is refused while W holds the up button, and it is not remembered either: releasing W
    // stops the car instead of sending it down.
    keys.deliverPress(engine::Key::Down);
    EXPECT_EQ(car->getStatus(), TPStatusRunningUp) << "one button at a time";
    keys.deliverRelease(engine::Key::W);
    EXPECT_EQ(car->getStatus(), TPStatusStopped);
    keys.deliverPress(engine::Key::S);
    EXPECT_EQ(car->getStatus(), TPStatusRunningDown);
    keys.deliverRelease(engine::Key::S);
    EXPECT_EQ(car->getStatus(), TPStatusStopped);
}

TEST_F(RideTest, MovingModeButtonsMoveTheFloorAndCloseEndsIt) {
    build(4);
    TarnShop* moved = world->getShops()[0].get();
    // This mode needs no passenger. The two drive buttons now shift the chosen floor by one place
    // per press, and the close button, hidden during a ride, is how the player leaves.
    ride->startMovingShop(moved);
    ASSERT_TRUE(ride->isMovingShopMode());
    EXPECT_TRUE(layer->getUpButton()->isVisible());
    EXPECT_TRUE(layer->getCloseButton()->isVisible());

    tap(centreOf(layer->getUpButton()));
    // The floor trades places at once, from index 0 to 1, without a frame having to pass; the down
    // press brings it back to 0.
    EXPECT_EQ(world->getShops()[1].get(), moved);
    EXPECT_FLOAT_EQ(carY(), 40) << "the car does not move";
    ride->driveTaxiBackPressed(nullptr);
    EXPECT_EQ(world->getShops()[0].get(), moved);

    tap(centreOf(layer->getCloseButton()));
    EXPECT_FALSE(ride->isMovingShopMode());
    EXPECT_FALSE(layer->getUpButton()->isVisible());
    EXPECT_FALSE(layer->getCloseButton()->isVisible());
}

// A finger put on the up button just after the ride starts, while the tower still scrolls down
// to the lobby, drives the car.
TEST_F(RideTest, PressJustAfterTheStartIsNotLost) {
    // The waits put the finger down at different moments of the scroll to the lobby, including the
    // very frame of the start.
    for (const int wait : {0, 1, 3}) {
        SCOPED_TRACE(wait);
        build(8);
        board(5);
        // Four floors up, 528 points, so that starting the ride has a real distance to scroll
        // back.
        layer->scrollWorld2Offset({0, 132 * 4}, false);
        frames(2);
        ride->startTaxi(nullptr);
        frames(wait);
        auto* d = engine::Director::getInstance()->getTouchDispatcher();
        const engine::Vec2 at = centreOf(ride->getUpButton());
        d->touchesBegan({{1, at}});
        frames(2);
        EXPECT_EQ(car->getStatus(), TPStatusRunningUp);
        d->touchesEnded({{1, at}});
        frames(1);
        EXPECT_EQ(car->getStatus(), TPStatusStopped);
        layer->removeFromParent();
        frames(1);
    }
}

// The mark on the shaft shows where the car will settle if the button is let go now: wherever it
// is let go, during the climb or the way down, the car stops at the floor the mark showed.
TEST_F(RideTest, DockMarkerShowsTheFloorTheCarSettlesOn) {
    struct Case {
        int32_t grade;
        int upFrames;    // held up this long
        int downFrames;  // then held down this long (0: not at all)
    };
    // The cases let go in the lobby, at various heights and grades, and, in the last two, on the
    // way down after a climb. For 75 frames at grade 1 the car is near 178 when let go, brakes to
    // about 192 and settles on index 0, at 172.
    for (const Case c : {Case{1, 5, 0}, Case{1, 40, 0}, Case{1, 75, 0}, Case{1, 120, 0}, Case{3, 30, 0},
                         Case{3, 90, 0}, Case{5, 45, 0}, Case{1, 150, 50}, Case{3, 120, 20}}) {
        SCOPED_TRACE(testing::Message()
                     << "grade " << c.grade << " up " << c.upFrames << " down " << c.downFrames);
        build(12, c.grade);
        board(-1);  // a VIP: stopping anywhere asks, nothing ends the ride
        ride->startTaxi(nullptr);
        // The marker may not exist until the car first moves, so the pointer is tested before its
        // visibility.
        EXPECT_FALSE(ride->getDockMarker() && ride->getDockMarker()->isVisible()) << "standing still";
        ride->driveTaxiForwardPressed(nullptr);
        frames(c.upFrames);
        if (c.downFrames) {
            // The down press comes while the car still has upward speed, so the prediction must
            // also hold after a reversal.
            ride->driveTaxiForwardReleased(nullptr);
            ride->driveTaxiBackPressed(nullptr);
            frames(c.downFrames);
        }
        frames(1);
        // Read before the button is released, because the promise is about letting go now;
        // afterwards the car would already be braking.
        const int32_t predicted = ride->predictedDockIndex();
        ASSERT_NE(ride->getDockMarker(), nullptr);
        EXPECT_TRUE(ride->getDockMarker()->isVisible());
        if (c.downFrames)
            ride->driveTaxiBackReleased(nullptr);
        else
            ride->driveTaxiForwardReleased(nullptr);
        ASSERT_TRUE(
            framesUntil([&] { return car->getStatus() == TPStatusStopped && car->getCurrentSpeed() == 0; }));
        const int32_t settled = layer->shopIndexFromLocation({128, carY()});
        EXPECT_EQ(predicted, settled);
        // A negative index stands for the lobby, which lies at 40.
        EXPECT_FLOAT_EQ(carY(), predicted < 0 ? 40.0f : floorY(predicted));
        // Stops above the lobby leave the VIP question open and a lobby stop leaves none, hence
        // the test for null.
        if (TarnAlertView* a = openAlert()) a->dismissAlert();
        layer->removeFromParent();
        frames(1);
    }
}

// The test drive lasts 240 s of play, whatever the wall clock does meanwhile.
TEST_F(RideTest, TestDriveLendsTheGradeFor240SecondsOfPlay) {
    // The jumps are none, an hour back, thirty days back and a day forward. A forward jump must
    // not end the loan early, and a backward one must not prolong it.
    for (const int64_t clockJump : {int64_t{0}, int64_t{-3600}, int64_t{-86400 * 30}, int64_t{86400}}) {
        SCOPED_TRACE(clockJump);
        build(3);
        ride->startTestDriving(4);
        EXPECT_TRUE(layer->isTestDriving());
        EXPECT_EQ(car->getSpeedGrade(), 4);
        EXPECT_EQ(car->getDisplayGrade(), 4);
        clock.advance(clockJump);
        // Clock and play advance together after the jump, 239 seconds here and one more below, so
        // the loan is checked on both sides of its end.
        for (int i = 0; i < 239; ++i) {
            clock.advance(1);
            seconds(1);
        }
        EXPECT_TRUE(layer->isTestDriving()) << "239 s played";
        clock.advance(1);
        seconds(1);
        EXPECT_FALSE(layer->isTestDriving()) << "240 s played";
        // The car returns to the grades the world holds, not to whatever was set before the test
        // drive.
        EXPECT_EQ(car->getSpeedGrade(), world->getBestCarGrade());
        EXPECT_EQ(car->getDisplayGrade(), world->getCarDisplayGrade());
        layer->removeFromParent();
        frames(1);
    }
}

// A whole ride as the player makes it: a newcomer queues and boards, the reminder icon starts the
// ride, the up button is held through the touch dispatcher and let go, and the newcomer moves in.
TEST_F(RideTest, WholeRideThroughTheRealButtonsDeliversTheNewcomer) {
    // Seeding comes before the tower is built, so the draws that shape the newcomer repeat from
    // run to run.
    engine::Random::seed(7);  // an ordinary newcomer first, not a VIP
    build(3);
    const size_t residentsBefore = world->getResidents().size();
    ASSERT_TRUE(
        framesUntil([&] { return world->getMyNewComer() && car->getStatus() == TPStatusStopped; }, 60 * 60));
    TarnPerson* comer = world->getMyNewComer();
    const int32_t target = comer->getTargetDoorNumber();
    ASSERT_GE(target, 0);
    engine::Node* icon = layer->getElevatorReminderIcon();
    // Full opacity means the icon has finished fading in before it is tapped.
    ASSERT_TRUE(framesUntil([&] { return icon->isVisible() && icon->getOpacity() == 255; }));

    tap(centreOf(icon));
    ASSERT_TRUE(ride->isRiding());
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    const engine::Vec2 up = centreOf(layer->getUpButton());
    touches->touchesBegan({{1, up}});
    ASSERT_TRUE(framesUntil([&] { return ride->getLastFloorShown() == target; }));
    // Ten more frames carry the car about 20 points into the floor, so that it brakes and docks
    // there and not on the floor below.
    frames(10);
    touches->touchesEnded({{1, up}});
    ASSERT_TRUE(framesUntil([&] { return !ride->isRiding(); }));
    EXPECT_EQ(layer->getDoorDisplay()->getString(), std::to_string(target + 2));

    // Noted before the passenger leaves the car, because the kind of floor decides the outcome: an
    // apartment gains a resident, any other floor earns coins.
    const bool movesIn = world->getShops()[static_cast<size_t>(target)]->isApartment();
    const int32_t coinsBefore = world->getTotalCoins();
    ASSERT_TRUE(framesUntil([&] { return world->getMyNewComer() != comer; }, 60 * 30));
    seconds(10);  // notifications end and pay
    if (movesIn) {
        EXPECT_EQ(world->getResidents().size(), residentsBefore + 1);
        EXPECT_EQ(comer->getHomeShopID(), world->getShops()[static_cast<size_t>(target)]->getShopID());
    } else {
        // The visitor brings at least 3 coins per displayed floor number, so target 1, shown as 3,
        // gives 9 or more. Other income may arrive in the meantime, so only the lower bound is
        // checked.
        EXPECT_GE(world->getTotalCoins(), coinsBefore + 3 * (target + 2));
    }
    // Idle when the lobby is quiet, Stopped when the next newcomer has already boarded.
    EXPECT_EQ(car->getStatus() == TPStatusIdle || car->getStatus() == TPStatusStopped, true);
}

}  // namespace

namespace {

// Screens of a ride for looking at by eye: a VIP on board with its bubble, the door display
// between floors, the VIP question, and a delivery. Run with --gtest_also_run_disabled_tests; the
// PNGs go to the test temporary directory.
TEST_F(RideTest, DISABLED_Gallery) {
    // Nothing is compared here; the ASSERTs only make sure that each moment is reached before its
    // picture is taken.
    build(6);
    auto shot = [](const char* name) { galleryShot(std::string("ride-") + name); };
    board(-1, VIPTypeFinishRestocking);
    ride->startTaxi(nullptr);
    frames(30);
    shot("vip-on-board");
    ride->driveTaxiForwardPressed(nullptr);
    // Twenty frames past the change to index 1 catch the car between floors with the number
    // showing.
    ASSERT_TRUE(framesUntil([&] { return ride->getLastFloorShown() == 1; }));
    frames(20);
    shot("driving");
    ride->driveTaxiForwardReleased(nullptr);
    ASSERT_TRUE(framesUntil([&] { return ride->isVipAlertOpen(); }));
    frames(20);
    shot("vip-question");
    // The question was seen open just above and nobody has answered it, so there is an alert to
    // click.
    openAlert()->okClicked(nullptr);
    frames(40);
    shot("delivered");
}

}  // namespace
