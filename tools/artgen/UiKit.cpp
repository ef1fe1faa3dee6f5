/*
 * Paints small interface pictures in code: buttons, panels, badges, cards, icons and lift cars. A
 * drawing function creates a local Canvas, lays shapes on it from back to front and returns it by
 * value, so no state passes between calls and order within a function decides what stays visible.
 * Many finish with an ink outline, which has to come after the shapes it is meant to surround.
 * Some pictures build on others: the gift and bucks cards start from the plain card, the banner
 * shrinks finished lift cars, and both lift drawings take their colours from one table.
 */
#include "tools/artgen/UiKit.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/PeopleArt.h"
#include "tools/artgen/ProductArt.h"

namespace artgen {

using namespace pal;

// Paints the whole shape in the edge colour, then a smaller one on top, so the border is whatever
// the fill leaves uncovered. The inner radius drops by the inset to keep the border even round the
// corners, but not below 1: radius 14 with inset 3 gives 11. Width and height must exceed twice
// the inset.
void framedRound(Canvas& c, float x, float y, float w, float h, float r, Col edge, Col fill, float inset) {
    c.round(x, y, w, h, r, edge);
    c.round(x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(1.0f, r - inset), fill);
}

Canvas roundBadge(int size, Col col) {
    Canvas c(size, size);
    c.circle(size / 2.0f, size / 2.0f, size / 2.0f - 1, shade(col, 0.75f));
    // The face is 2 smaller in radius and sits 1 higher than the dark disc, so the rim shows 1
    // pixel at the top and 3 at the bottom, which reads as thickness.
    c.circle(size / 2.0f, size / 2.0f - 1, size / 2.0f - 3, col);
    c.ellipse(size / 2.0f, size * 0.3f, size * 0.3f, size * 0.12f, rgba(0xffffff, 90));
    return c;
}

std::vector<std::pair<std::string, Col>> buttonColours() {
    return {{"green", rgb(0x5dbb4c)},  {"yellow", rgb(0xf7c33a)}, {"gray", rgb(0x9aa0a8)},
            {"blue", rgb(0x4c8fe0)},   {"red", rgb(0xe2453c)},    {"orange", rgb(0xf39a3b)},
            {"purple", rgb(0x9d5cc9)}, {"pink", rgb(0xf58bb0)}};
}

// Size 1 is 50 wide, size 2 is 170, and other values give 110; the height is fixed at 50. Pressing
// darkens the face and moves it down over its base edge, while the canvas size stays the same, so
// the two states can be swapped in place.
Canvas button(Col col, int size, bool pressed) {
    int w = size == 1 ? 50 : size == 2 ? 170 : 110, h = 50;
    Canvas c(w, h);
    Col face = pressed ? shade(col, 0.85f) : col;
    // The base spans rows 6 to 46. At rest the face spans 4 to 42 and leaves 4 rows of edge below
    // it; pressed, it spans 7 to 48 and hides that lower edge.
    int drop = pressed ? 1 : 4;
    c.round(2, 6, w - 4, h - 10, 12, shade(col, 0.55f));                          // base edge
    c.round(2, 4 + (4 - drop), w - 4, h - 8 - drop, 12, face);                    // face
    c.round(6, 7 + (4 - drop), w - 12, (h - 14) * 0.45f, 8, shade(face, 1.18f));  // gloss
    c.outline(kInk);
    return c;
}

Canvas panel(int w, int h, Col col, bool titleBand) {
    Canvas c(w, h);
    framedRound(c, 1, 1, w - 2, h - 2, 14, shade(col, 0.7f), col);
    // Top of the pale content area. With a title the band takes rows 6 to 34, so content starts at
    // 40; without one only the 10 pixel margin remains.
    int top = titleBand ? 40 : 10;
    c.round(10, top, w - 20, h - top - 10, 9, rgb(0xfff8ea));
    c.roundFrame(10, top, w - 20, h - top - 10, 9, shade(col, 0.8f), 2);
    if (titleBand) {
        c.round(10, 6, w - 20, 28, 8, shade(col, 1.15f));
        c.rect(16, 9, w - 32, 3, rgba(0xffffff, 80));
    }
    c.outline(kInk);
    return c;
}

Canvas speechBubble(int w, int h, bool tailBottom) {
    Canvas c(w, h);
    // The body gives up 12 rows at the bottom for the tail, whose tip reaches h - 1. Text laid
    // over the bubble has to fit in this shorter height.
    int bh = tailBottom ? h - 12 : h;
    c.round(1, 1, w - 2, bh - 2, 12, kWhite);
    if (tailBottom)
        c.poly({{w * 0.2f, bh - 3.0f}, {w * 0.34f, bh - 3.0f}, {w * 0.18f, h - 1.0f}}, kWhite);
    else
        c.poly({{1, h * 0.4f}, {1, h * 0.7f}, {-6, h * 0.55f}}, kWhite);
    c.roundFrame(1, 1, w - 2, bh - 2, 12, rgb(0x9fd8f5), 2);
    c.outline(kInk);
    return c;
}

Canvas plate(int w, int h, Col fill, Col border) {
    Canvas c(w, h);
    // Low plates cannot hold a radius of 8, so it is capped just under half the height: a height
    // of 12 gives 5.
    float r = std::min(8.0f, h / 2.0f - 1);
    framedRound(c, 0, 0, w, h, r, border, fill);
    return c;
}

Canvas priceTag(int w, int h) {
    Canvas c(w, h);
    // The left side narrows to a point at mid height, and the hole and the strike line are centred
    // on the same row. The line runs from x = 16 to w - 6, so the width must be more than 22.
    c.poly({{12, 1}, {w - 2.0f, 1}, {w - 2.0f, h - 2.0f}, {12, h - 2.0f}, {1, h / 2.0f}}, rgb(0xffe9a8));
    c.circle(10, h / 2.0f, 3, rgb(0xc98f2a));
    c.rect(16, h / 2.0f - 0.5f, w - 22, 1, rgb(0xe0c070));
    c.outline(kInk);
    return c;
}

Canvas ribbonBadge(int w, int h, Col col) {
    Canvas c(w, h);
    // The notched tails go down first and the front band covers their middle. The band ends at h -
    // 10 and the tails at h - 4, leaving 6 rows showing below. Subtracting 0.0f keeps the value
    // but makes it a float, because braces reject narrowing a non-constant int.
    c.poly({{0, 8},
            {w - 0.0f, 8},
            {w - 8.0f, h / 2.0f + 4},
            {w - 0.0f, h - 4.0f},
            {0, h - 4.0f},
            {8, h / 2.0f + 4}},
           shade(col, 0.8f));
    c.round(6, 4, w - 12, h - 14, 4, col);
    c.outline(kInk);
    return c;
}

Canvas burst(int w, int h, Col col) {
    Canvas c(w, h);
    // The rays take their radius from the height alone, while the ellipse follows the width too.
    // On a wide burst the ellipse covers the side rays, and the tips show above and below it.
    c.star(w / 2.0f, h / 2.0f, h / 2.0f - 1, h / 2.0f - 6, 12, shade(col, 0.8f), 0);
    c.ellipse(w / 2.0f, h / 2.0f, w / 2.0f - 5, h / 2.0f - 6, col);
    c.ellipse(w / 2.0f, h * 0.35f, w * 0.3f, h * 0.1f, rgba(0xffffff, 60));
    c.outline(kInk);
    return c;
}

// Eight dots stand 45 degrees apart, growing in size and opacity to suggest a trail. Dot 0 has
// radius 3 and alpha 80; dot 7 has radius 5.8 and alpha 234, so the cast to uint8_t does not wrap.
// More dots or a steeper step would need that checked again.
Canvas spinner(int size) {
    Canvas c(size, size);
    for (int i = 0; i < 8; ++i) {
        float a = i * 45 * 3.14159f / 180;
        c.circle(size / 2.0f + std::cos(a) * size * 0.36f, size / 2.0f + std::sin(a) * size * 0.36f,
                 3 + i * 0.4f, withAlpha(kWhite, uint8_t(80 + i * 22)));
    }
    return c;
}

Canvas tab(int w, int h, Col col, bool selected) {
    Canvas c(w, h);
    // The shape is 14 taller than the canvas, which pushes its rounded lower corners past the
    // bottom edge and lets the tab run straight into what lies under it. The selected frame
    // overshoots for the same reason.
    framedRound(c, 1, 1, w - 2, h + 14, 10, shade(col, 0.7f), col);  // open at the bottom
    if (selected) c.roundFrame(3, 3, w - 6, h + 10, 8, kWhite, 2);
    c.outline(kInk);
    return c;
}

Canvas card(int w, int h, Col col) {
    Canvas c(w, h);
    framedRound(c, 1, 1, w - 2, h - 2, 10, shade(col, 0.75f), col);
    c.round(8, 8, w - 16, h * 0.3f, 6, rgba(0xffffff, 110));
    c.outline(kInk);
    return c;
}

// Genres 1 to 5 have their own picture; other values fall through to the purple bag. Genres 2 and
// 4 reuse product drawings at half size.
Canvas genreIcon(int genre) {
    Canvas c(36, 36);
    switch (genre) {
        case 1:
            c.poly({{4, 18}, {18, 5}, {32, 18}}, kRed);
            c.rect(8, 17, 20, 15, kCream);
            c.rect(15, 22, 6, 10, kWood);
            break;
        case 2:
            c.blitScaled(drawProduct(2, 5, 2), 2, 2, 0.5f);
            break;
        case 3:
            c.round(5, 10, 26, 18, 4, kGreen);
            c.circle(12, 19, 3, kWhite);
            c.circle(24, 19, 3, kWhite);
            break;
        case 4:
            c.blitScaled(drawProduct(4, 1, 1), 2, 2, 0.5f);
            break;
        case 5:
            c.line(12, 6, 12, 30, 3, kSilver);
            for (int i = 0; i < 3; ++i) c.line(9 + i * 3, 6, 9 + i * 3, 14, 1.5f, kSilver);
            c.round(21, 6, 6, 14, 3, kSilver);
            c.line(24, 18, 24, 30, 3, kSilver);
            break;
        default:
            c.poly({{7, 12}, {29, 12}, {31, 32}, {5, 32}}, kPurple);
            c.arc(18, 12, 6, 2, 180, 360, kPurple);
            break;
    }
    c.outline(kInk);
    return c;
}

Canvas giftCard() {
    Canvas c = card(84, 84, rgb(0xfff1b0));
    c.rect(8, 56, 68, 20, rgba(0xffffff, 120));
    return c;
}

Canvas bucksCard(int index) {
    Canvas c = card(122, 114, index == 4 ? rgb(0xf0c8f0) : rgb(0xc8f0a0));
    // Index 4 is a special card with its own colour and a star, and it shows as many notes as
    // index 1.
    int n = index == 4 ? 1 : index;
    // Draws two notes per step, each 8 right of and 3 above the one before. The start moves left
    // by 8 per step, so the fan keeps its middle: index 1 starts at x = 36 and 44, index 3 runs
    // from 20 to 60.
    for (int i = 0; i < n * 2; ++i) c.blit(bucksIcon(34), 44 - n * 8 + i * 8, 36 - i * 3);
    if (index == 4) c.star(90, 30, 12, 5, 5, kYellow);
    return c;
}

Canvas coinPile(int w, int h) {
    Canvas c(w, h);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row; ++i) c.blit(coinIcon(26), 6 + row * 12 + i * 20, h - 30 - row * 16);
    return c;
}

