/*
 * Draws small product icons out of flat shapes and puts the full set on a sheet. drawProductSheet
 * walks genres, types and items and calls drawProduct for each picture; that picks a drawing
 * function by genre, which picks a case by type and item and paints it back to front on a fresh
 * canvas. Shading and outline come last, on the finished shape. Pictures share nothing but
 * constant colours, so they can be drawn in any order. Types count from 0 and items from 1.
 */
#include "tools/artgen/ProductArt.h"

#include <cmath>

#include "tools/artgen/Generators.h"
#include "tools/artgen/Palette.h"

namespace artgen {

namespace {

using namespace pal;

// Shortcuts for the icon drawings below; every icon lives on a 64 x 64 canvas.
void bottle(Canvas& c, float x, float y, float w, float h, Col body, Col label) {
    // x and y mark the top of the neck, and h covers neck and body together. For the wine at (10,
    // 6), 18 wide and 50 high, the body runs from y 21 to 56 and the neck from 6 to 23, so they
    // overlap by 2 and leave no gap at the shoulders.
    c.round(x, y + h * 0.3f, w, h * 0.7f, 4, body);
    c.rect(x + w * 0.32f, y, w * 0.36f, h * 0.34f, body);
    // The cap starts 2 above y, so a caller has to leave that much room over the bottle. Neck and
    // cap share the body's middle line: 0.32 + 0.36 / 2 and 0.3 + 0.4 / 2 both give 0.5 of the
    // width.
    c.rect(x + w * 0.3f, y - 2, w * 0.4f, 3, shade(body, 0.7f));
    c.rect(x + 1, y + h * 0.5f, w - 2, h * 0.26f, label);
}

// Paints a closed book: a cover with a page strip near the right edge and a darker hinge near the
// left, both inset by 2 at top and bottom. The strips have fixed widths whatever w is. A volume 12
// wide keeps 4 of plain cover between them, from x + 4 to x + 8; a much narrower one would lose
// it.
void book(Canvas& c, float x, float y, float w, float h, Col cover) {
    c.round(x, y, w, h, 2, cover);
    c.rect(x + w - 4, y + 2, 3, h - 4, kCream);
    c.rect(x + 2, y + 2, 2, h - 4, shade(cover, 0.75f));
}

// The bright face is 2 smaller in radius and sits 1 up and 1 left, about 1.4 along the diagonal.
// The dark rim is therefore about 0.6 wide at the upper left and 3.4 at the lower right, which
// reads as thickness. r has to be greater than 2.
void coin(Canvas& c, float cx, float cy, float r) {
    c.circle(cx, cy, r, kGoldDark);
    c.circle(cx - 1, cy - 1, r - 2, kGold);
    c.rect(cx - 1.5f, cy - r * 0.5f, 3, r, kGoldDark);
}

// Paints a plate seen at a slant. For rx 26 the rim is 26 by 7.8 and the white 23 by 5.8, raised
// by 1, so 1 of silver shows at the back and 3 at the front. rx has to stay above about 6.7, where
// rx * 0.3 - 2 reaches zero.
void plate(Canvas& c, float cx, float cy, float rx) {
    c.ellipse(cx, cy, rx, rx * 0.3f, kSilver);
    c.ellipse(cx, cy - 1, rx - 3, rx * 0.3f - 2, kWhite);
}

// Builds a heart from two overlapping circles and a triangle. At height cy the circles reach about
// 1.01 r from the middle, so the triangle's corners at 1.02 r just cover them and the sides show
// no notch. The shape spans cy - 0.75 r to cy + r, so it hangs a little lower than its centre.
void heart(Canvas& c, float cx, float cy, float r, Col col) {
    c.circle(cx - r * 0.5f, cy - r * 0.2f, r * 0.55f, col);
    c.circle(cx + r * 0.5f, cy - r * 0.2f, r * 0.55f, col);
    c.poly({{cx - r * 1.02f, cy}, {cx + r * 1.02f, cy}, {cx, cy + r}}, col);
}

// Type and item fold into one number: type 1, item 3 is case 13, and type 0 gives plain 1 to 3.
// This holds while items stay below 10, since type 0 with item 11 would land on the purse. A
// number with no case paints nothing. The other genres except apartments use the same scheme.
// Within a case the order of calls is the stacking order, later shapes over earlier ones.
void drawApparel(Canvas& c, int type, int idx) {
    switch (type * 10 + idx) {
        case 1:  // top hat
            c.ellipse(32, 46, 24, 7, kBlack);
            // The crown ends at y 46, the middle of the brim, so it hides the back of the brim and
            // leaves the front showing.
            c.rect(18, 14, 28, 32, kBlack);
            c.ellipse(32, 14, 14, 4, rgb(0x4a4458));
            c.rect(18, 36, 28, 6, kRed);
            break;
        case 2:  // cap
            // Angles are in degrees from the right and grow downward, as y does. 180 to 360 is
            // thus the upper half, and the dome tops out at 40 - 18 = 22, where the button sits.
            // The band drawn last hides the dome's flat edge at y 40.
            c.pie(30, 40, 18, 180, 360, kBlue);
            c.ellipse(46, 40, 14, 4, shade(kBlue, 0.7f));
            c.circle(30, 22, 3, kWhite);
            c.rect(16, 38, 30, 3, shade(kBlue, 0.8f));
            break;
        case 3:  // sun hat
            c.ellipse(32, 42, 28, 9, rgb(0xf2d48a));
            c.ellipse(32, 33, 14, 13, rgb(0xe8c06a));
            c.rect(18, 34, 28, 5, kPink);
            c.circle(44, 36, 4, kRed);
            break;
        case 11:  // purse
            // The handle's centre lies on the bag's top edge, y 26, so the half circle comes down
            // at x 20 and 44, inside the bag's 14 to 50.
            c.arc(32, 26, 12, 3, 180, 360, kWoodDark);
            c.poly({{14, 26}, {50, 26}, {54, 52}, {10, 52}}, kRed);
            c.rect(12, 34, 40, 3, shade(kRed, 0.75f));
            c.circle(32, 36, 3, kGold);
            break;
        case 12:  // wallet
            c.round(10, 20, 44, 30, 4, kWoodDark);
            c.round(10, 20, 44, 14, 4, kWood);
            c.round(36, 28, 18, 12, 3, shade(kWood, 1.15f));
            c.circle(44, 34, 2.5f, kGold);
            break;
        case 13:  // baby in a carrier
            c.round(14, 30, 36, 24, 10, kPink);
            c.circle(32, 28, 12, kSkin1);
            c.arc(32, 26, 13, 4, 180, 360, rgb(0xfde2ec));
            c.circle(28, 28, 1.5f, kBlack);
            c.circle(36, 28, 1.5f, kBlack);
            // 20 to 160 lies below the centre, so the mouth curves into a smile. The toy doll uses
            // the same span.
            c.arc(32, 32, 3, 1.5f, 20, 160, kRed);
            break;
        case 21:  // diaper
            c.poly({{10, 20}, {54, 20}, {44, 48}, {20, 48}}, kWhite);
            c.rect(10, 20, 44, 6, rgb(0xbfe4f7));
            c.rect(8, 22, 6, 6, kYellow);
            c.rect(50, 22, 6, 6, kYellow);
            c.circle(32, 34, 3, kPink);
            break;
        case 22:  // toy blocks
            // The lower blocks leave a gap of 2 around x 31, and the top one, 20 to 42, is centred
            // over it. Each white square is inset by (22 - 10) / 2 = 6, so moving a block means
            // moving its square by the same amount.
            c.rect(8, 32, 22, 22, kRed);
            c.rect(32, 32, 22, 22, kBlue);
            c.rect(20, 10, 22, 22, kYellow);
            c.rect(14, 38, 10, 10, kWhite);
            c.rect(38, 38, 10, 10, kWhite);
            c.rect(26, 16, 10, 10, kWhite);
            break;
        case 23:  // baby carriage
            c.pie(28, 34, 20, 0, 180, kSky);
            // 180 to 270 is just the upper left quarter, so the hood covers one end and the other
            // stays open. The strip drawn next hides the seam between hood and body, and the
            // handle starts at the strip's right end, x 48.
            c.pie(26, 32, 18, 180, 270, kBlue);
            c.rect(8, 33, 40, 3, shade(kSky, 0.8f));
            c.line(48, 34, 56, 20, 3, kSteel);
            c.ring(18, 52, 6, 6, 3, kBlack);
            c.ring(40, 52, 6, 6, 3, kBlack);
            break;
        case 31:  // rain boots
            c.poly({{18, 10}, {34, 10}, {34, 44}, {50, 44}, {52, 54}, {16, 54}}, kYellow);
            c.rect(16, 50, 36, 4, shade(kYellow, 0.7f));
            c.rect(18, 10, 16, 4, shade(kYellow, 0.85f));
            break;
        case 32:  // sports shoe
            c.poly({{8, 30}, {30, 26}, {44, 36}, {56, 40}, {56, 50}, {8, 50}}, kWhite);
            c.rect(8, 46, 48, 5, kRed);
            c.line(20, 36, 30, 30, 2.5f, kBlue);
            c.line(26, 40, 36, 34, 2.5f, kBlue);
            break;
        case 33:  // high heel
            c.poly({{10, 26}, {20, 22}, {52, 44}, {54, 48}, {26, 48}, {16, 36}}, kRed);
            c.rect(12, 34, 4, 20, shade(kRed, 0.7f));
            c.ellipse(38, 44, 10, 3, rgb(0xffb8b0));
            break;
        case 41:  // glasses
            c.ring(20, 32, 10, 10, 3, kBlack);
            c.ring(44, 32, 10, 10, 3, kBlack);
            // The lens radius 7 is the frame radius 10 less the line width 3. The bridge, 28 to
            // 36, is wider than the gap between the frames at 30 and 34, so it overlaps both by 2.
            c.ellipse(20, 32, 7, 7, kGlass);
            c.ellipse(44, 32, 7, 7, kGlass);
            c.arc(32, 33, 4, 2.5f, 180, 360, kBlack);
            break;
        case 42:  // contact lens case
            c.round(8, 26, 48, 18, 8, kWhite);
            c.circle(20, 35, 9, kSky);
            c.circle(44, 35, 9, kSky);
            c.circle(20, 35, 4, rgb(0x6fb6f0));
            c.circle(44, 35, 4, rgb(0x6fb6f0));
            break;
        case 43:  // sunglasses
            // The bar is painted before the lenses, which overlap it, and it joins them across the
            // gap from x 30 to 34. The glints have alpha 160 of 255, so the dark lens still shows
            // through them.
            c.line(6, 26, 58, 26, 3, kBlack);
            c.round(8, 26, 22, 16, 7, rgb(0x33334d));
            c.round(34, 26, 22, 16, 7, rgb(0x33334d));
            c.rect(12, 29, 6, 3, rgba(0xffffff, 160));
            c.rect(38, 29, 6, 3, rgba(0xffffff, 160));
            break;
        case 51:  // summer top
            c.poly({{20, 12}, {26, 12}, {32, 18}, {38, 12}, {44, 12}, {46, 26}, {50, 54}, {14, 54}, {18, 26}},
                   rgb(0xffd15c));
            c.rect(16, 36, 32, 4, rgb(0xf9a03f));
            c.circle(26, 46, 2, kWhite);
            c.circle(38, 46, 2, kWhite);
            break;
        case 52:  // dress
            c.poly({{24, 10}, {40, 10}, {42, 26}, {54, 56}, {10, 56}, {22, 26}}, kPink);
            c.rect(22, 26, 20, 4, kRed);
            c.circle(24, 44, 2, kWhite);
            c.circle(40, 48, 2, kWhite);
            break;
        case 53:  // evening gown
            c.poly({{26, 8}, {38, 8}, {40, 24}, {36, 34}, {48, 58}, {16, 58}, {28, 34}, {24, 24}}, kPurple);
            c.star(36, 44, 3, 1.2f, 4, kWhite);
            c.star(26, 50, 2.5f, 1, 4, kWhite);
            c.rect(26, 22, 12, 3, kGold);
            break;
        case 61:  // shirt
            // The outline bends inward at the armpits, (46, 24) and (18, 24), so it relies on poly
            // filling shapes that are not convex. Points mirror about x 32, such as 56 with 8 and
            // 50 with 14; a change on one side needs its twin on the other.
            c.poly({{18, 10},
                    {46, 10},
                    {56, 22},
                    {50, 28},
                    {46, 24},
                    {46, 54},
                    {18, 54},
                    {18, 24},
                    {14, 28},
                    {8, 22}},
                   rgb(0xeaf4ff));
            c.poly({{26, 10}, {32, 18}, {38, 10}}, kBlue);
            // Buttons land at y 24, 32, 40 and 48, below the collar's tip at 18 and above the hem
            // at 54.
            for (int i = 0; i < 4; ++i) c.circle(32, 24 + i * 8, 1.5f, kSteel);
            break;
        case 62:  // sweater
            c.poly({{16, 12},
                    {48, 12},
                    {58, 40},
                    {50, 42},
                    {46, 30},
                    {46, 54},
                    {18, 54},
                    {18, 30},
                    {14, 42},
                    {6, 40}},
                   rgb(0x4fb37a));
            // The stripes, at y 24, 33 and 42, run from x 18 to 46, the width of the trunk, so the
            // sleeves stay plain.
            for (int i = 0; i < 3; ++i) c.rect(18, 24 + i * 9, 28, 3, kCream);
            c.ellipse(32, 13, 8, 3, shade(rgb(0x4fb37a), 0.75f));
            break;
        case 63:  // suit
            c.poly({{16, 10}, {48, 10}, {52, 56}, {12, 56}}, rgb(0x37415a));
            c.poly({{26, 10}, {38, 10}, {32, 30}}, kWhite);
            c.poly({{31, 14}, {33, 14}, {35, 32}, {32, 36}, {29, 32}}, kRed);
            // The lapels come after shirt and tie so that they trim both. Their inner edges meet
            // at (32, 30), the tip of the white triangle, and the second lapel is the first
            // mirrored about x 32.
            c.poly({{24, 10}, {32, 30}, {26, 34}, {20, 14}}, rgb(0x4a5676));
            c.poly({{40, 10}, {32, 30}, {38, 34}, {44, 14}}, rgb(0x4a5676));
            break;
        case 71:  // earrings
            for (int s = 0; s < 2; ++s) {
                // The pair sits at x 20 and 44, evenly about the middle. x is a float because it
                // goes into braced points below, where an int variable would be a narrowing error.
                float x = 20 + s * 24;
                c.circle(x, 14, 3, kGold);
                c.line(x, 16, x, 28, 2, kGold);
                c.poly({{x, 28}, {x + 7, 40}, {x, 52}, {x - 7, 40}}, rgb(0x5ec8f0));
            }
            break;
        case 72:  // ring
            c.ring(32, 40, 16, 14, 5, kGold);
            c.poly({{24, 22}, {40, 22}, {44, 16}, {32, 6}, {20, 16}}, rgb(0xaee8ff));
            c.line(24, 16, 40, 16, 1, kWhite);
            break;
        case 73:  // necklace
            c.arc(32, 18, 22, 3, 20, 160, kGold);
            // The chain's lowest point is 18 + 22 = 40. The pendant begins at 36 and is painted
            // later, so it covers the chain there and seems to hang from it.
            c.poly({{32, 36}, {40, 46}, {32, 58}, {24, 46}}, kRed);
            c.circle(30, 44, 2, rgba(0xffffff, 200));
            break;
    }
}

// Covers types 0 to 7 with the numbering used for apparel. The wine, the love potion and the magic
// book are built on bottle, heart and book, which other genres use too, so a change to one of
// those helpers has to be checked across genres.
void drawFun(Canvas& c, int type, int idx) {
    switch (type * 10 + idx) {
        case 1:  // beer mug
            c.round(14, 18, 28, 38, 4, rgb(0xf5b52e));
            // The handle reaches left to 46 - 9 = 37 while the mug ends at 42, so the two overlap
            // and look joined. The foam follows and hides the mug's top edge at y 18.
            c.ring(46, 36, 9, 11, 4, kGlass);
            c.ellipse(28, 18, 16, 7, kWhite);
            c.circle(20, 14, 5, kWhite);
            c.circle(34, 13, 6, kWhite);
            c.rect(20, 26, 3, 24, rgba(0xffffff, 120));
            break;
        case 2:  // wine
            bottle(c, 10, 6, 18, 50, rgb(0x6a1b3a), kCream);
            // The wine and the outline of its glass share centre and radius, and 0 to 180 keeps
            // the lower half, so the surface is flat at y 30. The stem starts at 40, 1 above the
            // bowl's lowest point, which avoids a gap.
            c.pie(44, 30, 11, 0, 180, rgb(0x9c1f45));
            c.arc(44, 30, 11, 2, 0, 180, kGlass);
            c.line(44, 40, 44, 54, 2, kGlass);
            c.ellipse(44, 55, 8, 2, kGlass);
            break;
        case 3:  // cocktail
            c.poly({{10, 14}, {54, 14}, {32, 36}}, rgb(0xff7aa8));
            c.line(32, 36, 32, 54, 3, kGlass);
            c.ellipse(32, 55, 10, 3, kGlass);
            c.circle(42, 12, 5, kLeaf);
            c.line(20, 4, 28, 20, 2, kWood);
            c.pie(20, 8, 8, 180, 360, kYellow);
            break;
        case 11:  // water plants
            c.round(18, 44, 28, 14, 3, kWood);
            // Five stalks rise from x 20, 26, 32, 38 and 44. Even ones lean 4 to the left and odd
            // ones 4 to the right, and i % 3 puts their tips at y 10, 16, 22, 10 and 16, so
            // neighbours differ in slant, height and colour.
            for (int i = 0; i < 5; ++i) {
                float x = 20 + i * 6;
                c.line(x, 44, x + (i % 2 ? 4 : -4), 10 + (i % 3) * 6, 4, i % 2 ? kLeaf : kGreen);
            }
            break;
        case 12:  // fish
            c.ellipse(30, 32, 18, 12, kOrange);
            c.poly({{46, 32}, {58, 20}, {58, 44}}, shade(kOrange, 0.85f));
            c.poly({{26, 20}, {36, 14}, {38, 22}}, shade(kOrange, 0.85f));
            c.circle(20, 29, 3, kWhite);
            c.circle(19, 29, 1.5f, kBlack);
            // Going past 360 lets one call cross the zero angle: 300 to 420 is a sweep of 120
            // degrees around the right-hand side, ending at 60.
            c.arc(30, 32, 8, 2, 300, 420, kWhite);
            break;
        case 13:  // fish food can
            c.round(16, 14, 32, 42, 4, kBlue);
            c.ellipse(32, 14, 16, 4, shade(kBlue, 1.2f));
            c.ellipse(30, 36, 9, 6, kOrange);
            c.poly({{38, 36}, {44, 30}, {44, 42}}, kOrange);
            // The bits of food float above the lid at x 22, 28, 34 and 40, alternating between y 6
            // and 4.
            for (int i = 0; i < 4; ++i) c.rect(22 + i * 6, 6 - (i % 2) * 2, 3, 3, kYellow);
            break;
        case 21:  // bowling pins
            for (int s = 0; s < 2; ++s) {
                float x = 22 + s * 20;
                // The body starts at y 28 and the head ends at 25, so the white neck from 22 to 32
                // is what joins them. The red band goes on last because it lies across that neck.
                c.ellipse(x, 42, 9, 14, kWhite);
                c.ellipse(x, 18, 5, 7, kWhite);
                c.rect(x - 3, 22, 6, 10, kWhite);
                c.rect(x - 4, 26, 8, 3, kRed);
            }
            break;
        case 22:  // bowling ball
            c.circle(32, 34, 22, rgb(0x3c3fa6));
            c.circle(26, 26, 3, kBlack);
            c.circle(36, 24, 3, kBlack);
            c.circle(32, 33, 3, kBlack);
            c.circle(22, 42, 5, rgba(0xffffff, 90));
            break;
        case 23:  // VIP card
            c.round(6, 16, 52, 34, 5, kGold);
            c.rect(6, 22, 52, 6, kGoldDark);
            c.star(18, 40, 6, 2.5f, 5, kWhite);
            c.rect(28, 36, 24, 3, kGoldDark);
            c.rect(28, 42, 18, 3, kGoldDark);
            break;
        case 31: {  // billiard balls
            const uint32_t cols[6] = {0xe2453c, 0xffd84a, 0x3d7dd8, 0x5dbb4c, 0x2e2a3a, 0xf39a3b};
            int k = 0;
            // Each row starts 7 further left than the one before, half a ball, and balls stand 14
            // apart, one diameter: x 32, then 25 and 39, then 18, 32 and 46. That makes 1 + 2 + 3
            // = 6 balls for 6 colours, so the % 6 would matter only with another row.
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i <= row; ++i) {
                    float x = 32 - row * 7 + i * 14, y = 16 + row * 13;
                    c.circle(x, y, 7, rgb(cols[k++ % 6]));
                    c.circle(x - 2, y - 2, 2, rgba(0xffffff, 200));
                }
            // The white ball comes last because it overlaps the bottom row: those balls reach down
            // to y 49 and this one starts at 47.
            c.circle(32, 54, 7, kWhite);
            break;
        }
        case 32:  // cue and chalk
            c.line(10, 54, 54, 10, 4, kWood);
            // The dark butt retraces the start of the cue, x 10 to 24, and is 1 thicker so that no
            // light edge is left along its sides.
            c.line(10, 54, 24, 40, 5, kWoodDark);
            c.line(52, 12, 55, 9, 4, kCream);
            c.rect(38, 40, 14, 12, rgb(0x4c8fe0));
            break;
        case 33:  // billiard table
            c.round(6, 18, 52, 30, 4, kWoodDark);
            c.rect(11, 23, 42, 20, rgb(0x2f9a52));
            // The pockets lie on the cloth's left edge, middle and right edge, 11, 11 + 21 and 11
            // + 42, and on its top 23 and bottom 43. They have to move with the cloth.
            for (float x : {11.0f, 32.0f, 53.0f}) {
                c.circle(x, 23, 2.5f, kBlack);
                c.circle(x, 43, 2.5f, kBlack);
            }
            c.rect(10, 48, 5, 10, kWoodDark);
            c.rect(49, 48, 5, 10, kWoodDark);
            c.circle(26, 32, 2.5f, kWhite);
            c.circle(38, 34, 2.5f, kRed);
            break;
        case 41:  // swimsuit
            c.poly({{20, 8},
                    {24, 8},
                    {28, 22},
                    {36, 22},
                    {40, 8},
                    {44, 8},
                    {46, 36},
                    {38, 54},
                    {26, 54},
                    {18, 36}},
                   rgb(0x26b5c9));
            c.rect(18, 34, 28, 4, kYellow);
            c.circle(28, 44, 2, kWhite);
            c.circle(36, 46, 2, kWhite);
            break;
        case 42:  // goggles
            c.line(4, 30, 60, 30, 3, kBlue);
            c.round(10, 22, 20, 16, 7, rgb(0x36c0d8));
            c.round(34, 22, 20, 16, 7, rgb(0x36c0d8));
            c.rect(14, 25, 6, 3, rgba(0xffffff, 180));
            c.rect(38, 25, 6, 3, rgba(0xffffff, 180));
            break;
        case 43:  // life buoy
            c.ring(32, 32, 24, 24, 11, kWhite);
            // Each red band spans 40 degrees around a quarter point and takes the ring's own
            // radius and width, so both calls have to change together. The first band runs from
            // -20 to 20, so arc has to accept negative angles.
            for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) c.arc(32, 32, 24, 11, a - 20, a + 20, kRed);
            break;
        case 51:  // love potion
            c.circle(32, 40, 16, rgb(0xff6fa5));
            // The neck reaches down to y 28 and the round flask begins at 24, so they overlap; the
            // cork overlaps the neck by 1 in the same way.
            c.rect(27, 12, 10, 16, kGlass);
            c.rect(25, 8, 14, 5, kWood);
            heart(c, 32, 40, 7, kWhite);
            c.circle(25, 34, 3, rgba(0xffffff, 160));
            break;
        case 52:  // magic book
            book(c, 12, 12, 40, 44, kPurple);
            c.star(30, 34, 10, 4, 5, kGold);
            break;
        case 53:  // wizard hat
            c.poly({{32, 4}, {48, 46}, {16, 46}}, rgb(0x3c4fb8));
            // The brim spans y 41 to 55 and is painted over the cone, which hides the cone's flat
            // base at 46.
            c.ellipse(32, 48, 26, 7, rgb(0x2f3e96));
            c.star(30, 26, 5, 2, 5, kYellow);
            c.star(38, 38, 3, 1.2f, 5, kYellow);
            break;
        case 61:  // yoga music
            // The headband comes down at x 10 and 54, within the ear cups at 6 to 16 and 48 to 58,
            // which are painted over its ends.
            c.arc(32, 34, 22, 4, 180, 360, kBlack);
            c.round(6, 32, 10, 18, 4, kPurple);
            c.round(48, 32, 10, 18, 4, kPurple);
            c.circle(28, 46, 5, kGreen);
            c.rect(31, 26, 3, 20, kGreen);
            c.rect(31, 26, 9, 3, kGreen);
            break;
        case 62:  // rolled yoga mat
            c.round(8, 26, 48, 20, 10, rgb(0x8fd36b));
            c.circle(48, 36, 10, shade(rgb(0x8fd36b), 0.8f));
            c.ring(48, 36, 6, 6, 2, rgb(0x8fd36b));
            c.line(20, 26, 20, 46, 2, kWhite);
            break;
        case 63:  // yoga class: a figure in lotus pose
            c.circle(32, 14, 7, kSkin1);
            c.round(25, 21, 14, 18, 5, rgb(0x8fd36b));
            c.ellipse(32, 46, 22, 7, rgb(0x5d6fd1));
            c.line(24, 28, 12, 38, 4, kSkin1);
            c.line(40, 28, 52, 38, 4, kSkin1);
            break;
        case 71:  // popcorn
            c.poly({{14, 24}, {50, 24}, {44, 58}, {20, 58}}, kWhite);
            // The stripes taper with the box: they are 11 apart and 5 wide at the top, 9 apart and
            // 3 wide at the bottom. The middle one runs from 29 to 34 above to 30 to 33 below. The
            // 18.0f style of constant makes the sums floats, as the braced points need; plain int
            // sums with i would not compile.
            for (int i = 0; i < 3; ++i)
                c.poly({{18.0f + i * 11, 24}, {23.0f + i * 11, 24}, {24.0f + i * 9, 58}, {21.0f + i * 9, 58}},
                       kRed);
            // Kernels stand 6.5 apart with a radius of 6, so they overlap into one heap, and
            // alternate between y 20 and 16 for a bumpy top. Painted after the box, they hide its
            // upper edge.
            for (int i = 0; i < 6; ++i) c.circle(16 + i * 6.5f, 20 - (i % 2) * 4, 6, rgb(0xfff1b0));
            break;
        case 72:  // 3D glasses
            c.round(6, 22, 52, 22, 4, kWhite);
            c.round(10, 26, 20, 14, 3, rgb(0xe2453c));
            c.round(34, 26, 20, 14, 3, rgb(0x3fb7e8));
            c.line(6, 26, 2, 18, 2, kWhite);
            break;
        case 73:  // film reel
            c.circle(32, 30, 22, kSteel);
            for (int i = 0; i < 5; ++i) {
                // Five holes are 72 degrees apart, and the -90 puts the first one at the top, (32,
                // 18). At distance 12 with radius 5 they reach 17 from the middle, well inside the
                // reel's 22, and neighbours stay about 4 apart.
                float a = (i * 72 - 90) * 3.14159f / 180;
                c.circle(32 + std::cos(a) * 12, 30 + std::sin(a) * 12, 5, kBlack);
            }
            c.circle(32, 30, 3, kBlack);
            c.rect(32, 50, 26, 8, kBlack);
            for (int i = 0; i < 5; ++i) c.rect(35 + i * 5, 52, 2, 4, kWhite);
            break;
    }
}

