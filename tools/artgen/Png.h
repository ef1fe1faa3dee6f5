#pragma once

#include <string>

#include "tools/artgen/Canvas.h"

struct SDL_Surface;

namespace artgen {

// How rows are prepared for compression. The game's art is flat colour: unfiltered rows make
// smaller files that read about three times quicker. Icons, with their gradients, are smaller
// with libpng's adaptive filters.
enum class PngRows { Unfiltered, Adaptive };

// Writes the canvas as an RGBA PNG; false (with a message on stderr) when it cannot.
bool savePng(const Canvas& img, const std::string& path, PngRows rows = PngRows::Adaptive);
// Copies any SDL surface into a canvas and frees the surface; an empty canvas for none.
Canvas takeSurface(SDL_Surface* surface);

}  // namespace artgen
