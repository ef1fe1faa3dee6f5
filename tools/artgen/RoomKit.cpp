/*
 * Paints the parts of a room picture straight onto a Canvas: wall and floor patterns, openings,
 * furniture, lamps and small decorations. The pieces share a few levels: the wall ends at
 * kFloorTop, standing furniture is measured up from kStand, and hanging pieces start at kBand. No
 * state is kept between calls, so the picture depends only on call order, with later shapes
 * covering earlier ones. That puts wall and floor first, then what hangs on the wall, then
 * furniture from back to front. Larger pieces reuse smaller ones, and settle merges a separately
 * drawn layer into the base picture.
 */
#include "tools/artgen/RoomKit.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen::room {

using namespace pal;

// Fills everything from the top edge down to kFloorTop, so it wipes whatever was there and has to
// run before anything that hangs on the wall. Patterns are drawn in d and l, two tones derived
// from base, so any base colour gives a matching pattern.
void wall(Canvas& c, Col base, Wallpaper kind) {
    c.rect(0, 0, kW, kFloorTop, base);
    Col d = shade(base, 0.92f), l = shade(base, 1.08f);
    switch (kind) {
        case Wallpaper::Plain:
            break;
        case Wallpaper::Stripes:
            for (int x = 0; x < kW; x += 16) c.rect(x, 0, 8, kFloorTop, d);
            break;
        case Wallpaper::Dots:
            // The row step equals the divisor in the offset, so the row number changes parity each
            // time and the dots interlock. Row y = 26 gives 26 / 12 = 2, start x = 4; row y = 38
            // gives 3, start x = 10. Changing the step without the divisor breaks the stagger.
            // Hearts and Diamonds work the same way.
            for (int y = 26; y < kFloorTop; y += 12)
                for (int x = (y / 12) % 2 * 6 + 4; x < kW; x += 12) c.circle(x, y, 1.5f, d);
            break;
        case Wallpaper::Bricks:
            for (int y = 0; y < kFloorTop; y += 8) {
                c.rect(0, y, kW, 1, d);
                // Vertical joints shift by half a brick on odd rows: row 0 starts at x = 0, row 1
                // at x = 8, both with a 16 pixel pitch.
                for (int x = (y / 8) % 2 * 8; x < kW; x += 16) c.rect(x, y, 1, 8, d);
            }
            break;
        case Wallpaper::Stone: {
            // A fixed seed, created anew in each call, gives the same mix of dark and light stones
            // each time the wall is drawn. Adding another r.next() call would reshuffle the whole
            // pattern.
            Rng r(77);
            // Odd rows start at x = -10, so a half stone fills the left edge instead of a gap;
            // this leaves clipping to the Canvas. Each 20 by 12 cell holds an 18 by 10 stone, and
            // the remaining pixel on each side shows base as mortar.
            for (int y = 0; y < kFloorTop; y += 12)
                for (int x = -(y / 12 % 2) * 10; x < kW; x += 20) {
                    c.round(x + 1, y + 1, 18, 10, 3, r.next() % 2 ? d : l);
                }
            break;
        }
        case Wallpaper::Planks:
            for (int x = 0; x < kW; x += 12) c.rect(x, 0, 1, kFloorTop, shade(base, 0.8f));
            // Nails land at two heights in turn, since x grows by 24 and wraps at 48: x = 6 gives
            // y = 46, x = 30 gives y = 70, x = 54 gives 46 again.
            for (int x = 6; x < kW; x += 24) c.rect(x, 40 + (x % 48), 1, 1, shade(base, 0.7f));
            break;
        case Wallpaper::Tiles:
            for (int y = 0; y < kFloorTop; y += 10) c.rect(0, y, kW, 1, d);
            for (int x = 0; x < kW; x += 10) c.rect(x, 0, 1, kFloorTop, d);
            break;
        case Wallpaper::Clouds:
            for (int i = 0; i < 7; ++i) {
                // Clouds are 36 pixels apart and step through three heights, 34, 56 and 78, before
                // repeating.
                int x = 18 + i * 36, y = 34 + (i % 3) * 22;
                c.ellipse(x, y, 12, 5, l);
                c.ellipse(x + 6, y - 3, 8, 5, l);
            }
            break;
        case Wallpaper::Hearts:
            for (int y = 30; y < kFloorTop; y += 18)
                for (int x = (y / 18) % 2 * 12 + 8; x < kW; x += 24) heartDeco(c, x, y, 3, d);
            break;
        case Wallpaper::Panels:
            for (int x = 4; x < kW; x += 42) c.frame(x, 26, 36, 64, d, 1);
            break;
        case Wallpaper::Diamonds:
            for (int y = 30; y < kFloorTop; y += 16)
                for (int x = (y / 16) % 2 * 8 + 4; x < kW; x += 16)
                    c.poly({{float(x), float(y - 4)},
                            {float(x + 4), float(y)},
                            {float(x), float(y + 4)},
                            {float(x - 4), float(y)}},
                           d);
            break;
    }
    // ceiling shadow under the header
    c.rect(0, kBand, kW, 3, withAlpha(shade(base, 0.7f), 120));
}

// Counterpart of wall: it covers the strip from kFloorTop to kH, with a one pixel edge line where
// the two meet. Several kinds also draw a line at kStand, the level the furniture stands on, so
// moving that constant moves floor and furniture together.
void floor(Canvas& c, Col base, Floor kind) {
    c.rect(0, kFloorTop, kW, kH - kFloorTop, base);
    c.rect(0, kFloorTop, kW, 1, shade(base, 1.2f));
    Col d = shade(base, 0.85f);
    switch (kind) {
        case Floor::Wood:
            for (int x = 0; x < kW; x += 20)
                c.rect(x + (x / 20 % 2) * 6, kFloorTop + 1, 1, kH - kFloorTop, d);
            c.rect(0, kStand, kW, 1, d);
            break;
        case Floor::Tiles:
            for (int x = 0; x < kW; x += 12) c.rect(x, kFloorTop + 1, 1, kH - kFloorTop, d);
            c.rect(0, kStand, kW, 1, d);
            break;
        case Floor::Checker:
            // Both steps equal the divisor 6 in the parity test, so moving one cell in either
            // direction flips the colour. Only the odd cells are painted; the even ones are the
            // base fill.
            for (int x = 0; x < kW; x += 6)
                for (int y = kFloorTop + 1; y < kH; y += 6)
                    if ((x / 6 + y / 6) % 2) c.rect(x, y, 6, 6, d);
            break;
        case Floor::Carpet:
            // The integer division puts the specks on two rows in turn: x = 2 gives offset 0, x =
            // 6 gives offset 4, x = 10 gives 0 again.
            for (int x = 2; x < kW; x += 4) c.rect(x, kFloorTop + 3 + (x % 8) / 4 * 4, 1, 1, d);
            break;
        case Floor::Tatami:
            for (int x = 0; x < kW; x += 32) c.rect(x, kFloorTop + 1, 2, kH - kFloorTop, rgb(0x4a6b3a));
            break;
        case Floor::Stone:
            for (int x = 0; x < kW; x += 16) c.rect(x + (x / 16 % 2) * 8, kFloorTop + 1, 1, 5, d);
            for (int x = 0; x < kW; x += 16) c.rect(x, kStand, 1, 6, d);
            c.rect(0, kStand, kW, 1, d);
            break;
        case Floor::Metal:
            for (int x = 3; x < kW; x += 8) c.line(x, kFloorTop + 4, x + 3, kFloorTop + 7, 1, d);
            break;
    }
}