// Covers types 0 to 6, so its entry in the sheet's row table is 7. It draws on bottle, coin and
// heart.
void drawService(Canvas& c, int type, int idx) {
    switch (type * 10 + idx) {
        case 1:  // coffee cup
            // The saucer goes first and is centred on y 52, where the cup ends, so the cup seems
            // to stand on its middle.
            c.ellipse(30, 52, 24, 5, kWhite);
            c.round(14, 26, 32, 26, 8, kWhite);
            c.ellipse(30, 27, 15, 4, rgb(0x6b3f22));
            c.ring(48, 36, 6, 7, 3, kWhite);
            c.line(24, 8, 22, 20, 2, rgba(0xbcbcbc, 200));
            c.line(34, 6, 36, 18, 2, rgba(0xbcbcbc, 200));
            break;
        case 2:  // mocha glass
            c.poly({{18, 20}, {46, 20}, {42, 58}, {22, 58}}, rgb(0x8a5a34));
            c.rect(20, 30, 24, 6, rgb(0xd9a066));
            c.circle(24, 16, 7, kWhite);
            c.circle(34, 13, 8, kWhite);
            c.circle(42, 17, 6, kWhite);
            c.line(38, 2, 34, 14, 2, kRed);
            break;
        case 3:  // chocolate cake slice
            c.poly({{8, 30}, {48, 18}, {56, 30}, {56, 52}, {8, 52}}, rgb(0x6b3f22));
            // The first polygon is the entire slice in the dark side colour, and this lighter
            // triangle repaints its top. The cream band from 39 to 43 is centred in the side,
            // which runs from y 30 to 52.
            c.poly({{8, 30}, {48, 18}, {56, 30}}, rgb(0x8a5a34));
            c.rect(8, 39, 48, 4, rgb(0xf5d6b0));
            c.circle(48, 18, 5, kRed);
            break;
        case 11:  // scissors
            c.line(18, 8, 40, 40, 4, kSilver);
            c.line(46, 8, 24, 40, 4, kSilver);
            c.ring(20, 48, 8, 8, 3, kRed);
            c.ring(44, 48, 8, 8, 3, kRed);
            c.circle(32, 24, 2, kSteel);
            break;
        case 12:  // hair dye
            bottle(c, 8, 10, 22, 46, kWhite, rgb(0xc8447c));
            c.round(34, 24, 22, 32, 4, rgb(0xc8447c));
            // A circle and a triangle of one colour merge into a drop. The triangle's base at y 14
            // lies inside the circle, which spans 9 to 23, so no corner sticks out.
            c.circle(45, 16, 7, rgb(0xe05f9a));
            c.poly({{45, 4}, {51, 14}, {39, 14}}, rgb(0xe05f9a));
            break;
        case 13:  // perm: curly hair and a roller
            // The curls stand 11 apart but are 12 across, so neighbours overlap and read as one
            // mass of hair. The roller follows and covers the lower edge of the bottom row.
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 3; ++j) c.ring(16 + i * 11, 18 + j * 11, 6, 6, 3, rgb(0x9a5b2e));
            c.round(20, 46, 26, 10, 5, kPink);
            c.rect(18, 50, 30, 2, kSteel);
            break;
        case 21:  // dumbbell
            c.rect(14, 29, 36, 6, kSteel);
            c.round(6, 18, 10, 28, 3, kBlack);
            c.round(48, 18, 10, 28, 3, kBlack);
            c.round(14, 22, 6, 20, 2, rgb(0x555566));
            c.round(44, 22, 6, 20, 2, rgb(0x555566));
            break;
        case 22:  // treadmill
            c.poly({{6, 48}, {52, 40}, {56, 46}, {10, 54}}, kBlack);
            c.line(44, 42, 50, 12, 4, kSteel);
            c.round(40, 8, 18, 8, 3, kBlue);
            c.line(8, 52, 54, 44, 1, kSteel);
            break;
        case 23:  // exercise ball
            c.circle(32, 34, 22, rgb(0x4cc0e0));
            c.arc(32, 34, 22, 5, 200, 340, rgb(0x7ad6ef));
            c.circle(24, 26, 4, rgba(0xffffff, 170));
            c.ellipse(32, 58, 16, 3, kShadow);
            break;
        case 31:  // washing powder box
            c.rect(12, 14, 40, 44, kOrange);
            c.rect(12, 14, 40, 8, kWhite);
            c.circle(32, 38, 10, kBlue);
            c.circle(28, 34, 3, kWhite);
            c.circle(36, 40, 2, kWhite);
            break;
        case 32:  // washing fluid bottle
            c.round(14, 18, 36, 40, 6, rgb(0x4cc0e0));
            c.rect(20, 8, 12, 12, kBlue);
            c.ring(42, 26, 6, 8, 3, rgb(0x4cc0e0));
            c.rect(18, 32, 28, 14, kWhite);
            c.circle(32, 39, 4, kBlue);
            break;
        case 33:  // dry cleaning: coat on a hanger
            // 180 to 450 is three quarters of a circle: from the left over the top and the right
            // to the bottom, (32, 17). That is where the two arms of the hanger meet, at (32, 16),
            // so the hook looks attached.
            c.arc(32, 12, 5, 2, 180, 450, kSteel);
            c.line(10, 26, 32, 16, 2, kSteel);
            c.line(54, 26, 32, 16, 2, kSteel);
            c.poly({{12, 26}, {52, 26}, {48, 58}, {16, 58}}, rgb(0x8d6fc4));
            // The same outline again in a pale blue of alpha 110 lays a film over the coat, like a
            // plastic cover. Both polygons have to change together. The collar comes after it and
            // so keeps its full white.
            c.poly({{12, 26}, {52, 26}, {48, 58}, {16, 58}}, rgba(0xe6f6ff, 110));
            c.poly({{26, 26}, {32, 36}, {38, 26}}, kWhite);
            break;
        case 41:  // currency exchange
            coin(c, 22, 24, 14);
            // The silver coin repeats the layout of coin by hand, with a face 2 smaller and
            // shifted by 1, because coin has its gold colours built in.
            c.circle(42, 42, 14, kSilver);
            c.circle(41, 41, 12, rgb(0xe6ebf2));
            c.rect(39, 34, 4, 14, kSteel);
            c.line(46, 10, 56, 18, 3, kGreen);
            c.line(18, 54, 8, 46, 3, kGreen);
            break;
        case 42:  // safe
            c.round(8, 10, 48, 46, 4, kSteel);
            c.round(12, 14, 40, 38, 3, kSilver);
            c.circle(32, 33, 10, kSteel);
            c.circle(32, 33, 6, kSilver);
            c.line(32, 33, 32, 25, 2, kBlack);
            c.rect(12, 56, 8, 4, kBlack);
            c.rect(44, 56, 8, 4, kBlack);
            break;
        case 43:  // gold bars
            // The lower bars start at x 6, 24 and 42. Each is 20 wide at the base but the step is
            // 18, so a bar covers the last 2 of the one before it. The upper pair, centred on x 26
            // and 44, sits over the joints.
            for (int i = 0; i < 3; ++i) {
                float x = 6 + i * 18, y = 38;
                c.poly({{x + 3, y}, {x + 17, y}, {x + 20, y + 14}, {x, y + 14}}, kGoldDark);
                c.poly({{x + 4, y + 1}, {x + 16, y + 1}, {x + 17, y + 7}, {x + 3, y + 7}}, kGold);
            }
            c.poly({{19, 22}, {33, 22}, {36, 36}, {16, 36}}, kGoldDark);
            c.poly({{20, 23}, {32, 23}, {33, 29}, {19, 29}}, kGold);
            c.poly({{37, 22}, {51, 22}, {54, 36}, {34, 36}}, kGoldDark);
            c.poly({{38, 23}, {50, 23}, {51, 29}, {37, 29}}, kGold);
            break;
        case 51:  // airplane
            c.round(6, 28, 52, 10, 5, kWhite);
            // The wings mirror each other about y 33, the middle of the fuselage: 10 pairs with 56
            // and 30 with 36. Moving the fuselage means moving both.
            c.poly({{24, 30}, {40, 30}, {30, 10}, {24, 10}}, kBlue);
            c.poly({{24, 36}, {40, 36}, {30, 56}, {24, 56}}, kBlue);
            c.poly({{50, 30}, {58, 16}, {54, 30}}, kRed);
            for (int i = 0; i < 4; ++i) c.rect(14 + i * 6, 31, 3, 3, kSky);
            break;
        case 52:  // passport
            c.round(12, 8, 40, 50, 4, rgb(0x2f4f8f));
            c.ring(32, 30, 10, 10, 2, kGold);
            c.line(22, 30, 42, 30, 1.5f, kGold);
            c.arc(32, 30, 10, 1.5f, 0, 360, kGold);
            c.ellipse(32, 30, 4, 10, Col{});
            c.line(32, 20, 32, 40, 1.5f, kGold);
            c.rect(20, 46, 24, 3, kGold);
            break;
        case 53:  // hotel: bed and key
            c.rect(8, 34, 48, 14, kWhite);
            c.round(8, 22, 14, 14, 3, kSky);
            c.rect(6, 20, 4, 34, kWood);
            c.rect(54, 30, 4, 24, kWood);
            c.rect(22, 30, 34, 6, rgb(0xe2453c));
            c.ring(44, 12, 6, 6, 3, kGold);
            c.line(38, 16, 28, 22, 3, kGold);
            break;
        case 61:  // x-ray film
            c.round(8, 8, 48, 48, 3, rgb(0x1f2a44));
            c.line(32, 14, 32, 50, 3, rgb(0xdde8f5));
            // Four pairs of ribs sit 7 apart. The two arcs mirror each other about the top, 270
            // degrees, and stop 20 short of it on either side, at 250 and 290, which leaves the
            // space around the spine free.
            for (int i = 0; i < 4; ++i) {
                c.arc(32, 22 + i * 7, 14, 2, 200, 250, rgb(0xdde8f5));
                c.arc(32, 22 + i * 7, 14, 2, 290, 340, rgb(0xdde8f5));
            }
            break;
        case 62:  // blood bag
            c.round(14, 10, 36, 38, 8, rgb(0xd7263d));
            c.rect(18, 14, 28, 8, rgba(0xffffff, 140));
            c.line(32, 48, 32, 60, 3, rgb(0xd7263d));
            // heart hangs lower than its centre: with r 6 at y 32 it spans 27.5 to 38, below the
            // pale label that ends at 22.
            heart(c, 32, 32, 6, kWhite);
            c.rect(28, 4, 8, 8, kSilver);
            break;
        case 63:  // ECG monitor
            c.round(6, 10, 52, 38, 4, kSteel);
            c.rect(10, 14, 44, 30, rgb(0x0f2a1c));
            // The trace is one path in five pieces, each starting where the last one ended: (22,
            // 30), (26, 18), (31, 40), (35, 30). Its ends at x 10 and 54 are the edges of the
            // screen. Moving a corner means changing two lines.
            c.line(10, 30, 22, 30, 2, kGreen);
            c.line(22, 30, 26, 18, 2, kGreen);
            c.line(26, 18, 31, 40, 2, kGreen);
            c.line(31, 40, 35, 30, 2, kGreen);
            c.line(35, 30, 54, 30, 2, kGreen);
            c.rect(26, 48, 12, 8, kSteel);
            break;
    }
}

