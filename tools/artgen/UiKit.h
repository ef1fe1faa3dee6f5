#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

// Interface drawing pieces shared by the sheets (all at half size).

// A rounded rectangle in edge with a fill inset by inset pixels: the bevelled look of panels and tiles.
void framedRound(Canvas& c, float x, float y, float w, float h, float r, Col edge, Col fill, float inset = 2);
// A disc with a darker rim and a gloss highlight, the base of the round buttons.
Canvas roundBadge(int size, Col col);
Canvas coinIcon(int size);
Canvas bucksIcon(int size);
Canvas personIcon(int size, Col shirt);
Canvas shopIcon(int size);

std::vector<std::pair<std::string, Col>> buttonColours();
// size 1: 50 x 50, 2: 170 x 50, 3: 110 x 50; titles sit at the vertical middle (y 25).
Canvas button(Col col, int size, bool pressed);
Canvas panel(int w, int h, Col col, bool titleBand);
Canvas speechBubble(int w, int h, bool tailBottom);
Canvas plate(int w, int h, Col fill, Col border);
Canvas priceTag(int w, int h);
Canvas ribbonBadge(int w, int h, Col col);
Canvas burst(int w, int h, Col col);
Canvas spinner(int size);
Canvas tab(int w, int h, Col col, bool selected);
Canvas card(int w, int h, Col col);
Canvas genreIcon(int genre);
Canvas giftCard();
Canvas bucksCard(int index);
Canvas coinPile(int w, int h);
Canvas sexToggle(bool female, bool selected);
Canvas selectionFrame(int w, int h);
Canvas mascot();
Canvas elevatorCar(int grade);
// The car of a grade as a bold icon with the grade in stars, for the car shop (70 x 100).
Canvas elevatorIcon(int grade);
Canvas logoBanner(int w, int h);
Canvas padlock(int w, int h);

}  // namespace artgen
