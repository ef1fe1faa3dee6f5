#pragma once

#include "engine/base/Types.h"

namespace engine {

// How a design area of `design` points fits, centred and uniformly scaled, into an output of
// `outW` × `outH` units (pixels for drawing, window coordinates for input). Bars fill the rest.
struct Letterbox {
    float unitsPerPoint = 1;
    float offsetX = 0, offsetY = 0;  // top-left corner of the design area in output units
    Size design;

    static Letterbox fit(Size design, float outW, float outH);

    // Tallest screen shape shown whole, as height over width (9:21); a taller output gets bars
    // above and below.
    static constexpr float kTallestShape = 21.0f / 9;
    // The screen in points for an output of that shape: as wide as the design and as tall as the
    // output allows, from the design height up to the tallest shape, in whole points. An output
    // wider than the design (a landscape window) keeps the design and shows bars at the sides.
    static Size screenFor(Size design, float outW, float outH);

    // Output position (top-left origin, y down) → design point (bottom-left origin, y up).
    Vec2 toPoint(float ox, float oy) const;
    // A movement in output units → the same movement in points (y up).
    Vec2 deltaToPoints(float dx, float dy) const;
    Vec2 toOutput(Vec2 point) const;
};

}  // namespace engine
