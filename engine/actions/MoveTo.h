#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the node in a straight line to a position.
class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 end_, start_;
};

}  // namespace engine
