/*
 * Paints shop and leisure furniture onto a caller's Canvas with flat shapes and palette colours.
 * Apart from trimmed, which returns a cropped image, the functions return nothing and leave their
 * result as pixels in c. Later shapes cover earlier ones, so the order of calls inside a function
 * is its depth order, back to front. Coordinates are pixels with y growing downward. Floor pieces
 * take an x or cx and stand on kStand, while others take a bottom line or a top-left corner, so
 * check the parameter names before placing one. No state is kept between calls; the static tables
 * are constant colour lists.
 */
#include "tools/artgen/ShopKit.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/RoomKit.h"

namespace artgen::room {

using namespace pal;

namespace {

// Turns degrees into radians for std::cos and std::sin, for example 20 * kDeg is about 0.349. The
// Canvas pie and arc calls here are given plain degrees and must not be scaled by it.
constexpr float kDeg = 3.14159265f / 180;
const Col kDarkSteel = rgb(0x5a6474);
const Col kScreenDark = rgb(0x2f3a4a);

}  // namespace

// Scans every pixel for the smallest box holding visible content and returns that part. Alpha of
// 20 or less counts as empty, so faint edges and soft halos can be cut away.
Canvas trimmed(const Canvas& c) {
    // The box starts inside out, with the minimum at the far edge and the maximum at -1, so the
    // first visible pixel sets all four sides.
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a > 20) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 still at -1 means no pixel passed the test. The image is returned at full size, which
    // avoids a crop with a meaningless width and height.
    if (x1 < 0) return c;
    // The maxima are inclusive, hence the + 1: visible columns 3 to 7 give a width of 5.
    return c.crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// Draws n bottles standing on y, with left edges step pixels apart. A body is 6 wide, so a step of
// 7 or more leaves a gap between neighbours.
void bottles(Canvas& c, int x, int y, int n, int step) {
    static const uint32_t glass[5] = {0x6a1b3a, 0x3f9a3c, 0xc98f2a, 0x4c8fe0, 0xe8e0d0};
    for (int i = 0; i < n; ++i) {
        // Stepping by 3 through five colours gives five neighbours different glass, and x / 7
        // varies the start between shelves. At x = 70 the indices run 0, 3, 1, 4, 2. The sum has
        // to stay at zero or above to be a valid index, so x must be greater than -7.
        Col g = rgb(glass[(i * 3 + x / 7) % 5]);
        // The second bottle in each group of three is 2 pixels taller. The same tall value moves
        // the neck up, which keeps it joined to the body.
        int bx = x + i * step, tall = (i % 3 == 1) ? 2 : 0;
        c.round(bx, y - 12 - tall, 6, 12 + tall, 1, g);
        c.rect(bx + 2, y - 17 - tall, 2, 5, g);
        c.rect(bx + 1, y - 8, 4, 3, kCream);
    }
}

void neonSign(Canvas& c, int x, int y, int w, int h, Col glow) {
    // The translucent halo extends 2 pixels past the sign on each side and goes down first, so the
    // bright tube lies on top of it.
    c.round(x - 2, y - 2, w + 4, h + 4, 5, withAlpha(glow, 60));
    c.roundFrame(x, y, w, h, 4, glow, 2);
    // a cocktail glass in light
    float cx = x + w / 2.0f, ty = y + 6;
    c.line(cx - 9, ty, cx + 9, ty, 2, glow);
    c.line(cx - 9, ty, cx, ty + 10, 2, glow);
    c.line(cx + 9, ty, cx, ty + 10, 2, glow);
    // The stem runs from y + 16 to y + h - 10, a length of h - 26, so h has to be more than 26 for
    // it to point downward.
    c.line(cx, ty + 10, cx, ty + h - 16, 2, glow);
    c.line(cx - 6, y + h - 6, cx + 6, y + h - 6, 2, glow);
    c.circle(cx + 6, ty - 2, 2.5f, kYellow);
}

void dartboard(Canvas& c, int cx, int cy) {
    c.circle(cx, cy, 11, kBlack);
    // Twelve wedges start 30 degrees apart but span only 15, so the black disc shows between them
    // as the alternate sectors.
    for (int i = 0; i < 12; ++i) c.pie(cx, cy, 9, i * 30, i * 30 + 15, i % 2 ? kRed : kGreen);
    // Covers the inner part of the wedges, leaving their colour as a band between radius 6 and 9.
    c.circle(cx, cy, 6, kCream);
    c.ring(cx, cy, 4, 4, 1, kRed);
    c.circle(cx, cy, 1.5f, kRed);
}

// The post and foot are drawn before the top, which then hides the upper end of the post. The
// table top lies at kStand - 38, the height to use for things placed on it.
void highTable(Canvas& c, int cx, Col top) {
    const int b = kStand;
    c.rect(cx - 1, b - 36, 3, 34, kDarkSteel);
    c.ellipse(cx, b - 2, 8, 2, kDarkSteel);
    c.round(cx - 14, b - 38, 28, 4, 2, top);
}

// x, y, w and h describe the water. The cabinet below fills the space down to kStand, so y + h
// must be more than 8 pixels above kStand for its inner panel to have any height.
void fishTank(Canvas& c, int x, int y, int w, int h) {
    const int b = kStand;
    c.rect(x - 2, y + h, w + 4, b - y - h, kWoodDark);
    c.rect(x + 2, y + h + 4, w - 4, b - y - h - 8, shade(kWoodDark, 1.15f));
    c.rect(x - 2, y - 4, w + 4, 4, kDarkSteel);
    c.vgrad(x, y, w, h, rgb(0x7ad8f0), rgb(0x2a70b8));
    c.rect(x, y, w, 2, rgba(0xffffff, 150));
    // Pebbles sit 4 pixels apart with radius 2.5, so they overlap into a solid bed. Every third
    // one takes the darker colour.
    for (int i = 0; i < w; i += 4)
        c.circle(x + i + 2, y + h - 2, 2.5f, (i / 4) % 3 ? rgb(0xe8c88a) : rgb(0xc8a070));
    // Six bubbles zigzag by 2 pixels as they rise in steps of 6. The highest reaches y + h - 42,
    // so a tank needs at least that much water to contain them.
    for (int k = 0; k < 6; ++k)
        c.circle(x + w - 12 - (k % 2) * 2, y + h - 10 - k * 6, 1 + k % 2, rgba(0xffffff, 190));
    // The frame comes last so that it covers the ragged ends of the pebble row.
    c.frame(x - 1, y - 1, w + 2, h + 2, kDarkSteel, 2);
}

// The bowl is 18 pixels across and rests on bottom. The glass and water go down before the fish,
// which would otherwise be tinted by them.
void fishBowl(Canvas& c, int cx, int bottom, Col fish) {
    c.circle(cx, bottom - 9, 9, rgba(0xcfeefc, 200));
    c.pie(cx, bottom - 9, 8, 20, 160, rgb(0x5fb8ef));
    c.rect(cx - 5, bottom - 18, 10, 2, rgba(0xffffff, 200));
    c.ellipse(cx - 1, bottom - 7, 3, 2, fish);
    // The tail's point lies inside the body ellipse, so the two join without a gap and the fish
    // faces left.
    c.poly({{cx + 1.0f, bottom - 7.0f}, {cx + 5.0f, bottom - 9.0f}, {cx + 5.0f, bottom - 5.0f}}, fish);
}

// Draws the lane in perspective, full width at the canvas bottom kH and 55 percent of it at topY.
// With w = 100 the far end is 55 wide and starts at x + 22.5, which keeps it centred.
void bowlingLane(Canvas& c, int x, int w, int topY) {
    const float b = kH, tw = w * 0.55f, tx = x + (w - tw) / 2;
    c.poly({{float(x), b}, {float(x + w), b}, {tx + tw, float(topY)}, {tx, float(topY)}}, rgb(0xf0c890));
    // gutters
    c.poly({{float(x), b}, {x + 6.0f, b}, {tx + 3, float(topY)}, {tx, float(topY)}}, rgb(0x8d9aab));
    c.poly({{float(x + w - 6), b}, {float(x + w), b}, {tx + tw, float(topY)}, {tx + tw - 3, float(topY)}},
           rgb(0x8d9aab));
    // Four board lines divide the wood into fifths. Both ends use the same fraction f, measured
    // between gutters that are 6 wide in front and 3 at the back, so the lines converge with the
    // lane.
    for (int i = 1; i < 5; ++i) {
        float f = i / 5.0f;
        c.line(x + 6 + (w - 12) * f, b, tx + 3 + (tw - 6) * f, float(topY), 1, rgb(0xe0b070));
    }
    // aiming arrows
    for (int i = 0; i < 3; ++i) {
        // The arrows stand at 30, 50 and 70 percent of the near width, 14 pixels above the bottom
        // edge.
        float ax = x + w * (0.3f + i * 0.2f), ay = b - 14;
        c.poly({{ax - 2, ay + 3}, {ax + 2, ay + 3}, {ax, ay - 3}}, rgb(0x8a5a34));
    }
    // The dark pin area occupies the 24 pixels above topY, so leave that space free. It is 2
    // pixels wider than the lane's far end on each side.
    c.rect(tx - 2, topY - 24, tw + 4, 24, rgb(0x2e2a3a));
    c.rect(tx - 2, topY - 2, tw + 4, 2, rgb(0xc98f2a));
}

// Two shelves stand 22 pixels apart with as many balls as fit at a 12 pixel pitch. A width of 64
// gives (64 - 4) / 12 = 5 balls per shelf.
void ballRack(Canvas& c, int x, int w) {
    const int b = kStand;
    static const uint32_t balls[5] = {0x2f4f8f, 0xe2453c, 0x5dbb4c, 0x9d5cc9, 0xf39a3b};
    for (int lvl = 0; lvl < 2; ++lvl) {
        int y = b - 4 - lvl * 22;
        c.rect(x, y, w, 3, kDarkSteel);
        int n = (w - 4) / 12;
        for (int i = 0; i < n; ++i) {
            float bx = x + 8 + i * 12;
            // A centre 5 above the shelf with radius 5.5 makes the ball touch it. The upper shelf
            // starts two colours further on, so the same colour is not stacked vertically.
            c.circle(bx, y - 5, 5.5f, rgb(balls[(i + lvl * 2) % 5]));
            c.circle(bx - 1, y - 7, 1, kBlack);
            c.circle(bx + 1.5f, y - 7, 1, kBlack);
        }
    }
    // Posts are drawn after the balls so the end balls sit behind them.
    c.rect(x, b - 30, 3, 30, kDarkSteel);
    c.rect(x + w - 3, b - 30, 3, 30, kDarkSteel);
}

// Side view centred on cx. The wooden rail reaches 3 pixels past w on each side, so the full width
// is w + 6.
void billiardTable(Canvas& c, int cx, int w) {
    const int b = kStand;
    float x = cx - w / 2.0f;
    c.round(x - 3, b - 38, w + 6, 8, 3, kWoodDark);
    c.rect(x + 3, b - 37, w - 6, 4, kGreen);
    c.rect(x, b - 30, w, 10, kWood);
    c.rect(x + 4, b - 27, w - 8, 4, shade(kWood, 1.15f));
    for (float px : {x + 1, x + w / 2.0f, x + w - 1}) c.circle(px, b - 36, 2.5f, kBlack);
    // The legs are 8 wide, so the middle one starts 4 left of centre and the last at x + w - 12.
    // That leaves the same 4 pixel margin at both ends.
    for (float lx : {x + 4, x + w / 2.0f - 4, x + w - 12}) {
        c.rect(lx, b - 20, 8, 18, kWoodDark);
        c.rect(lx - 1, b - 3, 10, 3, kWoodDark);
    }
    c.rect(cx - w / 4.0f, b - 40, 1, 1, kWhite);
}

// x and y mark the upper rail. Both rails are drawn first so the cues pass in front, and the cues
// stick out 8 pixels above y.
void cueRack(Canvas& c, int x, int y) {
    c.rect(x, y, 36, 4, kWoodDark);
    c.rect(x, y + 60, 36, 5, kWoodDark);
    static const uint32_t tips[4] = {0xe2453c, 0x2f4f8f, 0x5dbb4c, 0xffd84a};
    for (int i = 0; i < 4; ++i) {
        int cx = x + 5 + i * 8;
        c.line(cx, y - 6, cx + 1, y + 64, 2, kWood);
        // The tips colours go on the lower end of the cue, from y + 44 to the lower rail at y +
        // 60. The upper end gets the small kSky square instead.
        c.rect(cx, y + 44, 3, 16, rgb(tips[i]));
        c.rect(cx, y - 8, 2, 2, kSky);
    }
}

// The water fills from top down to kFloorTop, so top must be smaller than kFloorTop. The pale edge
// reaches 4 pixels past the water on both sides.
void poolBasin(Canvas& c, int x, int w, int top) {
    c.rect(x - 4, top - 3, w + 8, 3, kWhite);
    c.vgrad(x, top, w, kFloorTop - top, rgb(0x5fc8f0), rgb(0x2a78c8));
    for (int i = 0; i < w; i += 14) c.arc(x + i + 7, top + 6, 6, 1.5f, 200, 340, rgba(0xffffff, 190));
    // lane ropes: floats along the surface
    for (int i = 0; i < w; i += 6) c.circle(x + i + 3, top + 1, 2, (i / 6) % 2 ? kRed : kWhite);
    for (int y = top + 10; y < kFloorTop; y += 8) c.rect(x, y, w, 1, rgba(0xffffff, 50));
    c.rect(x - 4, kFloorTop - 2, w + 8, 2, rgb(0x2a78c8));
}

// reach is the whole board length, measured from x - 2, and not the overhang. The tower is 20
// wide, so the board projects past it once reach is more than 22.
void divingBoard(Canvas& c, int x, int reach) {
    const int b = kStand;
    c.rect(x, b - 52, 4, 52, kSteel);
    c.rect(x + 16, b - 52, 4, 52, kSteel);
    for (int i = 0; i < 5; ++i) c.rect(x + 4, b - 10 - i * 10, 12, 2, kSteel);
    c.round(x - 2, b - 56, reach, 5, 2, kBlue);
    c.rect(x, b - 52, 20, 3, kSteel);
}

void lifeguardChair(Canvas& c, int x) {
    const int b = kStand;
    c.line(x + 2, b, x + 8, b - 56, 3, kWhite);
    c.line(x + 30, b, x + 24, b - 56, 3, kWhite);
    // Each rung starts 1.5 further right and is 3 shorter than the one below, following the
    // leaning legs. The third runs from x + 6 to x + 26, still centred on x + 16.
    for (int i = 0; i < 4; ++i) c.rect(x + 3 + i * 1.5f, b - 12 - i * 12, 26 - i * 3, 2, kWhite);
    c.rect(x + 4, b - 60, 24, 4, kRed);
    c.rect(x + 6, b - 80, 3, 20, kWhite);
    // The red panel is drawn over the white post, and the two white bars after it form a cross on
    // the panel.
    c.rect(x + 6, b - 80, 16, 14, kRed);
    c.rect(x + 12, b - 78, 3, 10, kWhite);
    c.rect(x + 9, b - 74, 10, 3, kWhite);
}

// The arcs bend from each rail over the pool edge to the right. Their radius of 6 puts the left
// ends at x and x + 8, exactly where the two rails begin.
void poolLadder(Canvas& c, int x, int top) {
    c.arc(x + 6, top - 2, 6, 2, 180, 360, kSilver);
    c.arc(x + 14, top - 2, 6, 2, 180, 360, kSilver);
    c.rect(x, top - 2, 2, 26, kSilver);
    c.rect(x + 8, top - 2, 2, 26, kSilver);
    for (int i = 0; i < 3; ++i) c.rect(x, top + 6 + i * 7, 10, 2, kSilver);
}

// Layers run from logs and embers through flames to the pot, whose dark belly hides the inner
// parts of the flames. Drawing the pot earlier would put the fire in front of it.
void cauldron(Canvas& c, int cx) {
    const int b = kStand;
    for (int i = 0; i < 5; ++i) c.rect(cx - 18 + i * 8, b - 6, 7, 4, kWoodDark);
    c.ellipse(cx, b - 6, 16, 5, withAlpha(kOrange, 200));
    c.ellipse(cx - 6, b - 9, 4, 6, kOrange);
    c.ellipse(cx + 6, b - 9, 4, 6, kYellow);
    // With y growing downward, 0 to 180 degrees is the lower half of a circle, which gives the
    // round belly. Its flat top is then covered by the rim and the brew.
    c.pie(cx, b - 26, 22, 0, 180, rgb(0x2e2a3a));
    c.rect(cx - 22, b - 28, 44, 3, rgb(0x4a4458));
    c.ellipse(cx, b - 28, 20, 4, rgb(0x7ad65a));
    c.rect(cx - 16, b - 10, 4, 6, rgb(0x2e2a3a));
    c.rect(cx + 12, b - 10, 4, 6, rgb(0x2e2a3a));
    for (int i = 0; i < 4; ++i)
        c.circle(cx - 8 + i * 6, b - 34 - i * 6 - (i % 2) * 3, 2.5f + i % 2, rgba(0x9bf07a, 210));
}

// The ball has radius 8 around bottom - 12, so it ends at bottom - 4 and sinks 1 pixel into the
// stand. The lighter circles are shifted left to suggest light from that side.
void crystalBall(Canvas& c, int cx, int bottom) {
    c.poly({{cx - 7.0f, float(bottom)},
            {cx + 7.0f, float(bottom)},
            {cx + 4.0f, bottom - 5.0f},
            {cx - 4.0f, bottom - 5.0f}},
           kGoldDark);
    c.circle(cx, bottom - 12, 8, rgb(0xb890f0));
    c.circle(cx - 1, bottom - 12, 5, rgb(0xd8c0ff));
    c.circle(cx - 3, bottom - 15, 2, kWhite);
}

// Seats are 22 wide at a pitch of 24, so a row of n takes n * 24 - 2 pixels; five seats need 118.
void cinemaSeats(Canvas& c, int x, int n, int bottom, Col col) {
    for (int i = 0; i < n; ++i) {
        int sx = x + i * 24;
        c.round(sx + 2, bottom - 24, 18, 16, 4, col);
        c.rect(sx, bottom - 12, 22, 6, shade(col, 0.8f));
        c.rect(sx, bottom - 16, 3, 10, shade(col, 0.65f));
        c.rect(sx + 19, bottom - 16, 3, 10, shade(col, 0.65f));
        c.rect(sx + 9, bottom - 6, 4, 6, kBlack);
    }
}

// The cabinet is 30 wide but its roof overhangs 1 pixel on each side, and the top ornament reaches
// bottom - 47.
void popcornMachine(Canvas& c, int x, int bottom) {
    c.rect(x, bottom - 6, 30, 6, kRed);
    c.rect(x + 2, bottom - 34, 26, 28, rgba(0xfff4dc, 120));
    c.frame(x + 1, bottom - 35, 28, 30, kRed, 2);
    // Scatters 18 kernels without random numbers, so repeated drawings match. 7 and 20 share no
    // factor, so (i * 7) % 20 gives a different column to every kernel: 0, 7, 14, 1, 8 and so on.
    // Every four kernels the pile rises 3 pixels.
    for (int i = 0; i < 18; ++i)
        c.circle(x + 5 + (i * 7) % 20, bottom - 9 - (i / 4) * 3 - (i % 2), 2, i % 5 ? kCream : kYellow);
    c.poly({{x - 1.0f, bottom - 35.0f},
            {x + 31.0f, bottom - 35.0f},
            {x + 25.0f, bottom - 44.0f},
            {x + 5.0f, bottom - 44.0f}},
           kRed);
    c.rect(x + 12, bottom - 47, 6, 3, kYellow);
}

// The two brewing heads and the cups under them share an 18 pixel pitch, so they stay lined up.
// Four more cups stand on the roof, making the full height 36.
void espressoMachine(Canvas& c, int x, int bottom) {
    c.round(x, bottom - 30, 40, 26, 3, kSilver);
    c.rect(x, bottom - 30, 40, 5, kSteel);
    c.rect(x + 4, bottom - 20, 32, 3, kDarkSteel);
    for (int i = 0; i < 2; ++i) {
        c.rect(x + 8 + i * 18, bottom - 17, 6, 4, kBlack);
        c.rect(x + 7 + i * 18, bottom - 8, 8, 4, kWhite);
    }
    c.circle(x + 20, bottom - 25, 2, kRed);
    for (int i = 0; i < 4; ++i) c.rect(x + 3 + i * 10, bottom - 36, 7, 6, kWhite);
    c.rect(x, bottom - 4, 40, 4, kDarkSteel);
}

void chalkboard(Canvas& c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, kWoodDark);
    c.rect(x + 3, y + 3, w - 6, h - 6, rgb(0x2e3a34));
    // Rows are 6 pixels apart from y + 10, and the 14 taken from h leaves room at both ends. A
    // height of 50 gives 6 rows with the last at y + 40, and below 20 there are none.
    for (int i = 0; i < (h - 14) / 6; ++i) {
        c.rect(x + 8, y + 10 + i * 6, w / 2 - 4, 1, rgba(0xffffff, 190));
        c.rect(x + w - 16, y + 10 + i * 6, 8, 1, rgba(0xffd84a, 200));
    }
}