// Covers types 0 to 6, so its entry in the sheet's row table is 7. Several foods here are stacked
// layers with shared edges, so a new height for one layer means shifting those next to it.
void drawRestaurant(Canvas& c, int type, int idx) {
    switch (type * 10 + idx) {
        case 1:  // ice pop
            c.round(20, 6, 24, 40, 10, rgb(0xff6f91));
            c.round(20, 6, 24, 14, 10, rgb(0xffa0b8));
            c.round(29, 44, 6, 16, 3, kWood);
            c.rect(24, 24, 3, 14, rgba(0xffffff, 130));
            break;
        case 2:  // cone
            c.poly({{18, 30}, {46, 30}, {32, 60}}, rgb(0xe5a85a));
            c.line(22, 36, 40, 46, 1, rgb(0xb87a38));
            c.line(42, 36, 24, 46, 1, rgb(0xb87a38));
            // The scoops follow the cone. The lower one reaches y 35 and hides the middle of the
            // cone's flat top at 30, so it seems to sit inside.
            c.circle(32, 22, 13, rgb(0xfff1c9));
            c.circle(32, 12, 9, rgb(0xff9fbf));
            break;
        case 3:  // sundae
            c.poly({{12, 30}, {52, 30}, {42, 48}, {22, 48}}, kGlass);
            c.rect(28, 48, 8, 6, kGlass);
            c.ellipse(32, 56, 12, 3, kGlass);
            // The scoops are painted over the glass and reach y 35, below its rim at 30, so they
            // look sunk into it.
            c.circle(24, 26, 9, rgb(0xfff1c9));
            c.circle(40, 26, 9, rgb(0x8a5a34));
            c.circle(32, 18, 9, rgb(0xff9fbf));
            c.circle(32, 7, 4, kRed);
            break;
        case 11:  // salmon nigiri
            c.round(10, 32, 44, 18, 8, kWhite);
            c.round(8, 22, 48, 16, 7, rgb(0xff8a5c));
            for (int i = 0; i < 4; ++i) c.line(16 + i * 10, 24, 20 + i * 10, 36, 2, rgb(0xffc2a0));
            // The dark band wraps both fish and rice, so it has to come after the light streaks
            // that would otherwise cross it.
            c.rect(28, 30, 8, 22, rgb(0x2b3a2b));
            break;
        case 12:  // ramen bowl
            // The bowl is a lower half disc of radius 24, and the soup, an ellipse of the same
            // half width, hides its flat edge. The chopsticks come after the soup and end at y 30,
            // inside it, so they appear to dip in.
            c.pie(32, 32, 24, 0, 180, kRed);
            c.ellipse(32, 32, 24, 6, rgb(0xf5d38a));
            c.ellipse(24, 31, 6, 3, kWhite);
            c.circle(38, 30, 4, kYellow);
            c.line(36, 4, 46, 30, 2, kWood);
            c.line(42, 4, 50, 30, 2, kWood);
            c.rect(22, 42, 20, 3, kWhite);
            break;
        case 13:  // sake bottle and cup
            bottle(c, 12, 8, 22, 48, kWhite, rgb(0x3d7dd8));
            c.round(40, 40, 16, 14, 3, kWhite);
            c.ellipse(48, 40, 8, 2, rgb(0x3d7dd8));
            break;
        case 21:  // pizza
            c.circle(32, 32, 26, rgb(0xe5a85a));
            c.circle(32, 32, 22, rgb(0xf4d35e));
            // The first entry spells out std::pair, which fixes the type of the list; the bare
            // braces after it convert to that type. The slices are placed by hand and stay within
            // the cheese: the farthest, at (38, 20), reaches about 18 from the middle against a
            // radius of 22.
            for (auto [x, y] : {std::pair{22, 24}, {38, 20}, {42, 36}, {26, 40}, {32, 31}})
                c.circle(x, y, 4.5f, kRed);
            c.circle(44, 26, 2, kLeaf);
            c.circle(20, 34, 2, kLeaf);
            break;
        case 22:  // muffin
            c.poly({{16, 34}, {48, 34}, {44, 56}, {20, 56}}, kPink);
            // The pleats stand at x 20, 27, 34 and 41. The muffin top reaches y 44 and is painted
            // after them, so it hides their upper ends and the edge of the paper cup.
            for (int i = 0; i < 4; ++i) c.rect(20 + i * 7, 36, 2, 18, shade(kPink, 0.8f));
            c.circle(32, 28, 16, rgb(0x8a5a34));
            c.circle(26, 24, 2, rgb(0x4a2a14));
            c.circle(36, 22, 2, rgb(0x4a2a14));
            c.circle(38, 30, 2, rgb(0x4a2a14));
            break;
        case 23:  // baguette
            c.line(8, 50, 54, 14, 12, rgb(0xe0a050));
            // Each cut lies 10 right and 8 up from the last, close to the loaf's own slope of 36
            // up over 46 across, so the cuts follow the crust from (16, 40) to (46, 16).
            for (int i = 0; i < 4; ++i)
                c.line(16 + i * 10, 40 - i * 8, 22 + i * 10, 46 - i * 8, 2, rgb(0xf5d38a));
            break;
        case 31:  // sausages on a plate
            // plate goes first, since the sausages lie on it. With rx 26 it spans x 6 to 58, so it
            // shows beyond both of them.
            plate(c, 32, 46, 26);
            c.round(10, 28, 44, 10, 5, rgb(0xc8553d));
            c.round(12, 38, 40, 10, 5, rgb(0xb24733));
            c.line(16, 30, 50, 30, 1, rgba(0xffffff, 120));
            break;
        case 32:  // paper cone of fries
            c.poly({{16, 26}, {48, 26}, {32, 60}}, kRed);
            c.rect(20, 28, 24, 4, kWhite);
            // The fries are 4 wide at a step of 5, which leaves a gap of 1 between them. i % 3
            // staggers the tops at y 8, 12 and 16, and with one shared length the lower ends are
            // staggered too.
            for (int i = 0; i < 6; ++i) c.rect(18 + i * 5, 8 + (i % 3) * 4, 4, 20, kYellow);
            break;
        case 33:  // cheese hot dog
            c.round(6, 30, 52, 20, 10, rgb(0xe5a85a));
            c.round(4, 26, 56, 10, 5, rgb(0xc8553d));
            for (int i = 0; i < 5; ++i) c.line(10 + i * 10, 24, 15 + i * 10, 30, 3, kYellow);
            break;
        case 41:  // panini
            // The layers are stacked without gaps, from the bottom up: bread from y 50 to 40, then
            // 40 to 34, 34 to 30, 30 to 26, and the upper bread to 14.
            c.poly({{6, 40}, {58, 40}, {52, 50}, {12, 50}}, rgb(0xe0a050));
            c.rect(8, 34, 48, 6, kLeaf);
            c.rect(10, 30, 44, 4, kRed);
            c.rect(8, 26, 48, 4, kYellow);
            c.round(6, 14, 52, 12, 5, rgb(0xe0a050));
            break;
        case 42:  // spaghetti
            plate(c, 32, 44, 28);
            c.ellipse(32, 36, 20, 10, rgb(0xf5d38a));
            // Four arches of radius 6 stand just 5 apart, so they cross one another and suggest
            // tangled strands. The sauce comes after them to lie on top.
            for (int i = 0; i < 4; ++i) c.arc(24 + i * 5, 36, 6, 1.5f, 180, 360, rgb(0xe0b060));
            c.circle(26, 32, 4, rgb(0x8a3a22));
            c.circle(36, 30, 4, rgb(0x8a3a22));
            c.circle(32, 26, 2, kLeaf);
            break;
        case 43:  // cream cake
            c.round(8, 26, 48, 28, 4, kWhite);
            c.rect(8, 38, 48, 4, kPink);
            // The dollops are centred on the cake's top edge, y 26, so their lower halves melt
            // into the white and just the upper halves show as bumps.
            for (int i = 0; i < 4; ++i) c.circle(14 + i * 12, 26, 5, kWhite);
            c.circle(20, 20, 4, kRed);
            c.circle(44, 20, 4, kRed);
            c.circle(32, 18, 4, kRed);
            break;
        case 51:  // orange juice
            c.poly({{18, 16}, {46, 16}, {42, 58}, {22, 58}}, kGlass);
            // The juice is a little narrower than the glass and starts at y 24, not 16, so the
            // glass remains visible as a rim and as the empty part above. The straw is painted
            // over both.
            c.poly({{19, 24}, {45, 24}, {42, 56}, {22, 56}}, kOrange);
            c.line(38, 4, 34, 30, 3, kRed);
            c.circle(46, 16, 7, rgb(0xffb347));
            c.circle(46, 16, 4, rgb(0xffd27f));
            break;
        case 52:  // sliced bread
            c.round(8, 20, 34, 34, 8, rgb(0xc8843c));
            c.round(26, 16, 30, 38, 8, rgb(0xe0a050));
            // The crumb is the front slice inset by 4 on each side: 26 + 4, 16 + 4, 30 - 8 and 38
            // - 8. The crust is what remains around it.
            c.round(30, 20, 22, 30, 6, rgb(0xfbe8c0));
            break;
        case 53:  // oven mitt
            c.round(18, 8, 28, 40, 12, kRed);
            c.round(8, 22, 14, 20, 7, kRed);
            c.rect(16, 46, 32, 10, kWhite);
            for (int i = 0; i < 3; ++i) c.circle(26 + i * 8, 24, 2.5f, kWhite);
            break;
        case 61:  // cola cup
            c.poly({{16, 16}, {48, 16}, {44, 58}, {20, 58}}, kRed);
            c.rect(14, 12, 36, 6, kWhite);
            c.line(36, 2, 32, 14, 3, kWhite);
            // 200 to 520 is a sweep of 320 degrees, which leaves a gap of 40 on the left, from 160
            // to 200. Like the other arcs that pass 360, it needs arc to carry on across zero.
            c.arc(32, 36, 8, 3, 200, 520, kWhite);
            break;
        case 62:  // chips bag
            c.poly({{12, 10}, {52, 10}, {48, 34}, {52, 58}, {12, 58}, {16, 34}}, kYellow);
            c.rect(12, 10, 40, 5, kRed);
            c.rect(12, 53, 40, 5, kRed);
            c.ellipse(32, 34, 10, 7, rgb(0xf0c060));
            c.ellipse(30, 33, 4, 3, rgb(0xffe08a));
            break;
        case 63:  // hamburger
            // The layers touch or overlap by 1, as where the cheese starts at 33 and the lettuce
            // ends at 34, so no background shows between them. The seeds come last to lie on the
            // bun.
            c.pie(32, 28, 24, 180, 360, rgb(0xe0a050));
            c.rect(8, 28, 48, 6, kLeaf);
            c.rect(8, 33, 48, 4, kYellow);
            c.round(8, 36, 48, 8, 3, rgb(0x7a3a22));
            c.round(8, 44, 48, 10, 4, rgb(0xe0a050));
            for (int i = 0; i < 4; ++i) c.rect(16 + i * 9, 16 + (i % 2) * 3, 3, 2, kCream);
            break;
    }
}

