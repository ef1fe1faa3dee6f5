#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the node by an offset from where it was when the run started.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 delta_, start_;
};

}  // namespace engine