// The set reaches about 27 pixels to each side of cx, because the chairs are centred 22 away from
// the table.
void cafeTable(Canvas& c, int cx) {
    const int b = kStand;
    c.rect(cx - 1, b - 22, 3, 20, kBlack);
    c.ellipse(cx, b - 2, 8, 2, kBlack);
    c.ellipse(cx, b - 23, 15, 3, kWhite);
    for (int s = -1; s <= 1; s += 2) {  // bentwood chairs either side
        int x = cx + s * 22;
        c.rect(x - 5, b - 15, 11, 3, kWoodDark);
        // s mirrors the chair so the tall back is on the side away from the table. With cx = 100
        // the right chair has its back at 126 and front leg at 117, and the left one has them at
        // 73 and 82.
        c.rect(x + (s > 0 ? 4 : -5), b - 30, 2, 30, kWoodDark);
        c.rect(x + (s > 0 ? -5 : 4), b - 13, 2, 13, kWoodDark);
        c.arc(x + s * 2, b - 28, 4, 1.5f, s > 0 ? 90 : -90, s > 0 ? 270 : 90, kWoodDark);
    }
}

// The chair faces left, with the back on the right and the footrest reaching x - 6. The whole
// piece spans x - 6 to x + 33.
void barberChair(Canvas& c, int x) {
    const int b = kStand;
    c.ellipse(x + 16, b - 2, 12, 2, kSteel);
    c.rect(x + 13, b - 14, 6, 12, kSilver);
    c.round(x + 4, b - 22, 28, 9, 3, kRed);
    c.round(x + 24, b - 46, 9, 26, 3, kRed);
    c.round(x + 25, b - 52, 7, 6, 2, kBlack);
    c.rect(x + 2, b - 26, 4, 6, kSilver);
    c.rect(x + 22, b - 26, 4, 6, kSilver);
    c.line(x + 4, b - 14, x - 2, b - 6, 2, kSilver);
    c.rect(x - 6, b - 6, 8, 2, kSilver);
}

