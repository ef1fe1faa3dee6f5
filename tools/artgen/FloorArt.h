#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// The furnished picture of catalogue row (genre, type): 254 x 132 at half size.
Canvas drawFloorPicture(int genre, int type);

}  // namespace artgen
