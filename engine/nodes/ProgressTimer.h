#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

// Shows part of a sprite as a bar. Per axis the bar change rate says whether the percentage
// shrinks that axis (1) or leaves it whole (0); the midpoint is where the shown part grows from
// (0: from the left/bottom, 1: from the right/top, 0.5: from the middle outwards).
class ProgressTimer : public Node {
  public:
    enum class Type { Bar };

    static ProgressTimer* create(Sprite* sprite);
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 m);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r);
    Vec2 getBarChangeRate() const { return rate_; }
    // 0..100, clamped.
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* s);

    // The shown part in node space.
    Rect shownRect() const;
    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;

  private:
    ProgressTimer() = default;
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