void barberPole(Canvas& c, int x, int y) {
    c.round(x, y, 10, 6, 2, kSilver);
    c.rect(x + 1, y + 6, 8, 40, kWhite);
    // Stripes drop 4 pixels across the pole and repeat every 7. The last one ends at y + 47, just
    // below the top of the lower cap, which is drawn afterwards and covers it.
    for (int i = 0; i < 6; ++i) c.line(x + 1, y + 8 + i * 7, x + 9, y + 12 + i * 7, 2, i % 2 ? kBlue : kRed);
    c.round(x, y + 46, 10, 6, 2, kSilver);
}

// The seat faces right, and the hood hangs over it from a pole at x + 34. The arm is drawn before
// the hood so the hood lies over their joint.
void hoodDryer(Canvas& c, int x) {
    const int b = kStand;
    c.round(x, b - 26, 26, 10, 3, rgb(0x7a9ad0));
    c.rect(x, b - 36, 5, 16, rgb(0x7a9ad0));
    c.rect(x + 4, b - 16, 3, 16, kSteel);
    c.rect(x + 20, b - 16, 3, 16, kSteel);
    c.rect(x + 34, b - 58, 3, 58, kSteel);
    c.ellipse(x + 35, b - 1, 8, 2, kSteel);
    c.line(x + 35, b - 58, x + 22, b - 56, 2, kSteel);
    c.pie(x + 14, b - 44, 14, 180, 360, kSilver);
    // This 28 pixel bar matches the hood's diameter and covers its flat lower edge.
    c.rect(x, b - 45, 28, 4, kSteel);
    c.rect(x + 6, b - 54, 16, 2, kWhite);
}

// Shelves lie 13 pixels apart at 34, 21 and 8 above kStand, the heights to use for goods on them.
void trolley(Canvas& c, int x) {
    const int b = kStand;
    for (int i = 0; i < 3; ++i) c.rect(x, b - 34 + i * 13, 26, 3, kSilver);
    c.rect(x + 1, b - 34, 2, 32, kSteel);
    c.rect(x + 23, b - 34, 2, 32, kSteel);
    c.circle(x + 3, b - 2, 2, kBlack);
    c.circle(x + 23, b - 2, 2, kBlack);
}

// The console is at the right end and the deck is 2 pixels higher there than at the left, so a
// runner faces right.
void treadmill(Canvas& c, int x) {
    const int b = kStand;
    c.poly({{float(x), b - 3.0f}, {x + 52.0f, b - 3.0f}, {x + 52.0f, b - 9.0f}, {x + 4.0f, b - 7.0f}},
           rgb(0x2e2a3a));
    c.rect(x + 2, b - 3, 50, 3, kDarkSteel);
    c.line(x + 46, b - 8, x + 40, b - 44, 3, kSteel);
    c.round(x + 32, b - 52, 18, 10, 2, rgb(0x2e2a3a));
    c.rect(x + 35, b - 50, 10, 4, rgb(0x6fd0f0));
    c.line(x + 40, b - 40, x + 22, b - 36, 2, kSteel);
}

void weightBench(Canvas& c, int x) {
    const int b = kStand;
    c.round(x + 4, b - 18, 40, 6, 2, kRed);
    c.rect(x + 8, b - 12, 3, 12, kDarkSteel);
    c.rect(x + 36, b - 12, 3, 12, kDarkSteel);
    c.rect(x + 42, b - 48, 3, 48, kDarkSteel);
    c.rect(x + 54, b - 48, 3, 48, kDarkSteel);
    // The bar is centred at b - 43, the same height as the middle of the 16 pixel discs. It sticks
    // out 2 pixels beyond them at both ends, so move bar and discs together.
    c.rect(x + 30, b - 44, 40, 2, kSilver);
    c.round(x + 32, b - 51, 5, 16, 1, kBlack);
    c.round(x + 63, b - 51, 5, 16, 1, kBlack);
}

