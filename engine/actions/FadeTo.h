#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the node's opacity to a value.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    uint8_t end_, start_ = 0;
};

// Fades to fully opaque.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Fades to fully transparent.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