Canvas sexToggle(bool female, bool selected) {
    Canvas c(44, 44);
    // The pink or blue shows only when selected; otherwise both variants are silver and differ by
    // symbol alone.
    Col col = selected ? (female ? kPink : kBlue) : kSilver;
    c.circle(22, 22, 20, shade(col, 0.75f));
    c.circle(22, 21, 18, col);
    if (female) {
        c.ring(22, 17, 7, 7, 3, kWhite);
        c.rect(20.5f, 24, 3, 12, kWhite);
        c.rect(16, 29, 12, 3, kWhite);
    } else {
        c.ring(19, 25, 7, 7, 3, kWhite);
        c.line(24, 20, 32, 12, 3, kWhite);
        c.rect(26, 10, 7, 3, kWhite);
        c.rect(30, 10, 3, 7, kWhite);
    }
    c.outline(kInk);
    return c;
}

Canvas selectionFrame(int w, int h) {
    Canvas c(w, h);
    c.roundFrame(1, 1, w - 2, h - 2, 12, kYellow, 4);
    c.roundFrame(4, 4, w - 8, h - 8, 9, rgba(0xffffff, 160), 1);
    c.outline(kInk);
    return c;
}

Canvas mascot() {
    // a cheerful doorman in the lobby colours
    Canvas fig = drawFigure(false, 1, 2, 1, 1, 10003, 1);
    Canvas c(96, 140);
    // Puts the figure's point (34, 67) at the bottom centre of the canvas after doubling. The x
    // offset is -20, so the figure's first 10 columns fall outside the picture. A change of scale
    // must be made in both offsets as well.
    c.blitScaled(fig, 48 - 34 * 2, 140 - 67 * 2, 2);
    return c;
}