// Takes its own bottom line, so machines can be stacked: one with its bottom 34 pixels higher
// stands directly on this one. The laundry comes after the dark glass to stay visible.
void dryer(Canvas& c, int x, int bottom) {
    c.round(x, bottom - 34, 32, 34, 3, rgb(0xe6ecf2));
    c.rect(x + 2, bottom - 32, 28, 6, rgb(0xc9d2de));
    c.circle(x + 26, bottom - 29, 1.5f, kOrange);
    c.circle(x + 16, bottom - 14, 10, kSteel);
    c.circle(x + 16, bottom - 14, 7, rgb(0x3a3a4a));
    c.ellipse(x + 13, bottom - 11, 4, 2.5f, rgb(0xe2453c));
    c.ellipse(x + 19, bottom - 12, 3, 2.5f, rgb(0xffd84a));
    c.ellipse(x + 16, bottom - 17, 4, 2, rgb(0x5ec8f0));
}

// r is the radius of the door itself. The square surround adds 6 pixels on every side, so the
// piece takes 2 * r + 12 in both directions.
void vaultDoor(Canvas& c, int cx, int cy, int r) {
    c.rect(cx - r - 6, cy - r - 6, r * 2 + 12, r * 2 + 12, kDarkSteel);
    c.circle(cx, cy, r, kSteel);
    c.circle(cx, cy, r - 4, kSilver);
    for (int i = 0; i < 12; ++i) {
        float a = i * 30 * kDeg;
        // The twelve bolts lie at r - 2, the middle of the steel band between the r and r - 4
        // discs. With r = 30 they sit at 28.
        c.circle(cx + std::cos(a) * (r - 2), cy + std::sin(a) * (r - 2), 1.5f, kDarkSteel);
    }
    for (int i = 0; i < 3; ++i) {
        // Three handles stand 120 degrees apart, turned by 20 so that none lies level. They end at
        // 60 percent of r, which is 18 for r = 30, and the hub drawn later covers where they meet.
        float a = (i * 120 + 20) * kDeg;
        c.line(cx, cy, cx + std::cos(a) * (r * 0.6f), cy + std::sin(a) * (r * 0.6f), 3, kGoldDark);
        c.circle(cx + std::cos(a) * (r * 0.6f), cy + std::sin(a) * (r * 0.6f), 2.5f, kGold);
    }
    c.circle(cx, cy, 5, kGold);
    c.circle(cx, cy, 2, kGoldDark);
    c.rect(cx + r + 1, cy - 8, 4, 16, kSteel);
}

// A corner radius of half the width turns the top into a round arch. The number plate is above the
// window, so the piece starts 9 pixels higher than y.
void tellerWindow(Canvas& c, int x, int y, int w, int h, int number) {
    c.round(x, y, w, h, w / 2.0f, kGoldDark);
    c.round(x + 2, y + 2, w - 4, h - 2, w / 2.0f - 2, rgba(0xcfeefc, 200));
    // The bars stand at the quarters of the width and begin a third of w down, which leaves the
    // head of the arch open.
    for (int i = 1; i < 4; ++i) c.rect(x + i * w / 4.0f, y + w / 3.0f, 1, h - w / 3.0f, kGoldDark);
    c.circle(x + w / 2.0f, y + h * 0.55f, 2.5f, rgba(0x8d9aab, 200));
    c.round(x + w / 2.0f - 5, y - 9, 10, 8, 2, kBlack);
    // The window number is shown as that many strokes, and zero leaves the plate blank.
    // Subtracting number - 1 pulls the group left as it grows: three strokes start at -5, -2.5 and
    // 0 from the middle. Three is the most the 10 pixel plate holds.
    for (int i = 0; i < number; ++i) c.rect(x + w / 2.0f - 3 + i * 2.5f - (number - 1), y - 7, 1, 4, kYellow);
    c.line(x + w * 0.25f, y + 8, x + w * 0.45f, y + 4, 1, rgba(0xffffff, 220));
}

void globe(Canvas& c, int x) {
    const int b = kStand;
    c.poly({{x + 4.0f, float(b)}, {x + 24.0f, float(b)}, {x + 18.0f, b - 6.0f}, {x + 10.0f, b - 6.0f}},
           kWoodDark);
    c.rect(x + 13, b - 30, 2, 24, kWoodDark);
    c.circle(x + 14, b - 42, 13, kBlue);
    c.ellipse(x + 9, b - 46, 5, 4, kGreen);
    c.ellipse(x + 19, b - 38, 4, 5, kGreen);
    c.ellipse(x + 13, b - 33, 3, 2, kGreen);
    // The bracket has radius 15 around a globe of 13, so a thin gap remains. Its arc from 100 to
    // 300 degrees passes on the left and stays open to the right.
    c.arc(x + 14, b - 42, 15, 2, 100, 300, kGoldDark);
}

// Only whether kind is even or odd matters, so running numbers alternate between the two pictures.
// A white margin of 2 pixels is left around them.
void travelPoster(Canvas& c, int x, int y, int w, int h, int kind) {
    c.rect(x, y, w, h, kWhite);
    if (kind % 2 == 0) {  // beach
        c.vgrad(x + 2, y + 2, w - 4, h * 0.6f, rgb(0x7cc8f2), rgb(0xc8ecff));
        c.rect(x + 2, y + 2 + h * 0.6f, w - 4, h * 0.15f, rgb(0x2f78c4));
        // The sand takes the rest of the picture. With h = 40, sky, sea and sand are 24, 6 and 6
        // high, together h - 4.
        c.rect(x + 2, y + 2 + h * 0.75f, w - 4, h * 0.25f - 4, rgb(0xf8e0a8));
        c.circle(x + w * 0.7f, y + h * 0.25f, 3, kYellow);
        c.line(x + w * 0.3f, y + h - 4, x + w * 0.38f, y + h * 0.35f, 2, kWood);
        c.ellipse(x + w * 0.38f, y + h * 0.35f, 6, 2, kLeaf);
    } else {  // mountains
        c.vgrad(x + 2, y + 2, w - 4, h - 4, rgb(0x9fd8f5), rgb(0xe8f6ff));
        c.poly({{x + 2.0f, y + h - 2.0f}, {x + w * 0.4f, y + h * 0.3f}, {x + w * 0.7f, y + h - 2.0f}},
               rgb(0x6a7a9a));
        c.poly({{x + w * 0.4f, y + h - 2.0f}, {x + w * 0.72f, y + h * 0.2f}, {x + w - 2.0f, y + h - 2.0f}},
               rgb(0x8a9ab8));
        // The snow cap shares its peak with the mountain before it, at 0.72 w and 0.2 h. Change
        // both together or the cap comes loose.
        c.poly({{x + w * 0.64f, y + h * 0.34f}, {x + w * 0.72f, y + h * 0.2f}, {x + w * 0.8f, y + h * 0.34f}},
               kWhite);
    }
}

// The bed is 64 long with its head on the left, where the end post is 10 pixels taller than at the
// foot.
void hospitalBed(Canvas& c, int x, Col blanket) {
    const int b = kStand;
    c.rect(x, b - 40, 3, 36, kSteel);
    c.rect(x, b - 40, 10, 3, kSteel);
    c.rect(x + 61, b - 30, 3, 26, kSteel);
    c.rect(x + 2, b - 20, 62, 5, kSilver);
    c.rect(x + 4, b - 26, 58, 6, kWhite);
    c.round(x + 5, b - 31, 16, 6, 3, kWhite);
    // The blanket starts 1 pixel before the pillow ends and is drawn later, so no strip of sheet
    // shows between them.
    c.rect(x + 20, b - 27, 42, 9, blanket);
    c.rect(x + 20, b - 27, 42, 2, shade(blanket, 1.2f));
    c.line(x + 24, b - 22, x + 60, b - 22, 1, shade(blanket, 0.85f));
    for (float wx : {x + 6.0f, x + 58.0f}) {
        c.rect(wx - 1, b - 15, 2, 11, kSteel);
        c.circle(wx, b - 3, 3, kBlack);
    }
}

// The pole is 2 wide, so its centre is x + 1. The crossbar from x - 8 to x + 10 and the feet are
// measured around that centre.
void ivStand(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x, b - 74, 2, 72, kSteel);
    c.rect(x - 8, b - 74, 18, 2, kSteel);
    c.line(x - 6, b, x + 1, b - 6, 1.5f, kSteel);
    c.line(x + 8, b, x + 1, b - 6, 1.5f, kSteel);
}

void redCross(Canvas& c, int cx, int cy, int r) {
    c.circle(cx, cy, r, kWhite);
    c.ring(cx, cy, r, r, 2, kRed);
    // Arm size scales with the badge: r = 10 gives bars 5.6 wide and 14 long. The corners then lie
    // about 7.5 from the centre, inside the red ring.
    float a = r * 0.28f, l = r * 0.7f;
    c.rect(cx - a, cy - l, a * 2, l * 2, kRed);
    c.rect(cx - l, cy - a, l * 2, a * 2, kRed);
}

// Hangs from a rail just under kBand and ends 11 pixels above kStand, so the floor stays visible
// beneath it.
void privacyCurtain(Canvas& c, int x, int w, Col col) {
    const int b = kStand;
    c.rect(x - 4, kBand + 6, w + 8, 2, kSteel);
    // Pleats are 5 wide in two alternating shades, with one ring each. The last pleat is drawn at
    // full width, so a w divisible by 5 ends flush.
    for (int i = 0; i < w; i += 5) {
        c.rect(x + i, kBand + 9, 5, b - kBand - 20, (i / 5) % 2 ? col : shade(col, 0.9f));
        c.circle(x + i + 2, kBand + 7, 1, kSilver);
    }
}