// Covers the lower wall from top to kFloorTop, so it goes after wall. The inset panels are 22 wide
// on a 28 pitch, leaving 6 pixels between them. They start 5 below top and end 4 above the floor,
// which means top has to be more than 9 pixels above kFloorTop for them to have any height.
void wainscot(Canvas& c, Col base, int top) {
    c.rect(0, top, kW, kFloorTop - top, base);
    c.rect(0, top, kW, 2, shade(base, 1.2f));
    for (int x = 6; x < kW; x += 28) c.frame(x, top + 5, 22, kFloorTop - top - 9, shade(base, 0.85f));
}

// The rectangle passed in is the glass alone. The white frame adds 2 pixels on each side, and the
// sill sticks out 4 pixels left and right and ends 5 below the glass, so leave that much room.
// Clouds or moon come before the crossbars so that the bars pass in front of them.
void window(Canvas& c, int x, int y, int w, int h, bool night) {
    c.rect(x - 2, y - 2, w + 4, h + 4, kWhite);
    c.vgrad(x, y, w, h, night ? rgb(0x27305a) : rgb(0x7cc8f2), night ? rgb(0x4a3f8f) : rgb(0xc8ecff));
    if (!night) {
        c.ellipse(x + w * 0.3f, y + h * 0.35f, w * 0.18f, 3, kWhite);
        c.ellipse(x + w * 0.7f, y + h * 0.6f, w * 0.14f, 2, kWhite);
    } else {
        c.circle(x + w * 0.7f, y + h * 0.3f, 3, kCream);
    }
    c.rect(x + w / 2 - 1, y, 2, h, kWhite);
    c.rect(x, y + h / 2 - 1, w, 2, kWhite);
    c.rect(x - 4, y + h + 2, w + 8, 3, shade(kWhite, 0.85f));
}

// The sea is a plain rectangle that would spill over the rounded bottom corners, so the view is
// painted on a scratch canvas and copied through a mask of the glass shape. Both scratch canvases
// are as large as c, which lets the same coordinates serve all three.
void archWindow(Canvas& c, int x, int y, int w, int h) {
    c.round(x - 2, y - 2, w + 4, h + 4, w / 2 + 2, kWhite);
    Canvas t(c.width(), c.height());
    t.round(x, y, w, h, w / 2, rgb(0x5fb8ef));
    t.rect(x, y + h * 0.6f, w, h * 0.4f, rgb(0x2f78c4));
    t.rect(x, y + h * 0.6f, w, 1, kWhite);
    Canvas mask(c.width(), c.height());
    mask.round(x, y, w, h, w / 2, kWhite);
    // Copies a view pixel only where the mask was painted, leaving the white frame and the wall
    // around it untouched. The loop visits the whole canvas, however small the window is.
    for (int yy = 0; yy < c.height(); ++yy)
        for (int xx = 0; xx < c.width(); ++xx)
            if (mask.get(xx, yy).a) c.plot(xx, yy, t.get(xx, yy));
    c.rect(x + w / 2 - 1, y, 2, h, kWhite);
}

// The size includes a 2 pixel frame, so w and h must be greater than 4. The motif is picked by
// remainder, which lets callers pass a running number: kind 5 gives the flower, like kind 1. A
// negative kind gives a remainder of zero or below, so it ends in case 0 or the portrait.
void painting(Canvas& c, int x, int y, int w, int h, Col frame, int kind) {
    c.rect(x, y, w, h, frame);
    c.rect(x + 2, y + 2, w - 4, h - 4, kCream);
    switch (kind % 4) {
        case 0: {  // hills and sun, drawn on their own canvas so the hills stay inside the frame
            // This canvas is the size of the area inside the frame, and the -2 in the coordinates
            // below turns frame positions into positions on it.
            Canvas view(w - 4, h - 4);
            view.clear(rgb(0xbfe7ff));
            view.ellipse(w * 0.35f - 2, h - 4, w * 0.4f, h * 0.4f, kGreen);
            view.ellipse(w * 0.75f - 2, h - 4, w * 0.35f, h * 0.3f, kLeaf);
            view.circle(w * 0.75f - 2, h * 0.3f - 2, 3, kYellow);
            c.blit(view, x + 2, y + 2);
            break;
        }
        case 1:  // flower
            c.circle(x + w / 2, y + h / 2, std::min(w, h) * 0.22f, kPink);
            c.circle(x + w / 2, y + h / 2, 2, kYellow);
            break;
        case 2:  // abstract
            c.rect(x + 4, y + 4, w / 2 - 4, h / 2 - 4, kRed);
            c.rect(x + w / 2, y + h / 2, w / 2 - 4, h / 2 - 4, kBlue);
            c.rect(x + w / 2, y + 4, w / 2 - 4, h / 2 - 4, kYellow);
            break;
        default:  // portrait
            c.circle(x + w / 2, y + h * 0.4f, std::min(w, h) * 0.18f, kSkin1);
            c.pie(x + w / 2, y + h - 2, std::min(w, h) * 0.3f, 180, 360, kBlue);
            break;
    }
}

void shelf(Canvas& c, int x, int y, int w, Col wood) {
    c.rect(x, y, w, 3, wood);
    c.rect(x + 3, y + 3, 2, 3, shade(wood, 0.7f));
    c.rect(x + w - 5, y + 3, 2, 3, shade(wood, 0.7f));
}

// Takes its height h from the caller and works out the top as kStand - h, so something placed on
// it needs y = kStand - h as its bottom. The worktop overhangs the front by 2 pixels on each side.
void counter(Canvas& c, int x, int w, int h, Col front, Col top) {
    int y = kStand - h;
    c.rect(x, y + 3, w, h - 3, front);
    c.rect(x + 3, y + 7, w - 6, h - 12, shade(front, 1.1f));
    c.rect(x - 2, y, w + 4, 4, top);
}

// The trailing underscore is needed because register is a reserved word in C++. y is the bottom
// edge, so pass the top of the counter it stands on; the display reaches 14 pixels above that.
void register_(Canvas& c, int x, int y) {
    // The float casts are required here and in the other polygons: inside braces C++ refuses to
    // narrow an int variable to float implicitly.
    c.poly({{float(x), float(y)},
            {float(x + 16), float(y)},
            {float(x + 14), float(y - 8)},
            {float(x + 2), float(y - 8)}},
           kSteel);
    c.rect(x + 3, y - 14, 10, 6, rgb(0x2f3a4a));
    c.rect(x + 5, y - 12, 6, 2, kGreen);
}

// The shade is the upper half of a disc with radius 7 centred at kBand + len + 6, so its top is at
// kBand + len - 1 and meets the end of the cord. Change radius and offset together or a gap opens.
void pendant(Canvas& c, int x, int len, Col col) {
    c.line(x, kBand, x, kBand + len, 1, kBlack);
    c.pie(x, kBand + len + 6, 7, 180, 360, col);
    c.circle(x, kBand + len + 6, 2, kYellow);
}

// The pot has a fixed size, and h only scales the leaves. With h = 20 the even leaves are centred
// at b - 18 with half height 7, so they end at b - 11, just inside the pot rim at b - 12. The odd
// leaves sit 6 pixels higher to fill out the top.
void plant(Canvas& c, int x, int h) {
    const int b = kStand;
    c.poly({{float(x), float(b - 12)},
            {float(x + 14), float(b - 12)},
            {float(x + 12), float(b)},
            {float(x + 2), float(b)}},
           rgb(0xd0643a));
    for (int i = 0; i < 5; ++i)
        c.ellipse(x + 7 + (i - 2) * 4, b - 12 - h * 0.3f - (i % 2) * h * 0.3f, 5, h * 0.35f,
                  i % 2 ? kLeaf : kGreen);
}

