#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// The shared palette: every picture takes its colours from here so the game reads as one piece.
namespace pal {
inline const Col kInk = rgb(0x3a2d3f);  // outlines
inline const Col kWhite = rgb(0xffffff);
inline const Col kCream = rgb(0xfff4dc);
inline const Col kBlack = rgb(0x2e2a3a);
inline const Col kGold = rgb(0xf7c948);
inline const Col kGoldDark = rgb(0xc98f2a);
inline const Col kSilver = rgb(0xc9d2de);
inline const Col kSteel = rgb(0x8d9aab);
inline const Col kWood = rgb(0xbe7f45);
inline const Col kWoodDark = rgb(0x8a5a34);
inline const Col kRed = rgb(0xe2453c);
inline const Col kPink = rgb(0xf58bb0);
inline const Col kOrange = rgb(0xf39a3b);
inline const Col kYellow = rgb(0xffd84a);
inline const Col kGreen = rgb(0x5dbb4c);
inline const Col kLeaf = rgb(0x3f9a3c);
inline const Col kBlue = rgb(0x4c8fe0);
inline const Col kSky = rgb(0x9fd8f5);
inline const Col kPurple = rgb(0x9d5cc9);
inline const Col kBrown = rgb(0x7a4b2a);
inline const Col kGrey = rgb(0x9aa0a8);
inline const Col kSkin1 = rgb(0xf7cfa8);
inline const Col kSkin2 = rgb(0xa86f48);
inline const Col kGlass = rgba(0xcfeefc, 170);
inline const Col kShadow = rgba(0x000000, 60);
}  // namespace pal

// The colour family of a genre (1 apartment .. 6 retail); type picks a shade within the family.
Col genreColour(int genre, int type = -1);

}  // namespace artgen