void lightBox(Canvas& c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, kSilver);
    c.rect(x + 2, y + 2, w - 4, h - 4, rgb(0xeaf6ff));
    c.rect(x + w / 2 - 1, y + h, 2, 3, kSteel);
}

// y is the belt line. The plates are centred 4 pixels above it, so they seem to ride on the belt.
void conveyor(Canvas& c, int x, int w, int y) {
    c.rect(x, y - 2, w, 5, kDarkSteel);
    c.rect(x, y - 3, w, 2, kSilver);
    for (int i = 0; i < w; i += 6) c.rect(x + i, y + 1, 3, 1, kSteel);
    static const uint32_t plates[4] = {0xe2453c, 0x4c8fe0, 0xffd84a, 0x5dbb4c};
    // The test looks at the plate's centre: w = 100 gives five plates, at x + 10 through x + 98.
    // Keep a little room beyond the end, since a plate reaches 8 to each side.
    for (int i = 0; i * 22 + 10 < w; ++i) {
        float px = x + 10 + i * 22;
        c.ellipse(px, y - 4, 8, 2.5f, kWhite);
        c.rect(px - 6, y - 4, 12, 1, rgb(plates[i % 4]));
    }
}

void noren(Canvas& c, int x, int w, Col col) {
    c.rect(x - 2, kBand + 4, w + 4, 3, kWoodDark);
    // Each panel gives up 1 pixel on both sides, which leaves 2 pixel slits between them. With w =
    // 60 the panels are 18 wide at a pitch of 20.
    for (int i = 0; i < 3; ++i) c.rect(x + i * (w / 3.0f) + 1, kBand + 7, w / 3.0f - 2, 30, col);
    // The emblem is 12 wide and centred on the middle panel, so w should be at least 42 for it to
    // fit without crossing the slits.
    c.circle(x + w / 2.0f, kBand + 20, 6, kWhite);
    c.circle(x + w / 2.0f, kBand + 20, 3, col);
}

// Painted from back to front: chimney, dome, body, brick joints, then the dark mouth and the fire.
// The mouth has to follow the joints, or they would run across the opening.
void pizzaOven(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x + 30, kBand, 14, 30, rgb(0x9a4a2a));
    c.rect(x + 28, kBand + 28, 18, 4, rgb(0x7a3a22));
    // Radius 37 is half the body width of 74, so the dome meets the walls exactly at both sides.
    c.pie(x + 37, b - 30, 37, 180, 360, rgb(0xc0603a));
    c.rect(x, b - 30, 74, 30, rgb(0xc0603a));
    for (int y = b - 60; y < b; y += 7)
        for (int bx = x + 2 + ((y - b) / 7 % 2) * 6; bx < x + 72; bx += 12)
            c.rect(bx, y, 9, 1, rgb(0x9a4a2a));
    c.round(x + 18, b - 40, 38, 24, 12, rgb(0x2e2a3a));
    c.ellipse(x + 37, b - 19, 15, 5, kOrange);
    c.ellipse(x + 31, b - 23, 4, 6, kYellow);
    c.ellipse(x + 43, b - 22, 3, 5, kYellow);
    c.rect(x + 14, b - 16, 46, 3, rgb(0xe8d0b0));
    c.rect(x - 2, b - 10, 78, 10, rgb(0xa85a3a));
}

void logPile(Canvas& c, int x) {
    const int b = kStand;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            // Logs of radius 5 lie 10 apart, and each row moves 5 right and 9 up so its logs rest
            // in the hollows below. The rows hold 3, 2 and 1.
            float lx = x + 5 + i * 10 + row * 5, ly = b - 5 - row * 9;
            c.circle(lx, ly, 5, kWood);
            c.circle(lx, ly, 3, rgb(0xe0b070));
        }
}

// The cart body is 104 long, the handle adds 12 on the right, and the parasol rises to kStand -
// 126. Keep that height free above it.
void hotDogCart(Canvas& c, int x) {
    const int b = kStand;
    c.round(x, b - 44, 104, 34, 4, kRed);
    c.rect(x + 4, b - 40, 96, 6, kWhite);
    c.rect(x - 2, b - 46, 108, 4, kSilver);
    c.circle(x + 20, b - 6, 7, kBlack);
    c.circle(x + 20, b - 6, 3, kSilver);
    c.circle(x + 84, b - 6, 7, kBlack);
    c.circle(x + 84, b - 6, 3, kSilver);
    c.line(x + 104, b - 36, x + 116, b - 44, 2, kSteel);
    c.line(x + 52, b - 46, x + 52, b - 86, 2, kSteel);
    // Eight wedges of 22.5 degrees fill the upper half circle from 180 to 360. The pole is drawn
    // first, so the canopy hides its top end.
    for (int i = 0; i < 8; ++i)
        c.pie(x + 52, b - 80, 46, 180 + i * 22.5f, 202.5f + i * 22.5f, i % 2 ? kYellow : kRed);
}

void squeezeBottle(Canvas& c, int x, int bottom, Col col) {
    c.round(x, bottom - 14, 7, 14, 2, col);
    c.poly({{x + 2.0f, bottom - 14.0f}, {x + 5.0f, bottom - 14.0f}, {x + 3.5f, bottom - 19.0f}}, col);
    c.rect(x + 1, bottom - 9, 5, 3, kWhite);
}

void wineRack(Canvas& c, int x, int w, int h) {
    const int b = kStand;
    c.rect(x, b - h, w, h, kWoodDark);
    c.rect(x + 2, b - h + 2, w - 4, h - 4, shade(kWoodDark, 0.7f));
    // Bottles fill a 10 pixel grid inside the 2 pixel frame, and a partial cell is left out. With
    // w = 44 the offsets 0 to 30 fit, giving four columns.
    for (int yy = 0; yy + 10 <= h - 4; yy += 10)
        for (int xx = 0; xx + 10 <= w - 4; xx += 10) {
            float cx = x + 7 + xx, cy = b - h + 7 + yy;
            // xx + yy is a multiple of 30 on every third diagonal, so the green bottles form
            // slanting lines among the red ones.
            c.circle(cx, cy, 3.5f, (xx + yy) % 30 ? rgb(0x6a1b3a) : rgb(0x3f9a3c));
            c.circle(cx, cy, 1.2f, kGoldDark);
        }
}

// The glass is translucent, so a cake has to be on the canvas before this call to appear under the
// dome. The plate lies 6 pixels above bottom.
void cakeDome(Canvas& c, int cx, int bottom) {
    c.rect(cx - 2, bottom - 6, 4, 6, kSilver);
    c.ellipse(cx, bottom - 6, 14, 2, kSilver);
    c.pie(cx, bottom - 8, 14, 180, 360, rgba(0xcfeefc, 140));
    c.arc(cx, bottom - 8, 14, 1, 180, 360, rgba(0xffffff, 220));
    c.circle(cx, bottom - 23, 2, kSilver);
}

// y is the top of the oven here, and its bottom is 56 pixels lower. The two decks repeat every 24
// pixels.
void deckOven(Canvas& c, int x, int y) {
    c.rect(x, y, 60, 56, kSteel);
    c.rect(x, y, 60, 4, kDarkSteel);
    for (int i = 0; i < 2; ++i) {
        int dy = y + 8 + i * 24;
        c.rect(x + 4, dy, 52, 20, kDarkSteel);
        c.vgrad(x + 8, dy + 3, 44, 12, rgb(0xf39a3b), rgb(0xc0603a));
        c.rect(x + 8, dy + 17, 44, 2, kSilver);
        for (int k = 0; k < 3; ++k) c.ellipse(x + 16 + k * 14, dy + 12, 5, 3, rgb(0xd89a4a));
    }
}

void breadRack(Canvas& c, int x, int w, int h) {
    const int b = kStand;
    c.rect(x, b - h, 3, h, kWoodDark);
    c.rect(x + w - 3, b - h, 3, h, kWoodDark);
    int rows = h / 24;
    // Shelves are 24 pixels apart and only whole rows count, so h = 72 gives three and h below 24
    // gives none.
    for (int i = 0; i < rows; ++i) {
        float y = b - 6 - i * 24;
        c.poly({{x + 3.0f, y}, {x + w - 3.0f, y}, {x + w - 3.0f, y - 4}, {x + 3.0f, y - 2}}, kWood);
        // A loaf is 18 wide at a pitch of 22 and is added only if its full pitch fits between the
        // posts. With w = 72 the offsets 0, 22 and 44 pass.
        for (int k = 0; k + 22 <= w - 6; k += 22) {
            c.round(x + 5 + k, y - 12, 18, 10, 3, rgb(0xc8a060));
            for (int l = 0; l < 3; ++l) c.rect(x + 7 + k + l * 6, y - 10, 3, 1, rgb(0xa07a40));
        }
    }
}

void juiceDispenser(Canvas& c, int x, int bottom) {
    c.rect(x, bottom - 6, 36, 6, kDarkSteel);
    for (int i = 0; i < 2; ++i) {
        int tx = x + 2 + i * 17;
        c.round(tx, bottom - 32, 15, 24, 3, rgba(0xcfeefc, 170));
        // The juice fills 15 of the tank's 24 pixels, leaving clear glass above it. It is drawn
        // over the glass so its colour stays strong.
        c.rect(tx + 1, bottom - 24, 13, 15, i ? rgb(0xf39a3b) : rgb(0xffd84a));
        c.rect(tx + 5, bottom - 8, 5, 3, kBlack);
    }
    c.rect(x, bottom - 36, 36, 4, kDarkSteel);
}