// Draws the headboard first so that mattress and blanket overlap its foot. The bed is 64 pixels
// wide from x, though some headboards reach a little to the left of that. Except for Low and
// Metal, frame colours only the headboard; the base stays in the wood colours.
void bed(Canvas& c, int x, Col blanket, Headboard head, Col frame) {
    const int b = kStand;
    switch (head) {
        case Headboard::Post:
            c.rect(x, b - 30, 4, 30, frame);
            break;
        case Headboard::Arch:
            c.round(x - 2, b - 40, 10, 40, 5, frame);
            c.round(x, b - 36, 6, 20, 3, shade(frame, 1.2f));
            break;
        case Headboard::Heart:
            heartDeco(c, x + 4, b - 34, 10, frame);
            c.rect(x, b - 30, 4, 30, shade(frame, 0.8f));
            break;
        case Headboard::Low:
            break;
        case Headboard::Metal:
            // Each bar starts 2 pixels lower than the one before and is 2 pixels shorter, so all
            // three still end on kStand.
            for (int i = 0; i < 3; ++i) c.rect(x + i * 3, b - 34 + i * 2, 1, 34 - i * 2, frame);
            c.circle(x + 1, b - 35, 2, frame);
            break;
        case Headboard::Cloud:
            c.circle(x + 2, b - 26, 8, frame);
            c.circle(x + 8, b - 34, 7, frame);
            c.circle(x - 2, b - 36, 5, frame);
            break;
        case Headboard::Shell:
            c.pie(x + 4, b - 14, 20, 190, 350, frame);
            for (int i = 0; i < 4; ++i) {
                // Angles are in degrees, converted to radians for cos and sin. As y grows
                // downward, 180 to 360 is the upper half; the ribs at 205, 245, 285 and 325 stay
                // inside the 190 to 350 fan.
                float a = (205 + i * 40) * 3.14159f / 180;
                c.line(x + 4, b - 14, x + 4 + std::cos(a) * 18, b - 14 + std::sin(a) * 18, 1,
                       shade(frame, 0.8f));
            }
            break;
    }
    // The low bed has its own flat geometry with no footboard and returns here, so later changes
    // to the regular bed below do not reach it. canopyBed relies on this form.
    if (head == Headboard::Low) {
        c.rect(x, b - 10, 64, 8, frame);
        c.rect(x + 2, b - 15, 60, 5, kWhite);
        c.round(x + 4, b - 20, 14, 6, 3, kWhite);
        c.rect(x + 18, b - 16, 44, 7, blanket);
        c.rect(x + 18, b - 16, 44, 2, shade(blanket, 1.2f));
        return;
    }
    c.rect(x + 60, b - 20, 4, 20, head == Headboard::Metal ? frame : kWoodDark);
    c.rect(x + 2, b - 16, 62, 10, head == Headboard::Metal ? shade(frame, 1.2f) : kWood);
    c.rect(x + 4, b - 22, 58, 7, kWhite);
    c.round(x + 6, b - 28, 14, 7, 3, kWhite);
    // The blanket starts at x + 20, exactly where the pillow ends, and hangs down over the upper
    // part of the bed rail. It has to come after both mattress and rail.
    c.rect(x + 20, b - 23, 44, 12, blanket);
    c.rect(x + 20, b - 23, 44, 2, shade(blanket, 1.2f));
}

// Posts at x and x + 61, each 3 wide, span the same 64 pixels as bed, and the two widths have to
// stay in step. The Low bed is used because it has no headboard to clash with the posts, and it is
// drawn last so that its base passes in front of them.
void canopyBed(Canvas& c, int x, Col blanket, Col drape) {
    const int b = kStand;
    c.rect(x, b - 70, 3, 70, kWoodDark);
    c.rect(x + 61, b - 70, 3, 70, kWoodDark);
    c.rect(x - 2, b - 72, 68, 5, drape);
    for (int i = 0; i < 6; ++i) c.pie(x + 4 + i * 11.5f, b - 67, 6, 0, 180, drape);
    c.poly({{float(x + 3), float(b - 67)}, {float(x + 14), float(b - 67)}, {float(x + 5), float(b - 28)}},
           withAlpha(shade(drape, 1.2f), 220));
    c.poly({{float(x + 61), float(b - 67)}, {float(x + 50), float(b - 67)}, {float(x + 59), float(b - 28)}},
           withAlpha(shade(drape, 1.2f), 220));
    bed(c, x, blanket, Headboard::Low, kWood);
}

// Both bunks come from one loop, 38 pixels apart: level 0 has its base at b - 10, level 1 at b -
// 48. The ladder adds 6 pixels on the right, so the whole piece takes 70 pixels from x.
void bunkBed(Canvas& c, int x, Col blanket) {
    const int b = kStand;
    c.rect(x, b - 78, 4, 78, kWoodDark);
    c.rect(x + 60, b - 78, 4, 78, kWoodDark);
    for (int lvl = 0; lvl < 2; ++lvl) {
        int y = b - 10 - lvl * 38;
        c.rect(x + 2, y - 4, 60, 6, kWood);
        c.rect(x + 4, y - 9, 56, 5, kWhite);
        c.rect(x + 18, y - 10, 42, 6, lvl ? shade(blanket, 1.2f) : blanket);
        c.round(x + 5, y - 13, 12, 5, 2, kWhite);
    }
    for (int i = 0; i < 5; ++i) c.rect(x + 62, b - 70 + i * 12, 8, 2, kWood);
    c.rect(x + 68, b - 72, 2, 72, kWood);
}

// Painted from back to front: backrest, seat, arms over the seat ends, then legs and a cushion.
// The cushion has a fixed place, x + 10 to x + 20, while the arms take 8 pixels at each end, so at
// the width of 30 used by armchair it still fits between them.
void sofa(Canvas& c, int x, int w, Col col) {
    const int b = kStand;
    c.round(x + 4, b - 30, w - 8, 16, 4, shade(col, 0.9f));
    c.round(x + 2, b - 18, w - 4, 12, 3, col);
    c.round(x, b - 22, 8, 18, 3, shade(col, 0.8f));
    c.round(x + w - 8, b - 22, 8, 18, 3, shade(col, 0.8f));
    c.rect(x + 3, b - 6, 3, 6, kWoodDark);
    c.rect(x + w - 6, b - 6, 3, 6, kWoodDark);
    c.round(x + 10, b - 27, 10, 9, 3, shade(col, 1.25f));
}

void armchair(Canvas& c, int x, Col col) {
    sofa(c, x, 30, col);
}

// The top surface is at kStand - 22, or kStand - 24 with a cloth; objects set on the table need
// that as their bottom.
void table(Canvas& c, int x, int w, Col col, bool cloth, Col clothCol) {
    const int b = kStand;
    c.rect(x, b - 22, w, 3, col);
    c.rect(x + 3, b - 19, 3, 19, shade(col, 0.75f));
    c.rect(x + w - 6, b - 19, 3, 19, shade(col, 0.75f));
    if (cloth) {
        c.rect(x - 2, b - 24, w + 4, 10, clothCol);
        // Stripes are 2 wide on a 4 pixel pitch and alternate between white and the cloth colour.
        // The latter vanish into the cloth, so what shows is one white stripe every 8 pixels, the
        // first at i = 4.
        for (int i = 0; i < w + 4; i += 4) c.rect(x - 2 + i, b - 24, 2, 10, (i / 4) % 2 ? kWhite : clothCol);
    }
}