namespace {

// One palette per grade, shared by the car and its icon so that the two keep matching.
struct CarColours {
    Col frame, back, accent;
};

CarColours carColours(int grade) {
    switch (grade) {
        case 1:
            return {kWood, rgb(0xf3e2c4), kWoodDark};
        case 2:
            return {rgb(0xc86ad8), rgb(0xfde2ff), kYellow};
        case 3:
            return {kRed, rgb(0xfff0e8), kWhite};
        case 4:
            return {rgb(0xe6f2fa), rgb(0xbfeaff), rgb(0x2ec4c4)};
        // Grade 5 lands here, as does a grade outside 1 to 5.
        default:
            return {kGold, rgb(0xfff6d0), kWhite};
    }
}

}  // namespace

// Body, back wall and chassis are common to the grades; the switch then adds the decoration. Grade
// 5 is 15 pixels taller to make room for its jet, so callers cannot assume one height. The floor
// row is the same for all grades.
Canvas elevatorCar(int grade) {
    const int w = 48, h = grade == 5 ? 115 : 100;
    Canvas c(w, h);
    const int floorRow = 60;  // cabin floor: 21 points above the landing
    const auto [frame, back, accent] = carColours(grade);
    // the top car is narrower so its wings fit inside the picture
    const float sx = grade == 5 ? 7 : 2, cw = w - 2 * sx;
    c.line(w / 2.0f, 0, w / 2.0f, 8, 2, kSteel);
    if (grade == 2 || grade == 4)
        c.round(sx, 4, cw, floorRow + 6, 18, frame);
    else
        c.round(sx, 6, cw, floorRow + 4, 4, frame);
    c.round(sx + 4, 12, cw - 8, floorRow - 12, grade == 2 || grade == 4 ? 12 : 2, back);
    // chassis below the cabin floor
    c.round(sx + 1, floorRow, cw - 2, 81 - floorRow + 10, 4, shade(frame, 0.8f));
    c.rect(sx + 4, floorRow, cw - 8, 3, accent);
    c.rect(sx + 8, floorRow + 10, cw - 16, 4, shade(frame, 0.6f));
    switch (grade) {
        case 1:
            for (int x = 10; x < w - 8; x += 8) c.rect(x, 12, 1, floorRow - 12, shade(back, 0.85f));
            c.circle(w / 2.0f, 16, 3, kYellow);
            break;
        case 2:
            for (int i = 0; i < 5; ++i) c.star(10 + i * 7, 18 + (i % 2) * 10, 3, 1.2f, 5, accent);
            c.star(w / 2.0f, 4, 5, 2, 5, accent);
            break;
        case 3:
            c.rect(w / 2.0f - 5, 6, 3, floorRow + 4, accent);
            c.rect(w / 2.0f + 2, 6, 3, floorRow + 4, accent);
            // Repaints the back wall over the two stripes, which ran from row 6 to 70. They stay
            // visible only above the cabin and on the chassis, so this must follow them.
            c.rect(6, 12, w - 12, floorRow - 12, back);
            c.poly({{2, 6}, {w - 2.0f, 6}, {w - 1.0f, 1}, {1, 1}}, shade(frame, 0.8f));
            break;
        case 4:
            c.ring(w / 2.0f, floorRow / 2.0f + 6, w / 2.0f - 3, floorRow / 2.0f + 2, 2, accent);
            c.rect(8, floorRow + 4, w - 16, 2, accent);
            break;
        default:
            // feathered wings on both sides, tips swept up
            for (int side = 0; side < 2; ++side) {
                // Mirrors x for the second pass, so one set of points draws both wings: 1 becomes
                // 47. The wing roots at sx + 1 overlap the body by a pixel, which avoids a gap at
                // the joint.
                auto X = [&](float x) { return side ? w - x : x; };
                c.poly({{X(sx + 1), 24}, {X(1), 14}, {X(1), 26}, {X(sx + 1), 30}}, kWhite);
                c.poly({{X(sx + 1), 30}, {X(1.5f), 24}, {X(1.5f), 36}, {X(sx + 1), 38}}, rgb(0xf4f6fb));
                c.poly({{X(sx + 1), 38}, {X(2.5f), 34}, {X(3), 45}, {X(sx + 1), 46}}, kWhite);
                c.line(X(2.5f), 26, X(sx), 29, 1, kSilver);
                c.line(X(3), 36, X(sx), 37.5f, 1, kSilver);
            }
            // jet base under the chassis
            c.poly({{12, 91}, {w - 12.0f, 91}, {w / 2.0f + 6, 104}, {w / 2.0f - 6, 104}}, kSteel);
            c.poly({{w / 2.0f - 6, 104}, {w / 2.0f + 6, 104}, {w / 2.0f, h - 1.0f}}, kOrange);
            c.poly({{w / 2.0f - 3, 104}, {w / 2.0f + 3, 104}, {w / 2.0f, h - 5.0f}}, kYellow);
            c.star(w / 2.0f, 14, 4, 1.6f, 5, kRed);
            break;
    }
    // Drawn after the decorations because some of them paint down to the floor row and would cover
    // this shadow.
    c.rect(sx + 4, floorRow - 2, cw - 8, 2, shade(back, 0.8f));
    c.outline(kInk);
    return c;
}