// Covers types 0 to 8, so its entry in the sheet's row table is 9.
void drawRetail(Canvas& c, int type, int idx) {
    switch (type * 10 + idx) {
        case 1:  // apple
            // Three circles of one colour merge into the fruit: two side by side make the dip at
            // the top, and the lower one fills the base between them. They have to keep the same
            // colour to read as one shape.
            c.circle(24, 36, 16, kRed);
            c.circle(40, 36, 16, kRed);
            c.circle(32, 44, 14, kRed);
            c.line(32, 20, 34, 8, 3, kWoodDark);
            c.ellipse(42, 12, 8, 4, kLeaf);
            c.circle(22, 30, 4, rgba(0xffffff, 150));
            break;
        case 2:  // bananas
            // Each banana is a short piece of a large circle whose centre lies far to the right,
            // the first even above the canvas at (50, -6). The step of 4 left and 5 down fans them
            // out, and the lighter middle one keeps them apart. Their upper ends gather near the
            // stem at x 8 to 14.
            for (int i = 0; i < 3; ++i)
                c.arc(50 - i * 4, -6 + i * 5, 40, 10, 100, 168, i == 1 ? rgb(0xffe066) : kYellow);
            c.rect(8, 8, 6, 8, kWoodDark);
            break;
        case 3:  // pineapple
            c.ellipse(32, 42, 15, 18, rgb(0xf0b43c));
            // Each pass lays two lines that cross at x 32 and moves 7 down, so four passes make
            // the diamond pattern of the skin. The leaves follow and cover the top of the fruit.
            for (int i = 0; i < 4; ++i) {
                c.line(18, 30 + i * 7, 46, 36 + i * 7, 1.5f, rgb(0xc8842a));
                c.line(46, 30 + i * 7, 18, 36 + i * 7, 1.5f, rgb(0xc8842a));
            }
            c.poly({{32, 24}, {20, 4}, {30, 18}, {32, 2}, {34, 18}, {44, 4}}, kLeaf);
            break;
        case 11:  // flower
            c.line(32, 30, 32, 60, 3, kLeaf);
            c.ellipse(24, 48, 8, 4, kLeaf);
            // Six petals are 60 degrees apart, the first one to the right at (42, 22). At distance
            // 10 neighbours are also 10 apart, less than their width of 14, so they overlap. The
            // yellow centre goes last to cover the place where they meet.
            for (int i = 0; i < 6; ++i) {
                float a = i * 60 * 3.14159f / 180;
                c.circle(32 + std::cos(a) * 10, 22 + std::sin(a) * 10, 7, kPink);
            }
            c.circle(32, 22, 6, kYellow);
            break;
        case 12:  // flower pot
            c.poly({{16, 36}, {48, 36}, {44, 58}, {20, 58}}, rgb(0xd0643a));
            c.rect(14, 34, 36, 6, rgb(0xe07a4a));
            c.ellipse(24, 22, 8, 12, kLeaf);
            c.ellipse(40, 22, 8, 12, kGreen);
            c.ellipse(32, 16, 7, 14, kLeaf);
            c.circle(32, 8, 4, kRed);
            break;
        case 13:  // watering can
            c.round(14, 24, 32, 30, 5, kGreen);
            c.poly({{44, 40}, {58, 18}, {60, 22}, {48, 46}}, kGreen);
            c.arc(30, 24, 12, 4, 180, 360, kLeaf);
            for (int i = 0; i < 3; ++i) c.rect(56 + i, 10 + i * 3, 2, 2, kSky);
            break;
        case 21:  // jump rope
            c.arc(32, 32, 22, 2, 40, 320, kRed);
            c.round(4, 40, 8, 16, 3, kWood);
            c.round(52, 40, 8, 16, 3, kWood);
            break;
        case 22:  // tennis racquet
            c.ellipse(26, 24, 16, 20, kBlue);
            // The pale face is 4 smaller than the blue ellipse in both directions, and what
            // remains of the blue is the frame.
            c.ellipse(26, 24, 12, 16, rgb(0xeaf4ff));
            // Counting from -2 to 2 keeps the strings even about the centre of the face: x 18 to
            // 34 in steps of 4 and y 14 to 34 in steps of 5.
            for (int i = -2; i <= 2; ++i) {
                c.line(26 + i * 4, 9, 26 + i * 4, 39, 1, kSteel);
                c.line(15, 24 + i * 5, 37, 24 + i * 5, 1, kSteel);
            }
            c.line(34, 42, 48, 58, 5, kBlack);
            c.circle(50, 16, 7, rgb(0xd9f03c));
            break;
        case 23:  // rugby ball
            c.ellipse(32, 32, 26, 16, rgb(0x9a4a22));
            c.line(20, 32, 44, 32, 2, kWhite);
            for (int i = 0; i < 4; ++i) c.line(25 + i * 5, 28, 25 + i * 5, 36, 2, kWhite);
            c.ring(32, 32, 26, 16, 2, rgb(0x7a3a1a));
            break;
        case 31:  // toaster
            c.round(8, 24, 48, 32, 8, kSilver);
            c.rect(18, 24, 8, 4, kBlack);
            c.rect(36, 24, 8, 4, kBlack);
            // Both slices end at y 26, inside the slots that run from 24 to 28, so they seem to
            // stand in them. They have to come after the slots.
            c.round(18, 10, 10, 16, 3, rgb(0xe0a050));
            c.round(36, 12, 10, 14, 3, rgb(0xe0a050));
            c.rect(50, 34, 8, 4, kBlack);
            c.rect(14, 36, 24, 3, rgba(0xffffff, 170));
            break;
        case 32:  // refrigerator
            c.round(14, 4, 36, 56, 4, rgb(0xe6f2fa));
            // The line at y 22 splits the front into two doors, and each has a handle of its own,
            // one ending at 18 and the other starting at 28.
            c.rect(14, 22, 36, 2, kSteel);
            c.rect(42, 10, 3, 8, kSteel);
            c.rect(42, 28, 3, 14, kSteel);
            c.rect(18, 8, 4, 10, rgba(0xffffff, 255));
            break;
        case 33:  // home theater
            c.round(10, 10, 44, 30, 2, kBlack);
            c.rect(13, 13, 38, 24, rgb(0x3d7dd8));
            // The hill stands on the lower corners of the picture, x 13 and 13 + 38 = 51 at y 13 +
            // 24 = 37, so it has to follow any change to the screen.
            c.poly({{13, 37}, {30, 20}, {51, 37}}, rgb(0x6fd0f0));
            c.rect(28, 40, 8, 6, kBlack);
            c.round(2, 30, 8, 26, 2, rgb(0x55506a));
            c.round(54, 30, 8, 26, 2, rgb(0x55506a));
            c.circle(6, 46, 2.5f, kBlack);
            c.circle(58, 46, 2.5f, kBlack);
            c.rect(18, 48, 28, 6, rgb(0x55506a));
            break;
        case 41:  // table lamp
            c.poly({{18, 10}, {46, 10}, {54, 32}, {10, 32}}, kYellow);
            c.rect(30, 32, 4, 18, kWoodDark);
            c.ellipse(32, 52, 14, 5, kWoodDark);
            // The light is painted last with alpha 90 of 255, so the stem and the foot remain
            // visible through it. It starts from the lower edge of the shade, y 32.
            c.poly({{10, 32}, {54, 32}, {60, 44}, {4, 44}}, rgba(0xfff2a0, 90));
            break;
        case 42:  // chair
            c.round(16, 6, 30, 30, 4, kWood);
            c.round(20, 10, 22, 22, 3, rgb(0xe2453c));
            c.rect(12, 34, 40, 8, kWoodDark);
            c.rect(14, 42, 5, 18, kWoodDark);
            c.rect(45, 42, 5, 18, kWoodDark);
            break;
        case 43:  // desk
            c.rect(4, 24, 56, 6, kWood);
            c.rect(6, 30, 4, 28, kWoodDark);
            c.rect(36, 30, 22, 28, kWoodDark);
            c.rect(39, 34, 16, 9, kWood);
            c.rect(39, 46, 16, 9, kWood);
            c.rect(45, 38, 4, 2, kGold);
            c.rect(45, 50, 4, 2, kGold);
            c.rect(12, 14, 14, 10, kSky);
            break;
        case 51:  // wall brush
            c.rect(10, 30, 44, 24, rgb(0xf5d38a));
            // A step of 5.6 spreads eight bristles from x 12 to 51.2, within the block that runs
            // from 10 to 54.
            for (int i = 0; i < 8; ++i) c.line(12 + i * 5.6f, 44, 12 + i * 5.6f, 54, 1, rgb(0xc89a50));
            c.rect(8, 24, 48, 8, kSteel);
            c.round(26, 4, 12, 22, 4, kRed);
            break;
        case 52:  // paint can
            c.round(12, 20, 40, 36, 4, kSilver);
            c.ellipse(32, 20, 20, 6, kBlue);
            c.rect(12, 30, 40, 14, kBlue);
            c.poly({{20, 20}, {26, 20}, {26, 34}, {23, 38}, {20, 34}}, kBlue);
            c.arc(32, 22, 22, 2, 200, 340, kSteel);
            break;
        case 53:  // drill
            c.round(8, 16, 38, 18, 6, kOrange);
            c.rect(44, 22, 8, 6, kSteel);
            c.line(52, 25, 62, 25, 2, kSteel);
            c.poly({{18, 34}, {32, 34}, {30, 58}, {16, 58}}, kBlack);
            c.rect(32, 36, 6, 8, kBlack);
            break;
        case 61:  // dictionary
            book(c, 10, 8, 40, 48, rgb(0x2f6f8f));
            c.rect(16, 16, 24, 10, kGold);
            // This strip is wider than the one book paints and runs from x 46 to 52, past the
            // cover's right edge at 50, which makes the volume look thick.
            c.rect(46, 10, 6, 44, kCream);
            break;
        case 62:  // series of books
            // The step of 12 equals the width, so the books touch. Their heights differ, but y + h
            // is 58 for all four, so they stand on one shelf; keep that sum when changing a
            // height. The last book is a thick slanted line that ends at the same level.
            book(c, 4, 14, 12, 44, kRed);
            book(c, 16, 10, 12, 48, kBlue);
            book(c, 28, 16, 12, 42, kGreen);
            book(c, 40, 12, 12, 46, kOrange);
            c.line(52, 18, 60, 58, 10, kPurple);
            break;
        case 63:  // ornate hardcover
            book(c, 8, 6, 48, 52, rgb(0x8a2a3a));
            c.frame(14, 12, 34, 40, kGold, 2);
            c.star(31, 32, 8, 3.5f, 4, kGold, 0);
            break;
        case 71:  // teddy bear
            // Ears and body come before the head, which then covers the parts of them that lie
            // behind it. The bow follows the body, since it lies across its top at y 34 to 38.
            c.circle(20, 12, 6, rgb(0xa86f48));
            c.circle(44, 12, 6, rgb(0xa86f48));
            c.ellipse(32, 44, 16, 16, rgb(0xa86f48));
            c.circle(32, 22, 13, rgb(0xa86f48));
            c.ellipse(32, 27, 6, 4, rgb(0xe0b48a));
            c.circle(27, 19, 2, kBlack);
            c.circle(37, 19, 2, kBlack);
            c.circle(32, 25, 1.8f, kBlack);
            c.ellipse(32, 46, 8, 9, rgb(0xe0b48a));
            c.poly({{26, 34}, {38, 34}, {32, 38}}, kRed);
            break;
        case 72:  // rocking horse
            // 50 to 130 is even about the lowest point, 90 degrees. The rocker's ends fall at
            // about x 14 and 50 and y 41, which is where the two legs end; a new radius or span
            // means moving the feet.
            c.arc(32, 20, 28, 4, 50, 130, kRed);
            c.line(18, 30, 14, 42, 3, kWood);
            c.line(44, 30, 50, 42, 3, kWood);
            c.round(14, 22, 34, 12, 6, kWood);
            c.round(40, 8, 12, 20, 5, kWood);
            c.round(46, 8, 14, 8, 4, kWood);
            c.line(40, 10, 36, 24, 3, kWoodDark);
            c.circle(50, 12, 1.5f, kBlack);
            c.rect(24, 20, 10, 4, kRed);
            break;
        case 73:  // doll
            c.circle(32, 16, 10, kSkin1);
            // The hair sweeps 220 degrees over the top of the head, from 20 below the horizontal
            // on one side to 20 below on the other, and leaves the face open underneath.
            c.arc(32, 14, 12, 5, 160, 380, rgb(0xf2c14e));
            c.poly({{24, 26}, {40, 26}, {50, 56}, {14, 56}}, kPink);
            c.rect(20, 40, 24, 3, kWhite);
            c.circle(28, 16, 1.5f, kBlack);
            c.circle(36, 16, 1.5f, kBlack);
            c.arc(32, 19, 3, 1.2f, 20, 160, kRed);
            break;
        case 81:  // guitar
            // The centres of the two circles are about 17 apart, less than the sum of their radii,
            // 24, so they merge into one body with a waist. The sound hole and neck are painted
            // over them.
            c.circle(24, 44, 14, rgb(0xe08a3c));
            c.circle(34, 30, 10, rgb(0xe08a3c));
            c.circle(26, 42, 4, kBlack);
            c.line(32, 34, 52, 8, 4, kWoodDark);
            c.round(48, 2, 10, 10, 2, kWoodDark);
            c.rect(18, 50, 10, 3, kWoodDark);
            break;
        case 82:  // violin
            c.ellipse(28, 44, 12, 12, rgb(0xb0542a));
            c.ellipse(32, 28, 9, 9, rgb(0xb0542a));
            c.rect(28, 34, 8, 4, rgb(0xb0542a));
            c.line(33, 22, 44, 4, 3, kBlack);
            c.line(44, 18, 14, 58, 1.5f, kCream);
            c.rect(26, 40, 2, 6, kBlack);
            c.rect(34, 40, 2, 6, kBlack);
            break;
        case 83:  // piano keyboard
            c.round(4, 14, 56, 36, 3, kBlack);
            c.rect(8, 28, 48, 18, kWhite);
            // 48 wide at 6 a key gives eight white keys, so seven lines divide them, at x 14 to
            // 50.
            for (int i = 1; i < 8; ++i) c.rect(8 + i * 6, 28, 1, 18, kSteel);
            // The black keys use the numbers of the dividing lines. Key 1 spans 12 to 16, centred
            // on the line at 14. Leaving out 3 and 7 gives the usual groups of two and three.
            for (int i : {1, 2, 4, 5, 6}) c.rect(6 + i * 6, 28, 4, 10, kBlack);
            c.rect(12, 18, 40, 6, kWoodDark);
            break;
    }
}