// Leaves h - 11 blank rows between the border and the red strip. The two yellow bars sit inside
// that strip, one in each half.
void menuPanel(Canvas& c, int x, int y, int w, int h) {
    c.round(x, y, w, h, 2, rgb(0x2e2a3a));
    c.rect(x + 2, y + 2, w - 4, h - 4, rgb(0xfff4dc));
    c.rect(x + 2, y + h - 9, w - 4, 7, kRed);
    for (int i = 0; i < 2; ++i) c.rect(x + 4 + i * (w / 2 - 2), y + h - 7, w / 2 - 8, 2, kYellow);
}

void booth(Canvas& c, int x, Col seat, bool faceRight) {
    const int b = kStand;
    // The booth is 48 wide in both directions. Facing right, the back is at x and the seat ends at
    // x + 48; facing left, the back starts at x + 38 and the seat at x. The seat overlaps the
    // back, so they look joined.
    int back = faceRight ? x : x + 38;
    c.round(back, b - 44, 10, 38, 3, seat);
    c.round(x + (faceRight ? 4 : 0), b - 18, 44, 10, 3, shade(seat, 1.1f));
    c.rect(x + 2, b - 8, 44, 8, shade(seat, 0.75f));
}

void fryer(Canvas& c, int x, int bottom) {
    c.rect(x, bottom - 22, 36, 22, kSilver);
    c.rect(x + 2, bottom - 22, 32, 4, kDarkSteel);
    // Each basket, its wire frame and its handle move by the same 16 pixels. The handles make the
    // whole piece 34 high.
    for (int i = 0; i < 2; ++i) {
        c.rect(x + 4 + i * 16, bottom - 28, 12, 7, rgb(0xffd84a));
        c.frame(x + 4 + i * 16, bottom - 28, 12, 7, kSteel);
        c.rect(x + 9 + i * 16, bottom - 34, 2, 6, kBlack);
    }
}

// The dispenser head starts 70 above kStand and ends at 34 above it, leaving a 4 pixel gap over
// the counter where the nozzles show.
void sodaFountain(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x, b - 30, 40, 30, kDarkSteel);
    c.rect(x + 2, b - 28, 36, 26, kSteel);
    c.round(x - 2, b - 70, 44, 36, 3, kRed);
    c.rect(x + 2, b - 66, 36, 12, kWhite);
    c.arc(x + 20, b - 60, 5, 2, 30, 330, kRed);
    for (int i = 0; i < 3; ++i) {
        c.rect(x + 5 + i * 12, b - 48, 8, 6, rgb(i == 0 ? 0x2e2a3a : i == 1 ? 0xffd84a : 0xf39a3b));
        c.rect(x + 8 + i * 12, b - 34, 2, 4, kBlack);
    }
}

void softServe(Canvas& c, int x, int bottom) {
    c.round(x, bottom - 40, 34, 40, 3, kWhite);
    c.rect(x, bottom - 40, 34, 6, kPink);
    for (int i = 0; i < 3; ++i) {
        // The nozzles use a 10 pixel pitch, and the steel tips below are 2 narrower and shifted by
        // 1 to stay centred.
        c.rect(x + 4 + i * 10, bottom - 24, 6, 6, kSilver);
        c.rect(x + 5 + i * 10, bottom - 18, 4, 3, kSteel);
    }
    c.rect(x + 2, bottom - 8, 30, 3, kSteel);
    c.circle(x + 8, bottom - 30, 2, kRed);
    c.circle(x + 16, bottom - 30, 2, kGreen);
}

// Colour a fills the cloth first, and b2 then paints the left half of every 12 pixels. A w that is
// a multiple of 12 ends on a complete pair of stripes.
void awning(Canvas& c, int x, int w, int y, Col a, Col b2) {
    c.rect(x, y, w, 8, a);
    for (int i = 0; i < w; i += 12) {
        c.rect(x + i, y, 6, 8, b2);
        // The two half circles of radius 3 sit under the 6 pixel stripes at +3 and +9. Each
        // scallop therefore continues the colour above it.
        c.pie(x + i + 3, y + 8, 3, 0, 180, b2);
        c.pie(x + i + 9, y + 8, 3, 0, 180, a);
    }
    c.rect(x - 2, y - 2, w + 4, 3, shade(a, 0.7f));
}

void freezer(Canvas& c, int x, int w) {
    const int b = kStand;
    c.rect(x, b - 32, w, 32, kWhite);
    c.rect(x + 3, b - 26, w - 6, 20, rgb(0xf2f6fa));
    for (int i = 6; i < w - 6; i += 14) c.rect(x + i, b - 22, 8, 10, rgb(0xd8e6f0));
    c.rect(x - 2, b - 34, w + 4, 3, kPink);
    c.poly(
        {{x + 2.0f, b - 34.0f}, {x + w - 2.0f, b - 34.0f}, {x + w - 8.0f, b - 46.0f}, {x + 8.0f, b - 46.0f}},
        rgba(0xcfeefc, 160));
    c.line(x + 8, b - 46, x + w - 8, b - 46, 1, kSilver);
    static const uint32_t tubs[5] = {0xf58bb0, 0xfff4dc, 0x8a5a34, 0x9bd36b, 0xffd84a};
    // Tubs are added while their centre stays clear of the right edge: w = 80 gives four, at x +
    // 14, 32, 50 and 68. They follow the glass lid in drawing order, which keeps their colours
    // unveiled.
    for (int i = 0; i * 18 + 14 < w - 8; ++i) {
        float tx = x + 14 + i * 18;
        c.ellipse(tx, b - 37, 7, 3, rgb(tubs[i % 5]));
        c.circle(tx - 2, b - 39, 2.5f, rgb(tubs[i % 5]));
    }
}

// Draws three empty trays, each 6 pixels narrower per side than the one below. Their rims lie 12,
// 30 and 48 above kStand, so produce placed on them must use the same heights and insets.
void produceStand(Canvas& c, int x, int w) {
    const int b = kStand;
    for (int t = 0; t < 3; ++t) {
        float y = b - 12 - t * 18, inset = t * 6;
        c.poly({{x + inset, y}, {x + w - inset, y}, {x + w - inset - 2, y + 12}, {x + inset + 2, y + 12}},
               kWood);
        c.rect(x + inset + 3, y + 5, w - inset * 2 - 6, 1, kWoodDark);
    }
    c.rect(x + 2, b - 4, 4, 4, kWoodDark);
    c.rect(x + w - 6, b - 4, 4, 4, kWoodDark);
}

// Built upward from bottom: base, neck, dial and pan. The pan is at bottom - 24, which is where
// goods should rest.
void scale(Canvas& c, int cx, int bottom) {
    c.rect(cx - 8, bottom - 4, 16, 4, kRed);
    c.rect(cx - 2, bottom - 10, 4, 6, kRed);
    c.circle(cx, bottom - 16, 7, kWhite);
    c.ring(cx, bottom - 16, 7, 7, 1.5f, kRed);
    c.line(cx, bottom - 16, cx + 3, bottom - 20, 1, kBlack);
    c.ellipse(cx, bottom - 24, 10, 2, kSilver);
}

// The sides taper from 18 wide at the rim to 14 at the base, with the rim 16 above bottom.
void bucket(Canvas& c, int cx, int bottom, Col col) {
    c.poly({{cx - 9.0f, bottom - 16.0f},
            {cx + 9.0f, bottom - 16.0f},
            {cx + 7.0f, float(bottom)},
            {cx - 7.0f, float(bottom)}},
           col);
    c.rect(cx - 9, bottom - 16, 18, 2, shade(col, 1.2f));
    c.rect(cx - 8, bottom - 9, 16, 1, shade(col, 0.8f));
}

void flowerBunch(Canvas& c, int cx, int y, Col petal) {
    // Stems lie 2 apart at the bottom and 4 apart at the top, so they fan out. Their tops at cx -
    // 8 to cx + 8 match the blossom columns below, so change both together.
    for (int i = -2; i <= 2; ++i) c.line(cx + i * 2, y + 10, cx + i * 4, y - 2, 1, kLeaf);
    c.ellipse(cx - 6, y + 2, 3, 5, kGreen);
    c.ellipse(cx + 6, y + 2, 3, 5, kGreen);
    for (int i = 0; i < 5; ++i) {
        float fx = cx - 8 + i * 4, fy = y - 3 - (i % 2) * 4;
        c.circle(fx, fy, 3, petal);
        c.circle(fx, fy, 1, kYellow);
    }
}

// The chains start at kBand and end at the rim on y, so y should lie below kBand. Trailing leaves
// hang up to 17 pixels under the rim.
void hangingBasket(Canvas& c, int cx, int y) {
    c.line(cx, kBand, cx - 6, y, 1, kBlack);
    c.line(cx, kBand, cx + 6, y, 1, kBlack);
    c.pie(cx, y, 9, 0, 180, kWood);
    for (int i = 0; i < 4; ++i) c.line(cx - 6 + i * 4, y, cx - 8 + i * 5, y + 12 + (i % 2) * 5, 2, kLeaf);
    for (int i = 0; i < 4; ++i) c.circle(cx - 6 + i * 4, y - 2, 2.5f, i % 2 ? kPink : kYellow);
}

