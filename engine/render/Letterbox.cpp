#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::fit(Size design, float outW, float outH) {
    Letterbox lb;
    lb.design = design;
    if (design.width <= 0 || design.height <= 0 || outW <= 0 || outH <= 0) return lb;
    lb.unitsPerPoint = std::min(outW / design.width, outH / design.height);
    lb.offsetX = (outW - design.width * lb.unitsPerPoint) / 2;
    lb.offsetY = (outH - design.height * lb.unitsPerPoint) / 2;
    return lb;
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
