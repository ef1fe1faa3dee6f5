#pragma once

#include <cstdint>

class TarnPerson;
class TarnShop;
class TarnWorld;

// What the world asks of the tower scene. The scene implements it and installs it with
// TarnWorld::setObserver; the defaults do nothing, so the model runs and is tested on its own.
class WorldObserver {
  public:
    virtual ~WorldObserver() = default;

    // Coins, bucks or residents changed: re-read and show the counters.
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

    // Figures on floors. The world keeps the count of figures per floor; the scene only moves nodes.
    // Put the figure on the floor's node at drawing order 1, taking it from any other parent
    // (its running animations continue).
    virtual void showFigureOnFloor(TarnPerson&, TarnShop&) {}
    // Take the figure from its parent; its running animations continue.
    virtual void detachFigure(TarnPerson&) {}
    // Remove the figure for good (stopped, detached, forgotten).
    virtual void removeFigure(TarnPerson&) {}
    // Stand the figure at the floor's entry: x = 30 x layout scale on the figure baseline.
    virtual void placeFigureAtEntry(TarnPerson&) {}

    // Delivery of the car's passenger to `shop`: fade out over 1.5 s, then
    // world.unloadNewComerFadeoutDone(shop); move in 0.5 s to the entry (x = 30 x scale);
    // world.resetNewComerFacing(person); fade in over 2 s; world.personMovedIn(person).
    virtual void startDelivery(TarnWorld&, TarnPerson&, TarnShop&) {}
    // A delivered visitor walks out through the door, then world.fadeOutVisitor(person).
    virtual void walkVisitorOut(TarnWorld&, TarnPerson&) {}
    // A visitor at the door fades out over 2 s, then world.visitorMovedOut(person).
    virtual void fadeOutVisitor(TarnWorld&, TarnPerson&) {}
};
