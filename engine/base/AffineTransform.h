#pragma once

#include "engine/base/Types.h"

namespace engine {

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Clockwise rotation in degrees (y axis up).
    static AffineTransform rotationClockwise(float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (directions, sizes).
    Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Axis-aligned box around the mapped corners of `r`.
    Rect apply(const Rect& r) const;

    // `first` applied, then `then`.
    static AffineTransform concat(const AffineTransform& first, const AffineTransform& then);
    // Inverse map; a degenerate map (zero scale) inverts to the identity.
    AffineTransform inverted() const;

    bool operator==(const AffineTransform&) const = default;
};

}  // namespace engine
