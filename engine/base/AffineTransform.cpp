/*
 * Builds, combines and inverts 2D affine maps by working directly on their six coefficients, and
 * maps rectangles to the upright boxes that enclose them.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    return {sx, 0, 0, sy, 0, 0};
}

// At 90 degrees cs is about 0 and sn is 1, so the point (1, 0) lands on (0, -1).
AffineTransform AffineTransform::rotationClockwise(float degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
    return {cs, -sn, sn, cs, 0, 0};
}

// After a turn or a mirroring any corner may be the outermost, so all four are mapped; the size
// stays non-negative even under a negative scale.
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                       apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The second map also acts on the first one's shift: moving by 10 and then doubling gives tx 20,
// doubling first gives 10.
AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
    return {t2.a * t1.a + t2.c * t1.b,           t2.b * t1.a + t2.d * t1.b,
            t2.a * t1.c + t2.c * t1.d,           t2.b * t1.c + t2.d * t1.d,
            t2.a * t1.tx + t2.c * t1.ty + t2.tx, t2.b * t1.tx + t2.d * t1.ty + t2.ty};
}

AffineTransform AffineTransform::inverted() const {
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    // For a uniform scale the determinant is its square, so scales below about 1e-6 count as
    // degenerate too.
    if (std::fabs(det) < 1e-12) return identity();
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {static_cast<float>(ia),
            static_cast<float>(ib),
            static_cast<float>(ic),
            static_cast<float>(id),
            static_cast<float>(-(ia * tx + ic * ty)),
            static_cast<float>(-(ib * tx + id * ty))};
}

}  // namespace engine