void stool(Canvas& c, int x, Col seat) {
    const int b = kStand;
    c.round(x, b - 26, 14, 5, 2, seat);
    c.rect(x + 6, b - 21, 2, 18, kSteel);
    c.rect(x + 2, b - 3, 10, 2, kSteel);
}

void chair(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.rect(x, b - 34, 3, 34, col);
    c.rect(x, b - 16, 16, 3, col);
    c.rect(x + 13, b - 13, 3, 13, col);
    c.rect(x + 3, b - 32, 2, 14, shade(col, 1.2f));
}

void floorLamp(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.rect(x + 6, b - 50, 2, 48, kBlack);
    c.ellipse(x + 7, b - 2, 7, 2, kBlack);
    c.poly({{float(x + 1), float(b - 50)},
            {float(x + 13), float(b - 50)},
            {float(x + 10), float(b - 62)},
            {float(x + 4), float(b - 62)}},
           col);
}

// The height follows from the width in whole pixels: w = 30 gives h = 18. The foot adds 3 pixels
// below that, so to stand the set on a surface, y has to be the surface minus h + 3.
void tv(Canvas& c, int x, int y, int w) {
    int h = w * 3 / 5;
    c.round(x, y, w, h, 2, kBlack);
    c.vgrad(x + 2, y + 2, w - 4, h - 4, rgb(0x3d7dd8), rgb(0x8fe0ff));
    c.rect(x + w / 2 - 3, y + h, 6, 3, kBlack);
}

// Each row takes 18 pixels: 16 for books and 2 for the board under them. A height of 18 times the
// rows plus 2 fits exactly: h = 56 gives three rows, and the last board ends on kStand. Below 18
// there are no rows, just the empty case.
void bookshelf(Canvas& c, int x, int w, int h, Col wood) {
    const int b = kStand;
    c.rect(x, b - h, w, h, shade(wood, 0.7f));
    c.frame(x, b - h, w, h, wood, 2);
    static const uint32_t spines[7] = {0xe2453c, 0x4c8fe0, 0x5dbb4c, 0xffd84a, 0x9d5cc9, 0xf39a3b, 0xf58bb0};
    int rows = h / 18;
    for (int r = 0; r < rows; ++r) {
        int y = b - h + 2 + r * 18;
        c.rect(x, y + 16, w, 2, wood);
        // bx advances by the width of the book just drawn, so it is moved in the body and not in
        // the loop header. Widths of 3 to 5 come from arithmetic on i and r, which keeps the books
        // the same on each draw. The limit of x + w - 5 stops the last book from passing the right
        // edge.
        for (int i = 0, bx = x + 3; bx < x + w - 5; ++i) {
            int bw = 3 + (i * 7 + r) % 3;
            int bh = 11 + (i * 5 + r * 3) % 5;
            c.rect(bx, y + 16 - bh, bw, bh, rgb(spines[(i + r * 3) % 7]));
            bx += bw + 1;
        }
    }
}

void wardrobe(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.rect(x, b - 76, 40, 74, col);
    c.frame(x, b - 76, 40, 74, shade(col, 0.75f), 2);
    c.rect(x + 19, b - 74, 2, 70, shade(col, 0.75f));
    c.circle(x + 16, b - 40, 1.5f, kGold);
    c.circle(x + 24, b - 40, 1.5f, kGold);
    c.rect(x + 2, b - 2, 4, 2, kBlack);
    c.rect(x + 34, b - 2, 4, 2, kBlack);
}

// The frame is 3 pixels thick and the glass radius is reduced by the same 3, which keeps the two
// curves parallel. w and h must be above 6 for any glass to remain.
void mirror(Canvas& c, int x, int y, int w, int h, Col frame) {
    c.round(x, y, w, h, w / 2, frame);
    c.round(x + 3, y + 3, w - 6, h - 6, w / 2 - 3, rgb(0xd8f0fa));
    c.line(x + w * 0.35f, y + h * 0.25f, x + w * 0.55f, y + h * 0.15f, 2, kWhite);
}

// Centred on the stand line, so it lies half above and half below it. Draw it before the furniture
// that stands on it, or it covers the legs.
void rug(Canvas& c, int cx, int w, Col col) {
    c.ellipse(cx, kStand, w / 2, 4, col);
    c.ellipse(cx, kStand, w / 2 - 4, 2, shade(col, 1.2f));
}

void fireplace(Canvas& c, int x, Col stone) {
    const int b = kStand;
    c.rect(x, b - 44, 50, 44, stone);
    c.rect(x - 3, b - 48, 56, 5, shade(stone, 0.8f));
    c.round(x + 10, b - 32, 30, 32, 8, rgb(0x2e2a3a));
    c.ellipse(x + 25, b - 8, 9, 10, kOrange);
    c.ellipse(x + 25, b - 6, 5, 6, kYellow);
    c.rect(x + 12, b - 4, 26, 3, kWoodDark);
}

void xmasTree(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x + 18, b - 10, 6, 8, kWoodDark);
    // The tiers shrink from half width 22 to 17 to 12 and rise 16 pixels each while being 24 tall,
    // so each one overlaps the tier below by 8. The last tip is at b - 66, where the star covers
    // it.
    for (int i = 0; i < 3; ++i) {
        float w = 22 - i * 5.0f, y = b - 10 - i * 16;
        c.poly({{x + 21 - w, y}, {x + 21 + w, y}, {x + 21.0f, y - 24}}, i % 2 ? kLeaf : rgb(0x2f8a3c));
    }
    c.star(x + 21, b - 64, 6, 2.5f, 5, kGold);
    const uint32_t balls[4] = {0xe2453c, 0xffd84a, 0x4c8fe0, 0xf58bb0};
    // The remainders scatter the balls without a random generator. For i = 3 they give x + 8 + 1
    // and b - 16 - 21. Other factors could put a ball outside the narrow upper tiers.
    for (int i = 0; i < 8; ++i) c.circle(x + 8 + (i * 9) % 26, b - 16 - (i * 7) % 40, 2, rgb(balls[i % 4]));
}

// The box is a square of side w, and the bow adds 5 pixels on top.
void present(Canvas& c, int x, int w, Col box, Col ribbon) {
    const int b = kStand;
    c.rect(x, b - w, w, w, box);
    c.rect(x + w / 2 - 1, b - w, 3, w, ribbon);
    c.rect(x, b - w * 0.6f, w, 3, ribbon);
    c.circle(x + w / 2 - 3, b - w - 2, 3, ribbon);
    c.circle(x + w / 2 + 3, b - w - 2, 3, ribbon);
}

// Fills the height from 6 pixels below kBand down to kFloorTop, so only position and width are
// free. The paper is inset 3 pixels on each side, and the lattice is drawn over it.
void shoji(Canvas& c, int x, int w) {
    c.rect(x, kBand + 6, w, kFloorTop - kBand - 6, kWoodDark);
    c.rect(x + 3, kBand + 9, w - 6, kFloorTop - kBand - 12, rgb(0xfdf6e3));
    for (int xx = x + 3; xx < x + w - 3; xx += 12) c.rect(xx, kBand + 9, 1, kFloorTop - kBand - 12, kWood);
    for (int yy = kBand + 9; yy < kFloorTop - 3; yy += 14) c.rect(x + 3, yy, w - 6, 1, kWood);
}

