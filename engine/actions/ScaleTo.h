#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the node's scale to a value, uniformly or per axis.
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float endX_, endY_, startX_ = 1, startY_ = 1;
};

}  // namespace engine
