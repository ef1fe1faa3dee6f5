#pragma once

#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {

// Writes the canvas as an RGBA PNG; false (with a message on stderr) when it cannot.
bool savePng(const Canvas& img, const std::string& path);
// Reads a PNG back (used by the contact sheet); an empty canvas when it cannot.
Canvas loadPng(const std::string& path);

}  // namespace artgen