// A simplified car on a fixed 70 by 100 canvas, with its own proportions rather than a scaled
// elevatorCar. Rows around 92 are kept for the grade stars, so decoration has to end above them;
// the grade 5 flame stops at 86.
Canvas elevatorIcon(int grade) {
    const int w = 70;
    Canvas c(w, 100);
    const auto [frame, back, accent] = carColours(grade);
    const float cx = w / 2.0f;
    // a tinted disc behind the car, then the car front as a few bold shapes
    c.circle(cx, 42, 33, withAlpha(mix(frame, kWhite, 0.45f), 150));
    const bool rounded = grade == 2 || grade == 4;
    const float bx = grade == 5 ? 20 : 14, bw = w - 2 * bx;
    c.rect(cx - 1.5f, 2, 3, 10, kSteel);
    c.round(bx, 10, bw, 56, rounded ? 20 : 5, frame);
    c.round(bx + 5, 16, bw - 10, 38, rounded ? 14 : 2, back);
    c.rect(cx - 1, 16, 2, 38, shade(back, 0.8f));  // the meeting doors
    c.round(bx + 1, 56, bw - 2, 16, 4, shade(frame, 0.75f));
    c.rect(bx + 5, 56, bw - 10, 3, accent);
    switch (grade) {
        case 1:
            c.circle(cx, 22, 4, kYellow);
            break;
        case 2:
            c.star(cx, 10, 8, 3.2f, 5, kYellow);
            c.star(cx - 8, 34, 4, 1.6f, 5, accent);
            c.star(cx + 8, 40, 4, 1.6f, 5, accent);
            break;
        case 3:
            c.rect(bx - 2, 6, bw + 4, 6, shade(frame, 0.8f));
            c.rect(cx - 8, 58, 4, 14, kWhite);
            c.rect(cx + 4, 58, 4, 14, kWhite);
            c.rect(cx - 8, 12, 4, 4, kWhite);
            c.rect(cx + 4, 12, 4, 4, kWhite);
            break;
        case 4:
            c.ring(cx, 35, bw / 2 - 4, 22, 3, accent);
            c.ellipse(cx - 8, 24, 4, 7, rgba(0xffffff, 200));
            break;
        default:
            for (int side = 0; side < 2; ++side) {
                auto X = [&](float x) { return side ? w - x : x; };
                c.poly({{X(bx + 1), 22}, {X(2), 8}, {X(3), 24}, {X(bx + 1), 32}}, kWhite);
                c.poly({{X(bx + 1), 32}, {X(3), 22}, {X(5), 38}, {X(bx + 1), 42}}, rgb(0xf4f6fb));
                c.poly({{X(bx + 1), 42}, {X(6), 36}, {X(9), 50}, {X(bx + 1), 50}}, kWhite);
                c.line(X(4), 23, X(bx), 30, 1.5f, kSilver);
                c.line(X(6), 37, X(bx), 41, 1.5f, kSilver);
            }
            c.poly({{cx - 9, 72}, {cx + 9, 72}, {cx + 5, 78}, {cx - 5, 78}}, kSteel);
            c.poly({{cx - 5, 78}, {cx + 5, 78}, {cx, 86}}, kOrange);
            c.star(cx, 22, 5, 2, 5, kRed);
            break;
    }
    // the grade as a row of stars
    const float step = 12, x0 = cx - (grade - 1) * step / 2;
    for (int i = 0; i < grade; ++i) c.star(x0 + i * step, 92, 6, 2.6f, 5, kGold);
    c.outline(kInk);
    return c;
}