// The boards lose 10 pixels per side at each step, so the top one is w - 40 wide and w must be
// larger than 40. Their upper faces are 5, 23 and 41 above kStand.
void tieredStand(Canvas& c, int x, int w) {
    const int b = kStand;
    for (int t = 0; t < 3; ++t) {
        int y = b - 2 - t * 18;
        c.rect(x + t * 10, y - 3, w - t * 20, 3, kWoodDark);
    }
    c.rect(x + 2, b - 40, 3, 40, kWoodDark);
    c.rect(x + w - 5, b - 40, 3, 40, kWoodDark);
}

// The frame is drawn last to give the grooves clean ends. Goods hung on the wall belong after this
// call, since the panel fills its whole area.
void slatwall(Canvas& c, int x, int y, int w, int h, Col col) {
    c.rect(x, y, w, h, col);
    for (int yy = y + 4; yy < y + h; yy += 6) c.rect(x, yy, w, 1, shade(col, 0.8f));
    c.frame(x, y, w, h, shade(col, 0.7f), 2);
}

// Only wires are painted, with nothing behind them. Goods drawn before this call show through the
// mesh, and goods drawn after it lie in front.
void wireBin(Canvas& c, int x, int w, int h) {
    const int b = kStand;
    c.frame(x, b - h, w, h - 2, kSteel, 2);
    for (int i = 6; i < w; i += 6) c.rect(x + i, b - h, 1, h - 2, kSteel);
    for (int j = 6; j < h; j += 6) c.rect(x, b - h + j, w, 1, kSteel);
    c.rect(x + 2, b - 3, 4, 3, kBlack);
    c.rect(x + w - 6, b - 3, 4, 3, kBlack);
}

void trophy(Canvas& c, int cx, int bottom) {
    c.rect(cx - 6, bottom - 4, 12, 4, kWoodDark);
    c.rect(cx - 1, bottom - 10, 3, 6, kGoldDark);
    c.pie(cx, bottom - 16, 7, 0, 180, kGold);
    c.rect(cx - 7, bottom - 18, 14, 3, kGold);
    // The handle rings are centred 8 from cx while the cup has radius 7, so their inner halves
    // overlap the cup and look attached.
    c.ring(cx - 8, bottom - 15, 3, 3, 1, kGold);
    c.ring(cx + 8, bottom - 15, 3, 3, 1, kGold);
}

void jersey(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.rect(x + 15, b - 26, 2, 24, kBlack);
    c.ellipse(x + 16, b - 2, 8, 2, kBlack);
    // The outline runs clockwise from the left shoulder through sleeve, hem and back. Keep the
    // points in that order, or the edges would cross.
    c.poly({{x + 4.0f, b - 58.0f},
            {x + 28.0f, b - 58.0f},
            {x + 32.0f, b - 48.0f},
            {x + 26.0f, b - 46.0f},
            {x + 26.0f, b - 26.0f},
            {x + 6.0f, b - 26.0f},
            {x + 6.0f, b - 46.0f},
            {x + 0.0f, b - 48.0f}},
           col);
    c.rect(x + 10, b - 58, 12, 2, kWhite);
    c.rect(x + 13, b - 50, 2, 12, kWhite);
    c.rect(x + 17, b - 50, 2, 12, kWhite);
    c.circle(x + 16, b - 62, 4, rgb(0xe8e0d8));
}

void tvScreen(Canvas& c, int x, int y, int w, int kind) {
    // The height follows from w at 5 to 3, rounded down: w = 50 gives 30, with a picture of 46 by
    // 26 inside the 2 pixel bezel. The small foot adds 2 more below.
    int h = w * 3 / 5;
    c.round(x, y, w, h, 2, kBlack);
    int ix = x + 2, iy = y + 2, iw = w - 4, ih = h - 4;
    switch (kind % 4) {
        case 0:  // hills
            c.vgrad(ix, iy, iw, ih, rgb(0x5fb8ef), rgb(0xc8ecff));
            c.ellipse(ix + iw * 0.4f, iy + ih, iw * 0.5f, ih * 0.4f, kGreen);
            c.circle(ix + iw * 0.75f, iy + ih * 0.3f, 2.5f, kYellow);
            break;
        case 1: {  // colour bars
            static const uint32_t bars[6] = {0xffffff, 0xffd84a, 0x5ec8f0, 0x5dbb4c, 0xf58bb0, 0xe2453c};
            // Bar widths are fractions of iw, so each is drawn 1 pixel wider to close seams. The
            // next bar covers the surplus.
            for (int i = 0; i < 6; ++i) c.rect(ix + i * iw / 6.0f, iy, iw / 6.0f + 1, ih, rgb(bars[i]));
            break;
        }
        case 2:  // sea and sunset
            c.vgrad(ix, iy, iw, ih * 0.6f, rgb(0xf39a3b), rgb(0xffd84a));
            c.rect(ix, iy + ih * 0.6f, iw, ih * 0.4f, rgb(0x2f78c4));
            // Half a sun stands exactly on the horizon at 0.6 of the picture height, the same
            // value that divides sky and sea.
            c.pie(ix + iw / 2.0f, iy + ih * 0.6f, ih * 0.25f, 180, 360, kWhite);
            break;
        default:  // a face on the news
            c.rect(ix, iy, iw, ih, rgb(0x3d7dd8));
            c.circle(ix + iw / 2.0f, iy + ih * 0.45f, ih * 0.22f, kSkin1);
            c.pie(ix + iw / 2.0f, iy + ih, ih * 0.4f, 180, 360, kRed);
            break;
    }
    c.rect(x + w / 2 - 3, y + h, 6, 2, kBlack);
}

void towerSpeaker(Canvas& c, int x, int h) {
    const int b = kStand;
    c.round(x, b - h, 14, h, 2, rgb(0x2e2a3a));
    // One driver goes into each full 14 pixels of height, so h = 70 has five. Anything left over
    // stays as plain cabinet at the bottom.
    for (int i = 0; i < h / 14; ++i) {
        c.circle(x + 7, b - h + 7 + i * 14, 4.5f, kBlack);
        c.circle(x + 7, b - h + 7 + i * 14, 1.5f, kSteel);
    }
}

// The top surface is at kStand - h, and the slab there overhangs by 2 pixels on both sides.
// Exhibits should use that line as their bottom.
void plinth(Canvas& c, int x, int w, int h) {
    const int b = kStand;
    c.rect(x, b - h, w, h, kWhite);
    c.rect(x - 2, b - h, w + 4, 3, rgb(0xe6ecf2));
    c.rect(x + 2, b - 4, w - 4, 4, rgb(0xd8dde6));
}

void priceTag(Canvas& c, int x, int y) {
    c.line(x - 2, y - 4, x + 1, y + 1, 1, kBlack);
    c.poly({{x + 0.0f, y + 0.0f}, {x + 7.0f, y + 0.0f}, {x + 7.0f, y + 10.0f}, {x + 0.0f, y + 10.0f}},
           kWhite);
    c.circle(x + 3.5f, y + 2, 1, kBlack);
    c.rect(x + 1, y + 5, 5, 1, kRed);
    c.rect(x + 1, y + 7, 4, 1, kSteel);
}

void sideTable(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x, b - 24, 22, 4, kWood);
    c.rect(x + 2, b - 20, 18, 8, kWoodDark);
    c.circle(x + 11, b - 16, 1, kGold);
    c.rect(x + 2, b - 12, 3, 12, kWoodDark);
    c.rect(x + 17, b - 12, 3, 12, kWoodDark);
}

void palletRack(Canvas& c, int x, int w, int levels) {
    const int b = kStand;
    // Each level takes 30 pixels and the 4 extra are the top beam. Three levels put top at b - 94.
    const int top = b - levels * 30 - 4;
    c.rect(x, top, 4, b - top, kOrange);
    c.rect(x + w - 4, top, 4, b - top, kOrange);
    for (int yy = top + 4; yy < b; yy += 10) {
        c.rect(x + 1, yy, 2, 2, shade(kOrange, 0.7f));
        c.rect(x + w - 3, yy, 2, 2, shade(kOrange, 0.7f));
    }
    // The loop includes levels itself, so three levels have four beams, at b - 4, - 34, - 64 and -
    // 94. These are the surfaces for goods, with 26 clear pixels between beams.
    for (int l = 0; l <= levels; ++l) c.rect(x, b - 4 - l * 30, w, 4, kBlue);
}

void pegboard(Canvas& c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, rgb(0xd9a877));
    // Holes repeat every 6 pixels and stop short of the right and bottom edges, where the frame is
    // drawn.
    for (int yy = y + 4; yy < y + h - 2; yy += 6)
        for (int xx = x + 4; xx < x + w - 2; xx += 6) c.rect(xx, yy, 1, 1, kWoodDark);
    c.frame(x, y, w, h, kWoodDark, 2);
}