// x is the centre and y the top of the lantern body; the cord is drawn from kBand to y, so y
// should lie below kBand.
void lantern(Canvas& c, int x, int y, Col col) {
    c.line(x, kBand, x, y, 1, kBlack);
    c.round(x - 7, y, 14, 18, 6, col);
    c.rect(x - 5, y, 10, 2, kBlack);
    c.rect(x - 5, y + 16, 10, 2, kBlack);
    c.rect(x - 7, y + 8, 14, 1, shade(col, 0.8f));
}

void column(Canvas& c, int x, int h) {
    const int b = kStand;
    c.rect(x, b - h, 14, h, kWhite);
    for (int i = 2; i < 14; i += 4) c.rect(x + i, b - h + 4, 1, h - 8, rgb(0xd8dde6));
    c.rect(x - 3, b - h, 20, 4, rgb(0xeef0f5));
    c.rect(x - 3, b - 4, 20, 4, rgb(0xeef0f5));
}

void desk(Canvas& c, int x, bool computer) {
    const int b = kStand;
    c.rect(x, b - 24, 50, 3, kWood);
    c.rect(x + 2, b - 21, 3, 21, kWoodDark);
    c.rect(x + 32, b - 21, 16, 21, kWoodDark);
    c.rect(x + 34, b - 18, 12, 7, kWood);
    if (computer) {
        c.round(x + 6, b - 44, 24, 17, 2, kBlack);
        c.rect(x + 8, b - 42, 20, 13, rgb(0x6fd0f0));
        c.rect(x + 16, b - 27, 4, 3, kBlack);
        c.rect(x + 8, b - 26, 18, 2, kSteel);
    } else {
        c.rect(x + 8, b - 30, 16, 6, kRed);
        c.rect(x + 10, b - 34, 14, 4, kBlue);
    }
}

void pod(Canvas& c, int x, int y, Col col) {
    c.round(x, y, 52, 30, 12, col);
    c.round(x + 6, y + 5, 40, 20, 9, rgb(0x2f3a4a));
    c.rect(x + 8, y + 17, 36, 6, kWhite);
    c.circle(x + 44, y + 10, 2, kGreen);
}

void piano(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x, b - 44, 56, 36, kBlack);
    c.rect(x + 2, b - 26, 52, 7, kWhite);
    for (int i = 1; i < 13; ++i) c.rect(x + 2 + i * 4, b - 26, 1, 7, kSteel);
    // Black keys sit at the gaps between white keys, leaving out the gap after the third and
    // seventh key of each octave, as between E and F and between B and C on a real keyboard. With
    // i from 0 to 11 this skips 2, 6 and 9.
    for (int i = 0; i < 12; ++i)
        if (i % 7 != 2 && i % 7 != 6) c.rect(x + 4 + i * 4, b - 26, 2, 4, kBlack);
    c.rect(x + 4, b - 8, 4, 8, kBlack);
    c.rect(x + 48, b - 8, 4, 8, kBlack);
    c.rect(x + 18, b - 42, 20, 10, kCream);
}

void gramophone(Canvas& c, int x) {
    const int b = kStand;
    // The table top lies at b - 22, and the box drawn next runs from b - 32 to b - 22, so it rests
    // on it. A change to the height of table has to be repeated here.
    table(c, x, 30, kWoodDark);
    c.rect(x + 5, b - 32, 20, 10, kWood);
    c.line(x + 15, b - 32, x + 20, b - 46, 2, kGoldDark);
    c.poly({{float(x + 18), float(b - 44)}, {float(x + 34), float(b - 66)}, {float(x + 42), float(b - 54)}},
           kGold);
}

void beanbag(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.ellipse(x + 16, b - 10, 17, 11, col);
    c.ellipse(x + 12, b - 16, 8, 5, shade(col, 1.2f));
}

void hammock(Canvas& c, int x, int w, Col col) {
    const int b = kStand;
    c.rect(x, b - 60, 3, 60, kWoodDark);
    c.rect(x + w - 3, b - 60, 3, 60, kWoodDark);
    // The sling is the bottom piece of a large circle centred above the posts, around 90 degrees,
    // which points down. Its radius is fixed, so it spans about 64 pixels whatever w is. A width
    // near 70 puts the inner sides of the posts at its ends.
    c.arc(x + w / 2.0f, b - 110, 68, 8, 62, 118, col);
}

void palm(Canvas& c, int x) {
    const int b = kStand;
    // Borrows the pot of plant with h = 4, which leaves just a tuft of leaves around the trunk.
    // The shift of -2 centres the 14 pixel pot roughly under the trunk at x + 6.
    plant(c, x - 2, 4);
    c.line(x + 6, b - 14, x + 10, b - 64, 4, kWood);
    for (int i = 0; i < 5; ++i) {
        float a = (200 + i * 35) * 3.14159f / 180;
        // The sine is negative over 200 to 340 degrees, so the tips rise above the trunk: the
        // middle frond at 270 ends at b - 80, 16 pixels above its start. Odd fronds end 4 pixels
        // lower than the curve alone would put them, for an uneven crown.
        c.line(x + 10, b - 64, x + 10 + std::cos(a) * 22, b - 64 - std::sin(a) * -10 + (i % 2) * 4 - 6, 5,
               kLeaf);
    }
}

void surfboard(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.ellipse(x + 8, b - 32, 8, 32, col);
    c.rect(x + 7, b - 62, 2, 60, kWhite);
}

// cy is the flat lower edge, not the middle, as the fan is an upper half disc. The ribs at 190,
// 230, 270, 310 and 350 degrees are symmetric about the vertical, and the short base bar covers
// the point where they meet.
void shell(Canvas& c, int cx, int cy, int r, Col col) {
    c.pie(cx, cy, r, 180, 360, col);
    for (int i = 0; i < 5; ++i) {
        float a = (190 + i * 40) * 3.14159f / 180;
        c.line(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, 1, shade(col, 0.8f));
    }
    c.rect(cx - 3, cy, 6, 2, shade(col, 0.8f));
}

void chandelier(Canvas& c, int cx) {
    c.line(cx, kBand, cx, kBand + 8, 1, kGoldDark);
    c.arc(cx, kBand + 6, 16, 2, 20, 160, kGold);
    for (int i = -2; i <= 2; ++i) {
        // The outer candles are raised 2 pixels per step from the middle to follow the curve of
        // the arm: i = 0 starts at kBand + 14, i = 2 and i = -2 at kBand + 10. The flame below
        // uses the same term and has to change with it.
        c.rect(cx + i * 7 - 1, kBand + 14 + std::abs(i) * -2, 2, 5, kCream);
        c.circle(cx + i * 7, kBand + 12 + std::abs(i) * -2, 1.5f, kYellow);
    }
}

void antlers(Canvas& c, int cx, int y) {
    c.round(cx - 6, y, 12, 12, 3, kWoodDark);
    // s is -1 and then 1, which mirrors the same three strokes around cx.
    for (int s = -1; s <= 1; s += 2) {
        c.line(cx + s * 4, y + 2, cx + s * 18, y - 12, 2, kCream);
        c.line(cx + s * 12, y - 6, cx + s * 10, y - 16, 2, kCream);
        c.line(cx + s * 16, y - 10, cx + s * 22, y - 16, 2, kCream);
    }
}

void hayBale(Canvas& c, int x) {
    const int b = kStand;
    c.round(x, b - 20, 34, 20, 4, rgb(0xe8c86a));
    for (int i = 4; i < 34; i += 5) c.line(x + i, b - 18, x + i - 2, b - 2, 1, rgb(0xc8a84a));
    c.rect(x + 8, b - 20, 2, 20, kWoodDark);
    c.rect(x + 24, b - 20, 2, 20, kWoodDark);
}

