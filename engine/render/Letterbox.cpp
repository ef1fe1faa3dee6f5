/*
 * Works out one uniform scale and two centring offsets, which the point conversions then apply or
 * undo, flipping y between top-left and bottom-left origins.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Size design, float outW, float outH) {
    Letterbox lb;
    lb.design = design;
    if (design.width <= 0 || design.height <= 0 || outW <= 0 || outH <= 0) return lb;
    // The smaller ratio lets both sides fit: 320 x 480 into 640 x 1136 gives 2, with 88 units left
    // above and below.
    lb.unitsPerPoint = std::min(outW / design.width, outH / design.height);
    lb.offsetX = (outW - design.width * lb.unitsPerPoint) / 2;
    lb.offsetY = (outH - design.height * lb.unitsPerPoint) / 2;
    return lb;
}

Size Letterbox::screenFor(Size design, float outW, float outH) {
    if (design.width <= 0 || design.height <= 0 || outW <= 0 || outH <= 0) return design;
    // The small allowance keeps a 9:21 output of odd pixel counts at the tallest shape.
    const float tall = std::min(design.width * outH / outW, design.width * kTallestShape + 0.01f);
    // The added 0.001 saves a height that rounding left just under a whole number. 320 x 480 on
    // 750 x 1334 gives 569.17, so 569.
    return {design.width, std::max(design.height, std::floor(tall + 0.001f))};
}

Vec2 Letterbox::toPoint(float ox, float oy) const {
    return {(ox - offsetX) / unitsPerPoint, design.height - (oy - offsetY) / unitsPerPoint};
}

Vec2 Letterbox::deltaToPoints(float dx, float dy) const {
    return {dx / unitsPerPoint, -dy / unitsPerPoint};
}

Vec2 Letterbox::toOutput(Vec2 p) const {
    return {offsetX + p.x * unitsPerPoint, offsetY + (design.height - p.y) * unitsPerPoint};
}

}  // namespace engine
