#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger (or the mouse) from press to release, in points with the origin bottom-left.
class Touch : public Ref {
  public:
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // Called by the dispatcher when the touch moves.
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Vec2 start_, previous_, location_;
};

// What the platform backend reports for each touch of an event.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

}  // namespace engine