void speaker(Canvas& c, int x, int h) {
    const int b = kStand;
    c.round(x, b - h, 18, h, 2, rgb(0x3a3550));
    c.circle(x + 9, b - h + 8, 4, kBlack);
    c.circle(x + 9, b - h / 2.0f + 4, 6, kBlack);
    c.circle(x + 9, b - h / 2.0f + 4, 2, kSteel);
}

// n is the number of garments and must not be zero, since it divides the rail length. Colours
// repeat after four, so cols needs four entries, or n entries when n is smaller.
void clothesRack(Canvas& c, int x, int w, const Col* cols, int n) {
    const float b = kStand;
    c.rect(x, b - 64, w, 2, kSteel);
    c.rect(x, b - 64, 2, 64, kSteel);
    c.rect(x + w - 2, b - 64, 2, 64, kSteel);
    c.rect(x - 3, b - 2, 8, 2, kSteel);
    c.rect(x + w - 5, b - 2, 8, 2, kSteel);
    // Whole pixel spacing: w = 68 and n = 5 give 12, with the first garment centred at x + 12. The
    // hems are 16 wide, so at a spacing below 16 each garment overlaps the one to its left.
    int step = (w - 8) / n;
    for (int i = 0; i < n; ++i) {
        float cx = x + 6 + step * i + step / 2.0f;
        c.line(cx, b - 64, cx, b - 60, 1, kSteel);
        c.poly({{cx - 6, b - 60}, {cx + 6, b - 60}, {cx + 8, b - 30}, {cx - 8, b - 30}}, cols[i % 4]);
        c.rect(cx - 6, b - 60, 12, 2, shade(cols[i % 4], 0.8f));
    }
}

// The outfit goes on last so that it covers stand and neck. Its bottom is at b - 24 and it is
// scaled to 0.7, so a 64 pixel high picture reaches to about b - 69, just over the lower part of
// the head.
void mannequin(Canvas& c, int x, const Canvas& outfit) {
    const int b = kStand;
    c.rect(x + 15, b - 26, 2, 24, kBlack);
    c.ellipse(x + 16, b - 2, 8, 2, kBlack);
    c.circle(x + 16, b - 70, 5, rgb(0xe8e0d8));
    standOn(c, outfit, x + 16, b - 24, 0.7f);
}

// h is the height of the wooden base; the glass adds 18 pixels above it. The pane is translucent,
// so goods drawn before the case appear behind the glass and goods drawn after it appear in front.
void glassCase(Canvas& c, int x, int w, int h) {
    const int b = kStand;
    c.rect(x, b - h, w, h, kWoodDark);
    c.rect(x + 2, b - h + 2, w - 4, 10, rgb(0xf0f0f0));
    c.rect(x - 1, b - h - 18, w + 2, 18, rgba(0xcfeefc, 120));
    c.frame(x - 1, b - h - 18, w + 2, 18, kSilver);
    c.line(x + 4, b - h - 14, x + 10, b - h - 6, 1, kWhite);
}

void fridge(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.round(x, b - 72, 30, 72, 3, col);
    c.rect(x, b - 48, 30, 2, shade(col, 0.7f));
    c.rect(x + 24, b - 66, 2, 12, kSteel);
    c.rect(x + 24, b - 42, 2, 18, kSteel);
}

void washer(Canvas& c, int x) {
    const int b = kStand;
    c.round(x, b - 38, 32, 38, 3, kWhite);
    c.rect(x, b - 38, 32, 8, rgb(0xdde6ee));
    c.circle(x + 6, b - 34, 2, kBlue);
    c.circle(x + 16, b - 16, 11, kSteel);
    c.circle(x + 16, b - 16, 8, rgb(0x8fd0f5));
    c.arc(x + 16, b - 16, 6, 2, 200, 320, kWhite);
}

// Two circles make the lobes and a triangle the point. For r = 10 the circles have radius 6 and
// sit 5 to each side and 2 above cy, and the triangle runs from 10.5 on each side down to cy + 10.
// The heart thus reaches 8 above cy and 10 below it.
void heartDeco(Canvas& c, int cx, int cy, int r, Col col) {
    c.circle(cx - r * 0.5f, cy - r * 0.2f, r * 0.6f, col);
    c.circle(cx + r * 0.5f, cy - r * 0.2f, r * 0.6f, col);
    c.poly({{cx - r * 1.05f, float(cy)}, {cx + r * 1.05f, float(cy)}, {float(cx), float(cy + r)}}, col);
}

void signBoard(Canvas& c, int x, int y, int w, int h, Col col) {
    c.round(x, y, w, h, 3, col);
    c.round(x + 2, y + 2, w - 4, h - 4, 2, shade(col, 1.25f));
}

void star(Canvas& c, int cx, int cy, int r, Col col) {
    c.star(cx, cy, r, r * 0.45f, 5, col);
}

// Finishes a layer that was drawn separately and merges it into base. Shading comes before the
// outline, so the ink line is added around the already shaded shapes. The layer itself is changed,
// so call this once, when its drawing is complete. It is placed at 0, 0, so both canvases must use
// the same coordinates.
void settle(Canvas& base, Canvas& layer) {
    layer.edgeShade(0.85f);
    layer.outline(kInk);
    base.blit(layer, 0, 0);
}

void bunting(Canvas& c, int x0, int x1, int y, const Col* cols, int n) {
    const float sag = 6, w = float(x1 - x0);
    // Height of the cord at x as a parabola: t runs from 0 to 1, and 4 * t * (1 - t) is 0 at both
    // ends and 1 in the middle, where the cord hangs 6 pixels below y. When x1 is not greater than
    // x0 the loops do not run, so the division by w is never reached.
    auto at = [&](float x) {
        float t = (x - x0) / w;
        return y + sag * 4 * t * (1 - t);
    };
    for (float x = x0; x < x1; x += 1) c.rect(x, at(x), 1, 1, kBlack);
    int k = 0;
    // Each flag takes its two upper corners from the cord, so it tilts with the slope. One is
    // drawn only if its full 8 pixels end before x1; the first therefore needs x1 - x0 above 12.
    // Colours repeat after n, which must be at least 1.
    for (float x = x0 + 4; x + 8 < x1; x += 12, ++k)
        c.poly({{x, at(x)}, {x + 8, at(x + 8)}, {x + 4, at(x + 4) + 9}}, cols[k % n]);
}

// Same curve as in bunting with a sag of 5. Each bulb gets a faint wider disc first and the solid
// one on top, which reads as a glow.
void stringLights(Canvas& c, int x0, int x1, int y, Col bulb) {
    const float w = float(x1 - x0);
    auto at = [&](float x) {
        float t = (x - x0) / w;
        return y + 5 * 4 * t * (1 - t);
    };
    for (float x = x0; x < x1; x += 1) c.rect(x, at(x), 1, 1, rgb(0x4a5040));
    for (float x = x0 + 5; x < x1; x += 10) {
        c.circle(x, at(x) + 3, 4, withAlpha(bulb, 70));
        c.circle(x, at(x) + 3, 2, bulb);
    }
}

// Takes the same glass rectangle as window and is drawn after it. The rod and panels overhang by 4
// pixels, matching the width of the sill, and each panel narrows towards the bottom so the middle
// of the window stays visible. The valance comes last to hide the upper edges of the panels.
void curtains(Canvas& c, int x, int y, int w, int h, Col col) {
    c.rect(x - 4, y - 4, w + 8, 2, kWoodDark);
    c.poly({{float(x - 4), float(y - 2)},
            {float(x + 8), float(y - 2)},
            {float(x + 2), float(y + h)},
            {float(x - 4), float(y + h)}},
           col);
    c.poly({{float(x + w + 4), float(y - 2)},
            {float(x + w - 8), float(y - 2)},
            {float(x + w - 2), float(y + h)},
            {float(x + w + 4), float(y + h)}},
           col);
    c.rect(x - 4, y - 2, w + 8, 5, shade(col, 0.85f));
    for (int i = 0; i < w + 8; i += 6) c.pie(x - 1 + i, y + 3, 3, 0, 180, shade(col, 0.85f));
}

