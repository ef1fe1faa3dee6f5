#pragma once

#include <string>

#include "tools/artgen/Sink.h"

namespace artgen {

// Each fills its sheets (see the README section for which names live where).
void drawEffectSheets(Sink& sink);     // bigcoin, smallcoin, instantstock
void drawProductSheet(Sink& sink);     // product_all
void drawFloorSheets(Sink& sink);      // allshop_1..3, allwall
void drawPeopleSheets(Sink& sink);     // male, female
void drawTaxiSheet(Sink& sink);        // alltaxi
void drawUiSheet(Sink& sink);          // allui
void drawBackgroundSheet(Sink& sink);  // allbackground
void drawLooseFiles(Sink& sink);       // digit strips and pictures read as plain files

bool writeSounds(const std::string& dir);
bool writeFontMap(const std::string& dir);
bool copyNameLists(const std::string& from, const std::string& dir);
bool writeContactSheet(const Sink& sink, const std::string& file);
// The browser's icons and favicon, as loose PNG files in `dir` (not part of the game's assets).
bool drawWebIcons(const std::string& dir);

}  // namespace artgen