void ladder(Canvas& c, int x, int h) {
    const int b = kStand;
    c.line(x, b, x + 10, b - h, 3, kSilver);
    c.line(x + 18, b, x + 14, b - h, 3, kSilver);
    for (int i = 1; i < h / 12; ++i) {
        // t is the rung's share of the height, used to find both leaning rails at that level. With
        // h = 60 the rungs are at 0.2, 0.4, 0.6 and 0.8; below 24 there are none.
        float t = i * 12.0f / h;
        c.line(x + 10 * t + 1, b - h * t, x + 18 - 4 * t - 1, b - h * t, 2, kSilver);
    }
    c.line(x + 18, b, x + 30, b - h * 0.9f, 2, kSteel);
}

void hammerAndSaw(Canvas& c, int x, int y) {
    c.rect(x + 3, y, 3, 22, kWood);
    c.rect(x - 2, y - 2, 13, 6, kSteel);
    c.poly({{x + 18.0f, y - 2.0f}, {x + 32.0f, y + 2.0f}, {x + 32.0f, y + 24.0f}, {x + 18.0f, y + 18.0f}},
           kSilver);
    for (int i = 0; i < 6; ++i) c.rect(x + 32, y + 3 + i * 3.5f, 2, 2, kSteel);
    c.round(x + 14, y - 6, 8, 10, 2, kRed);
}

void tallBookcase(Canvas& c, int x, int w) {
    const int b = kStand;
    // Makes the case reach from kStand up to 6 pixels under kBand, so its height follows the room
    // constants. bookshelf draws the body and the line after it adds a wider cornice.
    const int h = b - kBand - 6;
    bookshelf(c, x, w, h, kWoodDark);
    c.rect(x - 2, b - h - 3, w + 4, 4, kWoodDark);
}

void railLadder(Canvas& c, int x, int top) {
    const int b = kStand;
    // The rail runs from the canvas edge to its middle whatever x is, so the ladder belongs in the
    // left half.
    c.rect(0, top - 2, kW / 2, 2, kGoldDark);
    c.line(x, top, x + 14, b, 2, kWood);
    c.line(x + 12, top, x + 26, b, 2, kWood);
    for (int i = 1; i < 8; ++i) {
        float t = i / 8.0f;
        // Both rails lean 14 pixels to the right on the way down. One t moves the two rung ends
        // equally, so the seven rungs stay level and 12 wide.
        c.line(x + 14 * t, top + (b - top) * t, x + 12 + 14 * t, top + (b - top) * t, 2, kWood);
    }
    c.circle(x + 14, b - 2, 2, kBlack);
    c.circle(x + 26, b - 2, 2, kBlack);
}

void openBook(Canvas& c, int cx, int cy, int w) {
    c.poly({{cx - w / 2.0f, cy - 6.0f},
            {float(cx), cy - 2.0f},
            {cx + w / 2.0f, cy - 6.0f},
            {cx + w / 2.0f, cy + 8.0f},
            {float(cx), cy + 12.0f},
            {cx - w / 2.0f, cy + 8.0f}},
           kCream);
    c.rect(cx, cy - 2, 1, 14, kBrown);
    for (int i = 0; i < 3; ++i) {
        // Text lines are w / 2 - 6 long on both pages, leaving 3 pixels at the spine and outer
        // edge. w must be more than 12 for any to show.
        c.rect(cx - w / 2 + 3, cy - 1 + i * 3, w / 2 - 6, 1, kSteel);
        c.rect(cx + 3, cy - 1 + i * 3, w / 2 - 6, 1, kSteel);
    }
}

// cx and cy are the centre of the balloon, and the string hangs to cy + 30. The string goes first
// so the balloon and knot cover its upper end.
void balloon(Canvas& c, int cx, int cy, Col col) {
    c.line(cx, cy + 8, cx + 2, cy + 30, 1, kBlack);
    c.ellipse(cx, cy, 6, 8, col);
    c.circle(cx - 2, cy - 3, 1.5f, shade(col, 1.5f));
    c.poly({{cx - 1.5f, cy + 9.0f}, {cx + 1.5f, cy + 9.0f}, {float(cx), cy + 7.0f}}, col);
}

// y is the bottom of the box, which rises 26 pixels from it, so pass the shelf line directly.
void toyBox(Canvas& c, int x, int y, Col col) {
    c.rect(x, y - 26, 18, 26, col);
    c.rect(x + 3, y - 22, 12, 16, rgba(0xcfeefc, 170));
    c.rect(x, y - 26, 18, 3, shade(col, 0.8f));
}

void toyTrain(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x, b - 2, 80, 2, kWoodDark);
    c.round(x + 52, b - 22, 24, 16, 2, kRed);
    c.rect(x + 52, b - 30, 12, 10, kRed);
    c.rect(x + 68, b - 30, 4, 8, kBlack);
    c.rect(x + 54, b - 28, 8, 5, kSky);
    // Two wagons follow the engine at a pitch of 24, the left one blue and the right one yellow.
    // The engine is at the right end, so the train travels right.
    for (int i = 0; i < 2; ++i) {
        c.rect(x + 4 + i * 24, b - 18, 20, 12, i ? kYellow : kBlue);
        c.circle(x + 8 + i * 24, b - 5, 3, kBlack);
        c.circle(x + 20 + i * 24, b - 5, 3, kBlack);
    }
    c.circle(x + 58, b - 5, 3.5f, kBlack);
    c.circle(x + 70, b - 5, 3.5f, kBlack);
    c.circle(x + 72, b - 36, 3, rgba(0xffffff, 200));
    // The second puff is larger, higher and more transparent than the first, so the smoke seems to
    // spread as it rises.
    c.circle(x + 76, b - 42, 4, rgba(0xffffff, 160));
}

void blocks(Canvas& c, int x) {
    const int b = kStand;
    static const uint32_t cols[6] = {0xe2453c, 0x4c8fe0, 0xffd84a, 0x5dbb4c, 0xf39a3b, 0x9d5cc9};
    int k = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i, ++k) {
            int bx = x + i * 11 + row * 5, by = b - 10 - row * 10;
            c.rect(bx, by, 10, 10, rgb(cols[k % 6]));
            c.rect(bx + 3, by + 3, 4, 4, shade(rgb(cols[k % 6]), 1.3f));
        }
}

// The stool stands to the left and reaches x - 12, while the body ends at x + 62. Leave room on
// both sides of x.
void grandPiano(Canvas& c, int x) {
    const int b = kStand;
    c.poly({{x + 0.0f, b - 40.0f}, {x + 62.0f, b - 40.0f}, {x + 62.0f, b - 30.0f}, {x + 0.0f, b - 26.0f}},
           kBlack);
    c.line(x + 6, b - 40, x + 50, b - 66, 2, kBlack);
    c.poly({{x + 4.0f, b - 41.0f}, {x + 60.0f, b - 41.0f}, {x + 48.0f, b - 64.0f}}, rgb(0x3a3550));
    c.rect(x + 50, b - 66, 1, 26, kSteel);
    c.rect(x - 4, b - 30, 18, 5, kWhite);
    // Five lines at a 3 pixel pitch cut the 18 pixel keyboard into six equal keys.
    for (int i = 1; i < 6; ++i) c.rect(x - 4 + i * 3, b - 30, 1, 5, kSteel);
    for (int lx : {x + 2, x + 54}) c.rect(lx, b - 26, 4, 26, kBlack);
    c.rect(x + 28, b - 26, 2, 20, kBlack);
    c.rect(x + 24, b - 6, 10, 3, kGold);
    c.round(x - 12, b - 14, 16, 5, 2, kBlack);
    c.rect(x - 10, b - 9, 2, 9, kBlack);
    c.rect(x, b - 9, 2, 9, kBlack);
}

void amp(Canvas& c, int x, int h) {
    const int b = kStand;
    c.round(x, b - h, 30, h, 2, rgb(0x2e2a3a));
    c.rect(x + 2, b - h + 2, 26, 6, kGoldDark);
    for (int i = 0; i < 4; ++i) c.circle(x + 6 + i * 6, b - h + 5, 1.2f, kBlack);
    c.rect(x + 3, b - h + 10, 24, h - 14, rgb(0x4a4458));
    // Cloth lines repeat every 3 pixels and stop before b - 5, within the grille panel that ends
    // at b - 4.
    for (int yy = b - h + 12; yy < b - 5; yy += 3) c.rect(x + 4, yy, 22, 1, rgb(0x3a3550));
}

// The wooden back fills the whole rectangle before the pale glass tint, so put an instrument in
// after this call. The red cushion begins 8 pixels above the lower edge.
void instrumentCase(Canvas& c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, kWoodDark);
    c.rect(x + 2, y + 2, w - 4, h - 4, rgba(0xcfeefc, 110));
    c.rect(x + 2, y + h - 8, w - 4, 6, rgb(0x8a2a3a));
    c.line(x + 5, y + 5, x + 12, y + 14, 1, rgba(0xffffff, 200));
}

// x and y are the centre of the note head. The stem and flag go up and to the right, reaching 10
// pixels above y.
void musicNote(Canvas& c, int x, int y, Col col) {
    c.ellipse(x, y, 3, 2, col);
    c.rect(x + 2, y - 10, 1.5f, 10, col);
    c.line(x + 3, y - 10, x + 7, y - 6, 1.5f, col);
}

}  // namespace artgen::room