// The hands show three o'clock. Their lengths follow from r: with r = 10 the upright one is 6 long
// and the other 5, so r has to be above 5.
void wallClock(Canvas& c, int cx, int cy, int r, Col rim) {
    c.circle(cx, cy, r, rim);
    c.circle(cx, cy, r - 2, kCream);
    c.line(cx, cy, cx, cy - r + 4, 1, kBlack);
    c.line(cx, cy, cx + r - 5, cy, 1, kBlack);
}

// The parts scale with h and overlap so that no gap shows: with h = 30 the belly spans b - 24 to b
// and the neck b - 30 to b - 21.
void vase(Canvas& c, int x, int h, Col col) {
    const float b = kStand;
    c.ellipse(x + 8, b - h * 0.4f, 8, h * 0.4f, col);
    c.rect(x + 5, b - h, 6, h * 0.3f, col);
    c.rect(x + 3, b - h, 10, 2, shade(col, 0.8f));
    c.rect(x + 2, b - h * 0.45f, 12, 2, kCream);
    c.rect(x + 4, b - 2, 8, 2, shade(col, 0.8f));
}

void scroll(Canvas& c, int x, int y, int w, int h) {
    c.rect(x - 2, y, w + 4, 3, kWoodDark);
    c.rect(x, y + 3, w, h - 6, rgb(0xf6efd8));
    c.frame(x, y + 3, w, h - 6, rgb(0x6a8a5a), 2);
    c.poly({{float(x + 3), float(y + h - 10)},
            {float(x + w / 2), float(y + 10)},
            {float(x + w - 3), float(y + h - 10)}},
           rgb(0x8aa0b0));
    c.poly({{float(x + w / 2 - 3), float(y + 14)},
            {float(x + w / 2), float(y + 10)},
            {float(x + w / 2 + 3), float(y + 14)}},
           kWhite);
    c.circle(x + w - 6, y + 10, 2, kRed);
    c.rect(x - 2, y + h - 3, w + 4, 3, kWoodDark);
}

// The motif repeats after three kinds. The bars of the last one sit at fixed offsets down to y +
// 20, so with the 2 pixel border a poster needs a height of at least 22 to hold them. The pin is
// drawn last, on top of the upper edge.
void poster(Canvas& c, int x, int y, int w, int h, Col col, int kind) {
    c.rect(x, y, w, h, col);
    c.rect(x + 2, y + 2, w - 4, h - 4, shade(col, 1.3f));
    switch (kind % 3) {
        case 0:
            c.star(x + w / 2.0f, y + h * 0.45f, w * 0.3f, w * 0.12f, 5, col);
            break;
        case 1:
            c.circle(x + w / 2.0f, y + h * 0.4f, w * 0.25f, col);
            c.rect(x + 4, y + h - 8, w - 8, 2, col);
            break;
        default:
            for (int i = 0; i < 3; ++i) c.rect(x + 4, y + 5 + i * 6, w - 8 - i * 3, 3, col);
            break;
    }
    c.rect(x + w / 2 - 1, y - 1, 2, 2, kRed);
}

void drumKit(Canvas& c, int x) {
    const int b = kStand;
    c.ellipse(x + 24, b - 12, 13, 12, kRed);
    c.ellipse(x + 24, b - 12, 9, 8, kWhite);
    c.round(x + 2, b - 30, 14, 10, 2, kRed);
    c.round(x + 32, b - 30, 14, 10, 2, kRed);
    c.rect(x + 6, b - 20, 2, 20, kSteel);
    c.rect(x + 40, b - 20, 2, 20, kSteel);
    c.line(x + 50, b, x + 52, b - 44, 1, kSteel);
    c.ellipse(x + 52, b - 44, 9, 2, kGold);
}

// y is the top of the neck, with the head 3 pixels above it, and the body ends at y + 41. Nothing
// ties it to kStand, so it can hang at any height on the wall.
void guitar(Canvas& c, int cx, int y, Col body) {
    c.rect(cx - 1, y, 3, 22, kWoodDark);
    c.rect(cx - 2, y - 3, 5, 4, kBlack);
    c.circle(cx, y + 24, 6, body);
    c.circle(cx, y + 33, 8, body);
    c.circle(cx, y + 28, 2, kBlack);
    c.rect(cx - 3, y + 35, 7, 2, kBlack);
}

void canoe(Canvas& c, int x, int y, int w, Col col) {
    c.poly({{float(x), float(y)},
            {float(x + w), float(y)},
            {float(x + w - 10), float(y + 8)},
            {float(x + 10), float(y + 8)}},
           col);
    c.rect(x + 4, y, w - 8, 2, shade(col, 1.3f));
    c.line(x + w / 2.0f - 20, y + 12, x + w / 2.0f + 10, y - 6, 2, kWood);
    c.ellipse(x + w / 2.0f + 12, y - 7, 3, 5, kWood);
}

void stove(Canvas& c, int x) {
    const int b = kStand;
    // The flue runs from kBand to the top of the stove at b - 50, so its length adapts to the room
    // levels. The top plate drawn at the end covers the joint.
    c.rect(x + 12, kBand, 6, b - 50 - kBand, rgb(0x3a3a44));
    c.round(x, b - 50, 30, 42, 4, rgb(0x2e2a3a));
    c.round(x + 5, b - 36, 20, 18, 3, kOrange);
    c.round(x + 9, b - 30, 12, 10, 3, kYellow);
    c.rect(x + 2, b - 8, 4, 8, rgb(0x2e2a3a));
    c.rect(x + 24, b - 8, 4, 8, rgb(0x2e2a3a));
    c.rect(x - 2, b - 52, 34, 3, rgb(0x4a4a54));
}

void deckChair(Canvas& c, int x, Col stripe) {
    const int b = kStand;
    c.line(x, b, x + 26, b - 30, 2, kWood);
    c.line(x + 26, b, x + 8, b - 20, 2, kWood);
    c.poly({{float(x + 6), float(b - 12)},
            {float(x + 24), float(b - 31)},
            {float(x + 28), float(b - 27)},
            {float(x + 12), float(b - 8)}},
           stripe);
    c.line(x + 9, b - 13, x + 25, b - 29, 1.5f, kWhite);
}

void parasol(Canvas& c, int x, Col a, Col b2) {
    const int b = kStand;
    c.line(x, b, x + 4, b - 64, 2, kWhite);
    // Six wedges of 30 degrees fill the upper half disc from 180 to 360, with the two colours
    // taking turns and b2 first.
    for (int i = 0; i < 6; ++i) c.pie(x + 4, b - 58, 30, 180 + i * 30, 210 + i * 30, i % 2 ? a : b2);
}

void robot(Canvas& c, int x) {
    const int b = kStand;
    c.rect(x + 10, b - 52, 2, 6, kSteel);
    c.circle(x + 11, b - 53, 2, kRed);
    c.round(x + 2, b - 46, 18, 14, 3, kSilver);
    c.rect(x + 6, b - 42, 3, 3, rgb(0x5ec8f0));
    c.rect(x + 13, b - 42, 3, 3, rgb(0x5ec8f0));
    c.round(x, b - 30, 22, 20, 3, kSteel);
    c.rect(x + 6, b - 25, 10, 5, rgb(0x2f3a4a));
    c.rect(x + 8, b - 24, 2, 2, kGreen);
    c.rect(x + 4, b - 10, 5, 10, kSteel);
    c.rect(x + 13, b - 10, 5, 10, kSteel);
}