// Apartments sell nothing; their slots still get pictures: a key, a sofa and a lamp in the house colour.
void drawApartment(Canvas& c, int type, int idx) {
    // The house colour depends on the type alone, while the item alone picks the picture, so the
    // houses share three drawings in different colours.
    Col theme = apartmentColour(type);
    switch (idx) {
        case 1:
            // The shaft starts at x 30, inside the ring's right edge at 32, so the two join. The
            // tag below carries the house colour, as the key itself is gold.
            c.ring(20, 24, 12, 12, 5, kGold);
            c.rect(30, 22, 28, 5, kGold);
            c.rect(48, 26, 4, 8, kGold);
            c.rect(54, 26, 4, 10, kGold);
            c.round(4, 40, 30, 18, 4, theme);
            c.circle(12, 49, 3, kWhite);
            break;
        case 2:
            c.round(6, 26, 52, 22, 6, theme);
            // The back is lighter and the arms darker than the seat, which keeps the parts apart
            // although they come from one colour.
            c.round(10, 18, 44, 16, 6, shade(theme, 1.15f));
            c.round(2, 30, 10, 20, 4, shade(theme, 0.85f));
            c.round(52, 30, 10, 20, 4, shade(theme, 0.85f));
            c.rect(10, 48, 4, 8, kWoodDark);
            c.rect(50, 48, 4, 8, kWoodDark);
            break;
        // Item 3 ends up here, and so does any other number, so an apartment gets a picture for
        // whatever item is asked; the other genres paint nothing for an unknown one.
        default:
            c.poly({{20, 8}, {44, 8}, {52, 28}, {12, 28}}, theme);
            c.rect(30, 28, 4, 22, kWoodDark);
            c.ellipse(32, 52, 14, 5, kWoodDark);
            c.poly({{12, 28}, {52, 28}, {58, 38}, {6, 38}}, rgba(0xfff2a0, 90));
            break;
    }
}

}  // namespace

