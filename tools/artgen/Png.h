#pragma once

#include <string>

#include "tools/artgen/Canvas.h"

struct SDL_Surface;

namespace artgen {

// Writes the canvas as an RGBA PNG; false (with a message on stderr) when it cannot.
bool savePng(const Canvas& img, const std::string& path);
// Copies any SDL surface into a canvas and frees the surface; an empty canvas for none.
Canvas takeSurface(SDL_Surface* surface);

}  // namespace artgen
