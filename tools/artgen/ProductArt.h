#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

constexpr int kProductSize = 64;  // icon side at half size (points)

// The picture of product idx (1..3) of catalogue row (genre, type), at half size with its outline.
Canvas drawProduct(int genre, int type, int idx);
// The theme colour of apartment type 0..25.
Col apartmentColour(int type);

}  // namespace artgen
