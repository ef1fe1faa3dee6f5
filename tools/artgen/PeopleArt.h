#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// The shared canvas of every figure part, at half size (points), and the joints the figure turns
// its parts about, in points from the canvas's top-left corner.
constexpr int kPartW = 64;
constexpr int kPartH = 80;
constexpr P kNeck{33, 43};
constexpr P kLeftShoulder{38, 43};
constexpr P kRightShoulder{33, 43};
constexpr P kLeftHip{37, 50};
constexpr P kRightHip{33, 50};

// A whole figure assembled from its parts (used by the contact sheet); swing turns the limbs in degrees.
Canvas drawFigure(bool female, int skin, int head, int hair, int face, int clothes, int legs,
                  float swing = 0);

}  // namespace artgen
