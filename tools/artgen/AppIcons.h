#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

// The application's icon: the tower on its lawn under the sky, its floors in the genre colours of
// the game's walls, the lobby's striped awning, the gold elevator car in its shaft and the roof's
// price board and water tank. It is a list of flat shapes on a 512-unit square, so the same drawing
// gives a PNG at any size and an SVG.

// The icon as size x size RGBA pixels (drawn four times larger and averaged down, for soft edges).
Canvas drawAppIcon(int size);
// The icon as an SVG document on a 512 x 512 view box.
std::string appIconSvg();

// The sizes of the hicolor theme's fixed-size folders the icon is written for.
const std::vector<int>& appIconSizes();
// Writes <dir>/hicolor/<n>x<n>/apps/<name>.png for each size and <dir>/hicolor/scalable/apps/<name>.svg;
// false (with a message on stderr) when a file cannot be written.
bool writeAppIcons(const std::string& dir, const std::string& name);

}  // namespace artgen