// Spans the full width, so it belongs right after wall. Every 48 pixels there is a collar, and
// halfway to the next one a pipe drops to kFloorTop: the first collar is at x = 20, its drop at x
// = 44.
void pipes(Canvas& c, int y, Col col) {
    c.rect(0, y, kW, 4, col);
    c.rect(0, y, kW, 1, shade(col, 1.25f));
    for (int x = 20; x < kW; x += 48) {
        c.rect(x, y - 1, 4, 6, shade(col, 0.8f));
        c.rect(x + 24, y + 4, 4, kFloorTop - y - 4, col);
    }
}

void vending(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.round(x, b - 70, 32, 70, 3, col);
    c.rect(x + 4, b - 64, 18, 40, rgba(0xcfeefc, 220));
    // The colour depends on r + k, so equal colours run along diagonals of the grid. The goods are
    // painted after the translucent pane to keep their full colour.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k)
            c.rect(x + 6 + k * 5, b - 61 + r * 10, 3, 6,
                   rgb((r + k) % 3 == 0   ? 0xe2453c
                       : (r + k) % 3 == 1 ? 0x5dbb4c
                                          : 0xffd84a));
    c.rect(x + 25, b - 60, 4, 10, kBlack);
    c.rect(x + 4, b - 18, 18, 6, kBlack);
}

// y is the surface the cat lies on: pass the top of a sofa, shelf or rug. The body dips one pixel
// below it so that no gap shows. The head is on the right and the tail on the left.
void cat(Canvas& c, int x, int y, Col fur) {
    c.ellipse(x + 10, y - 4, 10, 5, fur);
    c.circle(x + 19, y - 7, 4.5f, fur);
    c.poly({{float(x + 16), float(y - 10)}, {float(x + 17), float(y - 14)}, {float(x + 19), float(y - 11)}},
           fur);
    c.poly({{float(x + 20), float(y - 11)}, {float(x + 22), float(y - 14)}, {float(x + 23), float(y - 9)}},
           fur);
    c.line(x + 17, y - 7, x + 19, y - 7, 1, kBlack);
    c.arc(x + 2, y - 8, 5, 2, 90, 200, fur);
}

void starfish(Canvas& c, int cx, int cy, int r, Col col) {
    c.star(cx, cy, r, r * 0.42f, 5, col);
    c.circle(cx, cy, 1, shade(col, 1.3f));
}

void coral(Canvas& c, int x, Col col) {
    const int b = kStand;
    c.line(x + 8, b, x + 8, b - 20, 3, col);
    c.line(x + 8, b - 10, x + 2, b - 24, 3, col);
    c.line(x + 8, b - 14, x + 15, b - 28, 3, col);
    c.line(x + 2, b - 24, x, b - 30, 2, col);
    c.circle(x + 15, b - 29, 2, col);
    c.ellipse(x + 8, b - 1, 9, 2, shade(col, 0.7f));
}

// y is the surface under the candle, and the flame begins where the wax ends, at y - h. The
// translucent halo goes on last so that it also tints what lies behind the flame.
void candle(Canvas& c, int x, int y, int h) {
    c.rect(x, y - h, 4, h, kCream);
    c.ellipse(x + 2, y - h - 3, 1.5f, 3, kOrange);
    c.circle(x + 2, y - h - 3, 4, rgba(0xffd84a, 60));
}

void hatBox(Canvas& c, int x, int y, int w, int h, Col col, Col band) {
    c.rect(x, y - h, w, h, col);
    c.ellipse(x + w / 2.0f, y - h, w / 2.0f, 2.5f, shade(col, 1.2f));
    c.rect(x, y - h * 0.6f, w, 3, band);
    for (int i = 2; i < w; i += 6) c.rect(x + i, y - h + 3, 2, h - 3, shade(col, 0.92f));
}

void bench(Canvas& c, int x, int w, Col seat) {
    const int b = kStand;
    c.round(x, b - 16, w, 7, 3, seat);
    c.rect(x + 2, b - 12, w - 4, 2, shade(seat, 0.8f));
    c.rect(x + 3, b - 9, 3, 9, kWoodDark);
    c.rect(x + w - 6, b - 9, 3, 9, kWoodDark);
}

void fittingRoom(Canvas& c, int x, int w, Col curtain) {
    const int b = kStand;
    c.rect(x, b - 88, w, 3, kGoldDark);
    c.rect(x, b - 88, 2, 88, kGoldDark);
    c.rect(x + w - 2, b - 88, 2, 88, kGoldDark);
    // Folds are 4 wide on a 5 pixel pitch, which leaves a thin gap between them, and they
    // alternate between two tones, starting with the shaded one.
    for (int i = 0; i < w - 6; i += 5)
        c.rect(x + 3 + i, b - 85, 4, 80, (i / 5) % 2 ? curtain : shade(curtain, 0.88f));
    c.rect(x + w * 0.3f, b - 5, w * 0.4f, 5, rgba(0x000000, 40));
}

void bust(Canvas& c, int x, Col velvet) {
    const int b = kStand;
    c.poly({{float(x + 4), float(b - 26)},
            {float(x + 24), float(b - 26)},
            {float(x + 20), float(b - 52)},
            {float(x + 8), float(b - 52)}},
           velvet);
    c.rect(x + 11, b - 60, 6, 8, velvet);
    c.ellipse(x + 14, b - 52, 11, 4, velvet);
    c.rect(x + 12, b - 26, 4, 24, kGoldDark);
    c.ellipse(x + 14, b - 2, 8, 2, kGoldDark);
}

// The beam widens from 3 to 12 pixels on each side over len and is nearly transparent. Call this
// after drawing the thing to be lit, or the light falls behind it.
void spotlight(Canvas& c, int x, int len) {
    c.rect(x - 1, kBand, 2, 3, kBlack);
    c.round(x - 3, kBand + 2, 6, 6, 2, kBlack);
    c.poly({{float(x - 3), float(kBand + 8)},
            {float(x + 3), float(kBand + 8)},
            {float(x + 12), float(kBand + 8 + len)},
            {float(x - 12), float(kBand + 8 + len)}},
           rgba(0xfff6c0, 40));
}

// Places a picture by the middle of its bottom edge, the natural anchor for something that stands.
// A 64 pixel wide item at s = 0.5 is drawn from cx - 16. The full canvas size counts, so empty
// rows at the bottom of the item make it float.
void standOn(Canvas& c, const Canvas& item, float cx, float bottom, float s) {
    c.blitScaled(item, cx - item.width() * s / 2, bottom - item.height() * s, s);
}

// Divides the shelf into n equal cells and centres one item in each: w = 60 and n = 3 give centres
// at x + 10, 30 and 50. The early return leaves an empty shelf and guards the division by n. Items
// end at y + 2, so they overlap the 3 pixel board slightly instead of hovering over it.
void shelfWithItems(Canvas& c, int x, int y, int w, const Canvas* items, int n, float s, Col wood) {
    shelf(c, x, y, w, wood);
    if (n <= 0) return;
    float step = float(w) / n;
    for (int i = 0; i < n; ++i) standOn(c, items[i], x + step * (i + 0.5f), y + 2, s);
}

}  // namespace artgen::room
