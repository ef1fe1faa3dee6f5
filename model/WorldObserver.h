#pragma once

#include <cstdint>

class TarnPerson;
class TarnWorld;

// What the world asks of the tower scene. The scene implements it and installs it with
// TarnWorld::setObserver; the defaults do nothing, so the model runs and is tested on its own.
class WorldObserver {
  public:
    virtual ~WorldObserver() = default;

    // Coins or bucks changed: re-read and show both balances.
    virtual void updateHud(TarnWorld&) {}
    // Sound effects ("avatar_job.wav" ...); the scene drops them while effects are off.
    virtual void playEffect(const char* /*name*/) {}
    // A floor moved one place (direction 1 up, 2 down) and is now at index `index`.
    virtual void scrollWorldOnMovingShop(int32_t /*direction*/, int32_t /*index*/) {}

    // A new comer appears in the lobby (fade in, show its waiting label, walk towards the queue).
    // When it arrives the scene calls TarnWorld::reachedFirstPointInQueue().
    virtual void startNewComerWalk(TarnWorld&, TarnPerson&) {}
    // The front of the queue leaves it for the car: its figure stops walking.
    virtual void stopFigureAnimations(TarnPerson&) {}
    // The figure leaves the lobby node (animations keep running) before it is put in the car.
    virtual void detachFromLobby(TarnPerson&) {}
    // The queue changed: queued figures move forward to close gaps.
    virtual void adjustPersonInLobbyQueue(TarnWorld&) {}
};
