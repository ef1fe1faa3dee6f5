#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

class TarnPerson;
class TarnTransport;
class TarnWorld;

enum TPStatus : int32_t {
    TPStatusIdle = 0,
    TPStatusStopped = 3,
    TPStatusRunningUp = 4,
    TPStatusRunningDown = 5,
    TPStatusDocking = 6,
    TPStatusUnloading = 7,
    TPStatusReturning = 8,
};

// The drawn side of the car (picture, tag, passenger placement). The scene implements it and gives
// it to the world (TarnWorld::setTransportPresenter); without one the car is pure data.
class TransportPresenter {
  public:
    virtual ~TransportPresenter() = default;
    // Replace the car picture with "elevator_<displayGrade>.png" at `bodyPosition()`.
    virtual void showPicture(TarnTransport& car) = 0;
    // The tag's text or visibility changed (`getTagText`, `isTagVisible`).
    virtual void tagChanged(TarnTransport& car) = 0;
    // Put the passenger's figure at the seat (adding it to the car at depth 1 when boarding).
    virtual void placePassenger(TarnTransport& car, TarnPerson& passenger, bool boarding) = 0;
    virtual void showTaxiNotification(TarnTransport& car) = 0;
};

// The tower's elevator car: two grades, the ride state, at most one passenger and its tag.
class TarnTransport : public engine::Ref {
  public:
    // A car of the given grades, owned by the current autorelease pool.
    static TarnTransport* create(int32_t speedGrade, int32_t displayGrade);
    TarnTransport(int32_t speedGrade, int32_t displayGrade)
        : speedGrade_(speedGrade), displayGrade_(displayGrade) {}

    // The world that owns the car (set by the world; not owned); it gives the car its presenter.
    void setWorld(TarnWorld* world) { world_ = world; }
    TarnWorld* getWorld() const { return world_; }
    // The world's car presenter, or null: nothing is drawn.
    TransportPresenter* presenter() const;

    virtual float getCurrentSpeed() const { return currentSpeed_; }
    virtual void setCurrentSpeed(float v) { currentSpeed_ = v; }
    virtual int32_t getSpeedGrade() const { return speedGrade_; }
    virtual void setSpeedGrade(int32_t v) { speedGrade_ = v; }
    virtual int32_t getDisplayGrade() const { return displayGrade_; }
    virtual void setDisplayGrade(int32_t v) { displayGrade_ = v; }
    virtual int32_t getStatus() const { return status_; }
    virtual void setStatus(int32_t v) { status_ = v; }
    virtual float getWaitClock() const { return waitClock_; }
    virtual void setWaitClock(float v) { waitClock_ = v; }

    // Layout scale the speeds and positions are multiplied by (1 until the scene sets it).
    void setLayoutScale(float s) { layoutScale_ = s; }
    float getLayoutScale() const { return layoutScale_; }

    // Points per second (squared for the acceleration) for the car's own speed grade.
    float getGradeSpeed() const;
    float getGradeReturnSpeed() const;
    float getGradeAcc() const;
    static float baseSpeedForGrade(int32_t grade);
    static std::string nameFromGrade(int32_t grade);
    static int32_t cashNeededForGrade(int32_t grade);

    void setUpSceneObjects();
    void switch2Grade();
    void switch2Direction(int32_t direction);
    void updateWithNewComer(TarnPerson* person);
    void removeNewComerReference() { passenger_ = nullptr; }

    TarnPerson* getPassenger() const { return passenger_; }
    engine::Vec2 getSeat() const { return seat_; }
    const std::string& getTagText() const { return tagText_; }
    bool isTagVisible() const { return tagVisible_; }
    // Where the car picture of the display grade sits, in the car's coordinates.
    engine::Vec2 bodyPosition() const;

  private:
    TarnWorld* world_ = nullptr;
    TarnPerson* passenger_ = nullptr;  // borrowed: the world owns the newcomer
    engine::Vec2 seat_;
    float currentSpeed_ = 0;
    int32_t speedGrade_ = 0;
    int32_t displayGrade_ = 0;
    int32_t status_ = TPStatusIdle;
    float waitClock_ = 0;
    float layoutScale_ = 1;
    std::string tagText_;
    bool tagVisible_ = false;
};