// Looks up the house colour for an apartment type, 0 to 25. Other values, such as -1 or 26, get
// the first colour and do not read outside the table. The 26 entries match the first row count in
// drawProductSheet, so a new apartment type needs both, as well as the bound in the return line.
Col apartmentColour(int type) {
    static const uint32_t cols[26] = {0xf7a1c4, 0x9a9a9a, 0xd94040, 0xd9b27c, 0x3f7fd0, 0x6c8ebf, 0xbfc7d5,
                                      0x566070, 0xd23c3c, 0x8d9aab, 0x57b05a, 0x7a3f9a, 0xe9e4da, 0xb08a5a,
                                      0x2e2a3a, 0xe8507a, 0x8a5a34, 0x7ec8f0, 0xff8fc0, 0x4a3f8f, 0xf08a2a,
                                      0x9bd36b, 0x4a4a5a, 0xc89a50, 0x2ec4c4, 0xf2b6a0};
    return rgb(cols[(type >= 0 && type < 26) ? type : 0]);
}

// Paints one icon and returns it. genre runs from 1 to 6, type counts from 0 and idx from 1, so
// (2, 1, 3) reaches drawApparel's case 13, the baby in a carrier. An unknown genre is not an
// error: the result is a canvas of the usual size with no shapes painted on it.
Canvas drawProduct(int genre, int type, int idx) {
    Canvas c(kProductSize, kProductSize);
    switch (genre) {
        case 1:
            drawApartment(c, type, idx);
            break;
        case 2:
            drawApparel(c, type, idx);
            break;
        case 3:
            drawFun(c, type, idx);
            break;
        case 4:
            drawService(c, type, idx);
            break;
        case 5:
            drawRestaurant(c, type, idx);
            break;
        case 6:
            drawRetail(c, type, idx);
            break;
        default:
            break;
    }
    // These two steps work on the whole icon, so they wait until the shapes are in place; run
    // earlier, they would treat parts that later shapes cover. The edge shading goes before the
    // ink line is added.
    c.edgeShade(0.82f);
    c.outline(kInk);
    return c;
}

}  // namespace artgen

namespace artgen {

void drawProductSheet(Sink& sink) {
    // Number of types per genre, from genre 1 on, hence rows[g - 1]. A new type needs its cases
    // and a higher count here, or it is left off the sheet. The present table gives 65 types, and
    // with three items each 195 pictures.
    static const int rows[6] = {26, 8, 8, 7, 7, 9};
    sink.beginSheet("product_all", true);
    for (int g = 1; g <= 6; ++g) {
        sink.family(g == 1 ? "apartment slot pictures" : "products, genre " + std::to_string(g));
        for (int t = 0; t < rows[g - 1]; ++t)
            for (int i = 1; i <= 3; ++i)
                sink.put("product_" + std::to_string(g) + "_" + std::to_string(t + 1) + "_" +
                             std::to_string(i) + ".png",
                         drawProduct(g, t, i));
    }
}

}  // namespace artgen