Canvas logoBanner(int w, int h) {
    Canvas c(w, h);
    c.round(1, 6, w - 2, h - 12, 12, rgb(0x4c8fe0));
    c.round(4, 9, w - 8, h - 18, 10, rgb(0x6aa8f0));
    for (int i = 0; i < 3; ++i) {
        // Shows grades 2, 3 and 4, which share a 48 by 100 canvas. At half size they are 24 by 50
        // and start at x = 20, 110 and 200, so the banner must be at least 224 wide and 54 high to
        // hold them.
        Canvas car = elevatorCar(i + 2);
        c.blitScaled(car, 20 + i * 90, 4, 0.5f);
    }
    c.star(w - 30.0f, h / 2.0f, 10, 4, 5, kYellow);
    c.outline(kInk);
    return c;
}

Canvas padlock(int w, int h) {
    Canvas c(w, h);
    c.arc(w / 2.0f, h * 0.42f, w * 0.3f, 4, 180, 360, kSilver);
    // These short legs join the arc, which ends at 0.42 of the height, to the body starting at
    // 0.45. At 3 pixels long they bridge that gap up to a height of 100.
    c.rect(w * 0.2f + 0.5f, h * 0.42f, 4, 3, kSilver);
    c.rect(w * 0.8f - 4.5f, h * 0.42f, 4, 3, kSilver);
    c.round(2, h * 0.45f, w - 4, h * 0.52f, 4, kGold);
    c.circle(w / 2.0f, h * 0.66f, 3, kGoldDark);
    c.rect(w / 2.0f - 1, h * 0.66f, 2, 7, kGoldDark);
    c.outline(kInk);
    return c;
}

}  // namespace artgen
