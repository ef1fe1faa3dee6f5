/*
 * Paints the interior of one floor, picked by genre and type, from the shared furniture and
 * product routines. drawFloorPicture() first sets the room's theme colour and three product
 * pictures, because the painters read them, then runs the painter for the genre and returns what
 * Room::compose() makes of the layers. A painter lays the wall and the floor on the base layer,
 * then adds flat decoration there, furniture on a second layer and goods on a third. Within a
 * layer later shapes cover earlier ones, so the order of the calls is part of the picture. Heights
 * are mostly written as b - n, n pixels above the line the furniture stands on.
 */
#include "tools/artgen/FloorArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/FloorRoom.h"
#include "tools/artgen/ProductArt.h"

namespace artgen {

namespace {

using namespace pal;
using namespace room;

// The factor must be above 1 to lighten: 1.55 goes 55 percent of the way to white, so a channel of
// 100 becomes 185.
Col pastel(Col c, float f = 1.55f) {
    return shade(c, f);
}

// The apparel shops share the pink of their genre; each has its own fittings and layout.
void drawApparelFloor(Room& r, int t) {
    // This table and the three after it are read with the same t, which must be 0 to 7; a new shop
    // type needs an entry in all four and a case below.
    static const Wallpaper wp[8] = {Wallpaper::Stripes, Wallpaper::Diamonds, Wallpaper::Clouds,
                                    Wallpaper::Bricks,  Wallpaper::Tiles,    Wallpaper::Panels,
                                    Wallpaper::Planks,  Wallpaper::Panels};
    static const Floor fl[8] = {Floor::Wood,  Floor::Carpet, Floor::Checker, Floor::Tiles,
                                Floor::Tiles, Floor::Wood,   Floor::Carpet,  Floor::Stone};
    static const uint32_t flc[8] = {0xd9a877, 0xb04a70, 0xf8d8e4, 0xe0c8c8,
                                    0xe8eef4, 0xd9a877, 0x6a3040, 0x4a2a40};
    // Values below 1 darken, so the last two shops get walls deeper than their theme while the
    // other six are lightened.
    const float tone[8] = {1.55f, 1.5f, 1.7f, 1.35f, 1.75f, 1.6f, 0.9f, 0.62f};
    // Wall and floor come before anything else on the base layer, since the signs and niches below
    // are painted over them.
    wall(r.base, shade(r.theme, tone[t]), wp[t]);
    floor(r.base, rgb(flc[t]), fl[t]);
    Canvas& w = r.base;
    Canvas& f = r.furn;
    const int b = kStand;
    const Col pinkDark = shade(r.theme, 0.7f);
    switch (t) {
        case 0: {  // hats: a hat sign, stands with hats, a hat tree, hat boxes, wall hooks
            w.circle(142, 46, 16, pinkDark);
            w.circle(142, 46, 14, kCream);
            w.ellipse(142, 54, 11, 3, kBlack);
            w.rect(135, 36, 14, 18, kBlack);
            w.rect(135, 48, 14, 3, kRed);
            for (int i = 0; i < 3; ++i) {
                int x = 16 + i * 26;
                // The middle stand is 8 pixels shorter than its neighbours: i % 2 * 8 lowers the
                // top of the pole and takes the same amount off its length, so the foot stays on
                // the floor. Head and hat use the same offset.
                f.rect(x + 1, b - 40 + i % 2 * 8, 2, 40 - i % 2 * 8, kSteel);
                f.ellipse(x + 2, b - 1, 7, 2, kSteel);
                f.circle(x + 2, b - 44 + i % 2 * 8, 6, rgb(0xe8e0d8));
                standOn(r.items, r.p[i], x + 2, b - 42 + i % 2 * 8, 0.46f);
            }
            for (int i = 0; i < 3; ++i) {  // hooks
                w.circle(180 + i * 24, 40, 1.5f, kSteel);
                // Starts one product later than the stands, so the hooks show products 1, 2 and 0
                // from left to right.
                standOn(r.items, r.p[(i + 1) % 3], 180 + i * 24, 56, 0.34f);
            }
            f.rect(100, b - 70, 3, 70, kWoodDark);  // hat tree
            // s is -1 and then 1, mirroring the branch: both leave the trunk at x = 101 and end 10
            // pixels to either side, 8 higher.
            for (int s = -1; s <= 1; s += 2) f.line(101, b - 64, 101 + s * 10, b - 72, 2, kWoodDark);
            f.ellipse(101, b - 1, 9, 2, kWoodDark);
            standOn(r.items, r.p[0], 92, b - 70, 0.3f);
            hatBox(f, 118, b, 30, 16, kWhite, kPink);
            // Stands on the box below, whose height is 16, and is set in by 4 on both sides: 122
            // to 144 over 118 to 148.
            hatBox(f, 122, b - 16, 22, 12, rgb(0xffd0e0), kBlack);
            till(r, 186, 60, kWood, r.p[1]);
            break;
        }
        case 1: {  // handbags: lit niches, a round display table, a waiting chair; till on the left
            for (int i = 0; i < 3; ++i) {
                int x = 100 + i * 50;
                w.round(x, 34, 36, 50, 18, pinkDark);
                // Set in by 3 at the sides and the top but ending level with the dark shape at y =
                // 84, so the niche has a rim on three sides and opens onto the gold ledge. The bag
                // stands on that same line.
                w.round(x + 3, 37, 30, 47, 15, shade(r.theme, 1.8f));
                w.rect(x - 2, 84, 40, 3, kGoldDark);
                standOn(r.items, r.p[i % 2], x + 18, 84, 0.5f);
            }
            till(r, 8, 60, kGoldDark, r.p[1]);
            f.rect(148, b - 22, 4, 22, kGoldDark);  // round display table
            f.ellipse(150, b - 24, 26, 4, kGoldDark);
            f.ellipse(150, b - 1, 10, 2, kGoldDark);
            // One pixel below the table top's upper rim would float or sink visibly if the table
            // changed height: the bags at b - 25 depend on the ellipse centred at b - 24.
            standOn(r.items, r.p[0], 136, b - 25, 0.36f);
            standOn(r.items, r.p[1], 162, b - 25, 0.32f);
            armchair(f, 212, kGoldDark);
            plant(f, 82, 26);
            break;
        }
        case 2: {  // baby shop: moon and stars, crib under a mobile, pram, changing table, blocks
            w.circle(40, 42, 9, kCream);
            // Cuts the disc into a crescent by covering it with the wall's own colour, so the
            // factor has to equal this shop's entry in tone, 1.7.
            w.circle(44, 39, 8, shade(r.theme, 1.7f));
            for (int i = 0; i < 4; ++i) star(w, 70 + i * 40, 36 + (i % 2) * 10, 4, kYellow);
            f.line(40, kBand, 40, 40, 1, kBlack);  // mobile
            f.line(24, 40, 56, 40, 1, kBlack);
            // The three strings hang from the bar at x = 24, 40 and 56, its two ends and its
            // middle; only the middle star is blue.
            for (int i = 0; i < 3; ++i) {
                f.line(24 + i * 16, 40, 24 + i * 16, 48, 1, kBlack);
                star(f, 24 + i * 16, 51, 4, i == 1 ? kSky : kYellow);
            }
            f.rect(8, b - 40, 3, 40, kWhite);
            f.rect(68, b - 40, 3, 40, kWhite);
            f.rect(8, b - 20, 63, 4, kWhite);
            // Ten bars, at x = 13 to 67, fill the space between the posts. The top rail is drawn
            // after them and covers their upper ends.
            for (int x = 13; x < 68; x += 6) f.rect(x, b - 38, 2, 18, kWhite);
            f.rect(8, b - 40, 63, 3, kWhite);
            standOn(r.items, r.p[0], 40, b - 20, 0.3f);
            standOn(r.items, r.p[2], 96, b, 0.55f);
            f.rect(122, b - 34, 50, 4, kWhite);  // changing table with diapers
            f.rect(124, b - 30, 4, 30, kWhite);
            f.rect(166, b - 30, 4, 30, kWhite);
            f.rect(128, b - 16, 38, 3, kWhite);
            // The middle stack sits 4 pixels higher than the outer two, which makes the row look
            // like a small heap.
            for (int i = 0; i < 3; ++i) standOn(r.items, r.p[0], 134 + i * 13, b - 33 - i % 2 * 4, 0.24f);
            standOn(r.items, r.p[1], 146, b - 16, 0.34f);
            productShelf(r, 120, 62, 60, kWhite, 1);
            till(r, 190, 56, kWhite, r.p[1]);
            break;
        }
        case 3: {  // shoes: a sneaker sign, stepped shoe wall, fitting bench with a foot gauge, boxes
            for (int i = 0; i < 4; ++i) {
                shelf(f, 10, 44 + i * 18, 84, kWhite);
                // The product number shifts by one per shelf: 0 1 2, then 1 2 0, then 2 0 1, so no
                // shoe stands directly above the same one.
                for (int j = 0; j < 3; ++j)
                    standOn(r.items, r.p[(i + j) % 3], 24 + j * 28, 45 + i * 18, 0.28f);
            }
            w.round(120, 32, 56, 24, 6, pinkDark);
            // Goes on the wall layer and not among the goods, because this shoe is part of the
            // sign behind it.
            standOn(w, r.p[1], 148, 56, 0.42f);
            bench(f, 104, 46, kRed);
            f.round(116, b - 6, 16, 6, 2, kSilver);  // foot gauge
            f.rect(120, b - 5, 8, 1, kBlack);
            for (int i = 0; i < 4; ++i) {
                int y = b - i * 10;
                // Boxes rise by 10 from the floor, and every second one is pushed 3 pixels to the
                // left, so the stack looks hand-piled. The white strip on top is the lid and has
                // to follow the same shift.
                f.rect(158 - (i % 2) * 3, y - 10, 26, 10, i % 2 ? kOrange : rgb(0x4c8fe0));
                f.rect(158 - (i % 2) * 3, y - 10, 26, 2, kWhite);
            }
            till(r, 190, 56, kWood, r.p[2]);
            break;
        }
        case 4: {  // optical: a big glasses sign, eye chart, exam chair with the lens machine, frames wall
            w.ring(121, 32, 7, 7, 2, kBlack);
            w.ring(143, 32, 7, 7, 2, kBlack);
            w.rect(127, 31, 10, 2, kBlack);
            f.rect(14, 34, 36, 48, kWhite);
            for (int i = 0; i < 5; ++i)
                f.rect(32 - (10 - i * 2), 40 + i * 8, (10 - i * 2) * 2, 4 - (i > 2), kBlack);
            chair(f, 60, kRed);
            f.round(60, b - 24, 20, 8, 3, kRed);
            f.rect(82, b - 80, 3, 80, kSteel);  // lens machine on an arm
            f.rect(70, b - 80, 14, 3, kSteel);
            f.round(58, b - 60, 24, 12, 3, rgb(0x2f3a4a));
            f.circle(64, b - 54, 3, rgb(0x6fd0f0));
            f.circle(76, b - 54, 3, rgb(0x6fd0f0));
            f.rect(100, 42, 64, 38, kWhite);  // frames board
            for (int y = 0; y < 3; ++y)
                for (int k = 0; k < 3; ++k)
                    standOn(r.items, r.p[(y + k) % 3 == 1 ? 2 : 0], 112 + k * 20, 55 + y * 11, 0.22f);
            glassCase(f, 104, 56, 22);
            standOn(r.items, r.p[1], 122, b - 22, 0.28f);
            standOn(r.items, r.p[2], 144, b - 22, 0.28f);
            mirror(f, 186, 40, 20, 40, kSilver);
            till(r, 186, 60, kSteel, r.p[0]);
            break;
        }
        case 5: {  // women: pendant lamps, a curtained fitting room, rack, dress form, long mirror
            for (int i = 0; i < 2; ++i) pendant(f, 86 + i * 56, 10, kPink);
            fittingRoom(f, 8, 40, kPurple);
            {
                // The block limits the colour list to the rack, so the name can be used again
                // elsewhere in the switch.
                const Col cols[4] = {kPink, rgb(0xffd15c), kPurple, rgb(0x5ec8f0)};
                clothesRack(f, 56, 56, cols, 4);
            }
            mannequin(f, 118, r.p[2]);
            mirror(f, 154, 38, 18, 76, kGold);
            productShelf(r, 180, 54, 64, kWhite, 1);
            till(r, 186, 60, kWhite, r.p[0]);
            break;
        }
        case 6: {  // men's store: wood panels, tie rack, suit on a form, leather chair; till on the left
            // Here the till stands on the left, so the clothes form starts further right, at x =
            // 70.
            till(r, 8, 56, kWoodDark, r.p[0]);
            {
                const Col ties[6] = {kRed, kBlue, rgb(0xffd15c), kGreen, kPurple, kBlack};
                w.rect(140, 30, 58, 3, kWoodDark);
                for (int i = 0; i < 6; ++i) {
                    int x = 144 + i * 9;
                    // The explicit casts are needed: an int variable in braces does not convert to
                    // a float member without a narrowing error.
                    w.poly({{float(x), 33},
                            {float(x + 5), 33},
                            {float(x + 6), 54},
                            {float(x + 2.5f), 58},
                            {float(x - 1), 54}},
                           ties[i]);
                }
            }
            mannequin(f, 70, r.p[2]);
            productShelf(r, 136, 86, 70, kWoodDark, 0);
            f.rect(122, b - 60, 3, 60, kWoodDark);  // hat stand
            f.ellipse(123, b - 1, 8, 2, kWoodDark);
            // The brim is an ellipse at the top of the pole; the crown is a plain block that
            // starts 10 pixels higher and ends at the brim's middle.
            f.ellipse(123, b - 60, 8, 3, kBlack);
            f.rect(118, b - 70, 10, 10, kBlack);
            armchair(f, 210, rgb(0x6a3a2a));
            break;
        }
        // Takes the last type, 7; as the default label it would also catch other values, but the
        // tables above have already been read with t by then.
        default: {  // jewellery: dark velvet, chandelier, spotlit busts, glass cases, a safe
            chandelier(f, 127);
            // The light cones are centred on x = 30, 70 and 110, the same columns as the jewellery
            // on the busts, so moving one loop means moving the other.
            for (int i = 0; i < 3; ++i) spotlight(w, 30 + i * 40, 80);
            for (int i = 0; i < 3; ++i) {
                bust(f, 16 + i * 40, shade(r.theme, 0.5f));
                // Only the middle bust wears product 2; the outer two share product 0, and product
                // 1 goes into the glass case.
                standOn(r.items, r.p[i == 1 ? 2 : 0], 30 + i * 40, b - 44, 0.32f);
            }
            glassCase(f, 136, 44, 28);
            standOn(r.items, r.p[1], 150, b - 28, 0.28f);
            standOn(r.items, r.p[2], 168, b - 28, 0.28f);
            // With a rotation of 0, the four tips point right, down, left and up. These sparkles
            // go on the goods layer with the jewellery, alternating between y = 36 and y = 50.
            for (int i = 0; i < 6; ++i) r.items.star(18 + i * 36, 36 + (i % 2) * 14, 3, 1, 4, kWhite, 0);
            f.round(226, b - 30, 22, 30, 2, kSteel);  // safe
            // The dial is centred in the safe, which spans x = 226 to 248; the short line is its
            // pointer.
            f.circle(237, b - 16, 5, kSilver);
            f.line(237, b - 16, 240, b - 19, 1, kBlack);
            till(r, 188, 32, kGoldDark, r.p[1]);
            break;
        }
    }
}

// The surfaces of one apartment; the wall's colour is not stored here, as it is worked out from
// the theme.
struct AptStyle {
    Wallpaper wp;
    Floor fl;
    uint32_t floorCol;
};

// Every house has its own furniture, layout and wall decoration, so the 26 read apart at a glance.
void drawApartmentFloor(Room& r, int t) {
    // Indexed by the apartment type, in the same order as the cases of the switch below. An entry
    // inserted in the middle would give every later home its neighbour's wall and floor.
    static const AptStyle styles[26] = {
        {Wallpaper::Stripes, Floor::Checker, 0xf7d0e0},  // candy
        {Wallpaper::Stone, Floor::Stone, 0x8a8a8a},      // stone
        {Wallpaper::Stripes, Floor::Wood, 0xb0703a},     // christmas
        {Wallpaper::Plain, Floor::Tatami, 0xc8b070},     // japan
        {Wallpaper::Plain, Floor::Tiles, 0xe8f0f8},      // greece
        {Wallpaper::Bricks, Floor::Wood, 0xb08a5a},      // college
        {Wallpaper::Panels, Floor::Metal, 0xb0b8c8},     // capsule
        {Wallpaper::Plain, Floor::Carpet, 0x5a5a6a},     // bachelor
        {Wallpaper::Diamonds, Floor::Wood, 0x9a4a3a},    // red
        {Wallpaper::Panels, Floor::Metal, 0x7a8494},     // metal
        {Wallpaper::Tiles, Floor::Wood, 0xa08050},       // green
        {Wallpaper::Diamonds, Floor::Carpet, 0x5a2a6a},  // velmor
        {Wallpaper::Plain, Floor::Wood, 0xe0d0b8},       // brief
        {Wallpaper::Diamonds, Floor::Wood, 0x8a5a34},    // vintage
        {Wallpaper::Stripes, Floor::Checker, 0x3a3a4a},  // fashion
        {Wallpaper::Hearts, Floor::Carpet, 0xc83a5a},    // rose
        {Wallpaper::Planks, Floor::Wood, 0x7a4b2a},      // lodge
        {Wallpaper::Clouds, Floor::Carpet, 0x8fc0e0},    // sky
        {Wallpaper::Hearts, Floor::Carpet, 0xf0a0c8},    // girl
        {Wallpaper::Panels, Floor::Wood, 0x4a3a6a},      // music
        {Wallpaper::Dots, Floor::Carpet, 0xc06a2a},      // retro
        {Wallpaper::Plain, Floor::Wood, 0xc8b080},       // easy
        {Wallpaper::Bricks, Floor::Wood, 0x6a5a4a},      // soho
        {Wallpaper::Planks, Floor::Wood, 0xb08a4a},      // rural
        {Wallpaper::Plain, Floor::Tiles, 0xf0e0b0},      // vacation
        {Wallpaper::Dots, Floor::Tiles, 0xf8e8d8},       // shell
    };
    const AptStyle& st = styles[t];
    // Most homes get a pale wall; three stay close to their theme at 1.1, and the next line
    // replaces the colour for two others with a factor of 1.25. A channel of 100 becomes 178 at
    // 1.5 and 139 at 1.25.
    Col wallCol = pastel(r.theme, t == 7 || t == 14 || t == 19 ? 1.1f : 1.5f);
    if (t == 1 || t == 9) wallCol = shade(r.theme, 1.25f);
    // wallCol is also read further down, where the alcove and the hub of the gear are tinted from
    // it.
    wall(r.base, wallCol, st.wp);
    floor(r.base, rgb(st.floorCol), st.fl);
    Canvas& w = r.base;  // flat wall decoration, no outline
    Canvas& f = r.furn;
    const int b = kStand;
    switch (t) {
        case 0: {  // candy: candy-cane posts, sweets jars, scalloped pink bed, lollipops
            const Col sweets[4] = {kPink, rgb(0x5ec8f0), kYellow, rgb(0x8fd36b)};
            bunting(w, 4, 250, 26, sweets, 4);
            for (int s = 0; s < 2; ++s) {
                int x = s ? 236 : 8;
                f.rect(x, b - 80, 8, 80, kWhite);
                // Slanted strokes 8 pixels apart climb from left to right across the post; being
                // drawn after the white post, they leave it showing between them.
                for (int y = b - 78; y < b; y += 8) f.line(x, y + 6, x + 8, y, 3, kRed);
                // The crook turns towards the room: its centre is right of the left post (x + 10)
                // and left of the right one (x - 2). Angles from 180 to 360 are the upper half, as
                // y grows downwards.
                f.arc(x + (s ? -2 : 10), b - 80, 10, 8, 180, 360, kWhite);
                f.arc(x + (s ? -2 : 10), b - 80, 10, 3, 200, 250, kRed);
            }
            for (int i = 0; i < 3; ++i) {
                int x = 30 + i * 22;
                f.round(x, 50, 16, 20, 4, rgba(0xe8f6ff, 230));
                f.rect(x + 2, 48, 12, 4, kPink);
                for (int k = 0; k < 4; ++k)
                    f.circle(x + 4 + (k % 2) * 7, 60 + (k / 2) * 5, 2.5f, sweets[(i + k) % 4]);
            }
            shelf(f, 26, 70, 70, kWhite);
            bed(f, 28, kPink, Headboard::Cloud, rgb(0xffd0e4));
            for (int i = 0; i < 3; ++i) {
                f.rect(126 + i * 26, b - 44, 2, 44, kWhite);
                // i + 1 skips the first colour, so the three lollipops are blue, yellow and green,
                // and the index stops at 3, the end of the list.
                f.circle(127 + i * 26, b - 52, 10, sweets[i + 1]);
                f.arc(127 + i * 26, b - 52, 6, 2, 0, 300, kWhite);
            }
            f.round(196, b - 26, 30, 26, 12, rgb(0xfff1b0));  // cupcake stool
            // The angles of the pie give the upper half of a disc, which forms the icing; the
            // cherry goes on last.
            f.pie(211, b - 24, 15, 180, 360, kPink);
            f.circle(211, b - 40, 3, kRed);
            break;
        }
        case 1:  // stone: arched window with shutters, hearth in the middle, heavy table, quilt bed
            archWindow(w, 22, 40, 30, 44);
            f.rect(12, 40, 8, 44, kWoodDark);
            f.rect(54, 40, 8, 44, kWoodDark);
            fireplace(f, 100, rgb(0x6a6a6a));
            // Drawn after the fireplace, so the masonry covers whatever part of it reaches into
            // this area; the mortar lines and the pot then go on top.
            f.rect(97, 34, 56, 44, rgb(0x7a7a7a));  // chimney breast
            for (int y = 36; y < 76; y += 8) f.rect(97, y, 56, 1, rgb(0x5a5a5a));
            f.rect(118, 58, 14, 12, kBlack);  // hanging pot
            // The handle is a half ring centred on the pot's upper edge, at the middle of its
            // width: 118 + 14 / 2 = 125.
            f.arc(125, 58, 6, 1, 180, 360, kBlack);
            // Each log lies 6 pixels higher and 2 further right than the one below, the height
            // being that of a log, so they touch.
            for (int i = 0; i < 3; ++i) f.round(158 + i * 2, b - 8 - i * 6, 22, 6, 3, kWood);
            table(f, 22, 50, kWoodDark);
            candle(f, 44, b - 22, 8);
            armchair(f, 64, rgb(0x8a5a34));
            bed(f, 186, rgb(0x5a7ab0), Headboard::Post);
            for (int i = 0; i < 5; ++i)
                f.rect(206 + i * 9, b - 23, 4, 12, shade(rgb(0x5a7ab0), i % 2 ? 1.3f : 0.8f));
            break;
        case 2: {  // christmas: lights, wreath, stockings, tree and a heap of presents, snowy window
            stringLights(w, 0, kW, 24, kYellow);
            window(w, 186, 36, 44, 30, true);
            // The remainder keeps the flakes between y = 40 and 55, within the glass that starts
            // at 36 and is 30 high.
            for (int i = 0; i < 6; ++i) w.circle(190 + i * 7, 40 + (i * 5) % 20, 1, kWhite);
            w.ring(150, 52, 10, 10, 5, kLeaf);
            // The bow sits at the lowest point of the wreath, one radius of 10 below its centre at
            // 52.
            w.circle(150, 62, 3, kRed);
            xmasTree(f, 10);
            present(f, 56, 14, kRed, kGold);
            present(f, 70, 10, kBlue, kWhite);
            present(f, 50, 8, kGold, kRed);
            fireplace(f, 96, rgb(0xc0603a));
            for (int i = 0; i < 3; ++i) {
                // Three stockings 16 apart, the middle one green; the white cuff covers the top 3
                // pixels of each and so has to come second.
                f.round(100 + i * 16, 66, 8, 12, 3, i == 1 ? kGreen : kRed);
                f.rect(100 + i * 16, 66, 8, 3, kWhite);
            }
            bed(f, 176, rgb(0x3f9a3c), Headboard::Arch, kRed);
            f.rect(196, b - 23, 44, 3, kWhite);
            break;
        }
        case 3:  // japan: shoji, alcove with a scroll, futon, low table with tea, lantern, bonsai
            shoji(w, 6, 56);
            // A slightly darker shade of the wall makes the area read as a recess. The scroll is
            // painted after it, or it would vanish underneath.
            w.rect(96, 30, 64, 84, shade(wallCol, 0.92f));  // alcove
            w.rect(96, 110, 64, 4, kWoodDark);
            scroll(w, 116, 34, 24, 56);
            shoji(w, 196, 52);
            bed(f, 14, rgb(0x5d6fd1), Headboard::Low, rgb(0xf0e8d0));
            // The table top spans b - 12 to b - 8 and the legs fill the rest down to the floor.
            // Teapot (b - 18, 6 high) and cup (b - 16, 4 high) both end exactly at b - 12, on the
            // surface.
            f.rect(164, b - 12, 40, 4, kWoodDark);
            f.rect(167, b - 8, 4, 8, kWoodDark);
            f.rect(197, b - 8, 4, 8, kWoodDark);
            f.round(174, b - 18, 8, 6, 2, rgb(0x5a7a5a));
            f.rect(186, b - 16, 4, 4, kCream);
            f.round(150, b - 6, 14, 6, 2, kRed);
            f.round(206, b - 6, 14, 6, 2, kRed);
            lantern(f, 86, 36, rgb(0xfff1c9));
            f.rect(124, b - 24, 16, 6, kWoodDark);
            f.ellipse(132, b - 32, 12, 6, kLeaf);
            f.ellipse(126, b - 36, 6, 4, kGreen);
            // The trunk comes after the leaves and so stays visible in front of them; it leans 2
            // pixels to the left on its way up.
            f.line(132, b - 24, 130, b - 32, 2, kWoodDark);
            break;
        case 4: {  // greece: meander frieze, columns, sea arches, amphoras, blue bed
            // One 10-pixel tile of the key pattern: a top bar as wide as the tile, so it runs on
            // into the next one, a left bar, a shorter bottom bar and a small hook hanging from
            // the top.
            for (int x = 0; x < kW; x += 10) {
                w.rect(x, 28, 10, 2, kBlue);
                w.rect(x, 28, 2, 7, kBlue);
                w.rect(x, 33, 7, 2, kBlue);
                w.rect(x + 5, 30, 2, 3, kBlue);
            }
            column(f, 8, 90);
            archWindow(w, 44, 42, 38, 54);
            archWindow(w, 172, 42, 38, 54);
            // The second column mirrors the first near the other edge of the room, and the two
            // arches stand between them.
            column(f, 232, 90);
            vase(f, 90, 30, rgb(0xc8643a));
            vase(f, 150, 22, rgb(0x3f7fd0));
            bed(f, 108, kBlue, Headboard::Arch, kWhite);
            plant(f, 206, 22);
            break;
        }
        case 5:  // college: bunk bed, desk with lamp, corkboard, pennant, posters, basketball
            bunkBed(f, 8, kRed);
            w.rect(96, 36, 44, 30, kWood);
            w.rect(98, 38, 40, 26, rgb(0xd9a877));
            for (int i = 0; i < 5; ++i)
                w.rect(101 + (i * 13) % 32, 40 + (i * 7) % 18, 8, 7, rgb(i % 2 ? 0xfff1b0 : 0xbfe4f7));
            desk(f, 96, true);
            chair(f, 150, kWoodDark);
            f.poly({{172, 36}, {222, 44}, {172, 52}}, kRed);
            f.rect(170, 34, 2, 20, kWoodDark);
            poster(w, 226, 34, 22, 30, kBlue, 0);
            bookshelf(f, 180, 44, 58, kWood);
            f.circle(236, b - 7, 7, kOrange);
            // From 90 to 270 degrees is the left half, so the seam follows only that side of the
            // ball.
            f.arc(236, b - 7, 7, 1, 90, 270, kBlack);
            break;
        case 6:  // capsule: stacked pods with ladders, neon strip, vending machine
            w.rect(0, 30, kW, 2, rgb(0x5ec8f0));
            for (int i = 0; i < 4; ++i) {
                // Two columns 58 apart and two rows 42 apart. The sign above uses the same steps,
                // so it stays over its pod.
                pod(f, 8 + (i % 2) * 58, 40 + (i / 2) * 42, shade(r.theme, 1.1f));
                f.rect(30 + (i % 2) * 58, 36 + (i / 2) * 42, 8, 5, rgb(0x2f3a4a));
                f.rect(32 + (i % 2) * 58, 37 + (i / 2) * 42, 4, 3, kYellow);
            }
            f.rect(124, 40, 2, 86, kSteel);
            for (int y = 46; y < b; y += 8) f.rect(118, y, 14, 2, kSteel);
            f.rect(118, 40, 2, 86, kSteel);
            for (int i = 0; i < 2; ++i) pod(f, 140 + i * 56, 40, shade(r.theme, 1.1f));
            vending(f, 150, kRed);
            f.round(196, b - 18, 44, 18, 4, shade(r.theme, 0.8f));  // luggage locker
            // Four doors of 8 pixels, 11 apart, leave a strip of the darker locker showing around
            // each.
            for (int i = 0; i < 4; ++i) f.rect(199 + i * 11, b - 15, 8, 12, shade(r.theme, 1.2f));
            break;
        case 7:  // bachelor: neon sign, dartboard, big TV with console, couch, pizza, mini fridge
            w.round(20, 34, 54, 16, 4, rgb(0x2a2840));
            w.rect(26, 40, 42, 3, rgb(0xff6fa5));
            // Discs are laid from the largest to the smallest; what stays visible of each is a
            // ring, and reversing the order would leave only a black disc.
            w.circle(100, 50, 10, kBlack);
            w.circle(100, 50, 7, kRed);
            w.circle(100, 50, 4, kWhite);
            w.circle(100, 50, 1.5f, kRed);
            tv(f, 130, 52, 64);
            f.rect(128, 92, 68, 28, kBlack);
            f.rect(134, 100, 20, 4, kSteel);
            f.rect(166, 100, 12, 6, kGreen);
            sofa(f, 12, 84, rgb(0x8a5a34));
            // The box is 4 pixels high and lies on the floor; the slice starts at its upper edge.
            f.rect(100, b - 4, 20, 4, rgb(0xe0a050));
            f.poly({{104, b - 4}, {116, b - 4}, {110, b - 8}}, kRed);
            fridge(f, 212, rgb(0x3a3550));
            f.rect(214, b - 60, 26, 3, kRed);
            break;
        case 8:  // red: red drapes round a tall window, chesterfield, lamp, roses, red carpet
            window(w, 94, 34, 54, 56);
            // Uses the window's position and width but hangs 2 pixels lower, and is drawn on the
            // furniture layer, so a moved window needs the same change here.
            curtains(f, 94, 34, 54, 58, kRed);
            painting(w, 20, 38, 46, 32, kGoldDark, 2);
            sofa(f, 12, 74, kRed);
            // Six buttons, 11 pixels apart, in a darkened tone of the sofa's red.
            for (int i = 0; i < 6; ++i) f.circle(22 + i * 11, b - 20, 1.5f, shade(kRed, 0.6f));
            floorLamp(f, 158, rgb(0xffb0a0));
            // The rug goes down before the bed, so the bed wins wherever the two overlap.
            rug(f, 120, 110, shade(kRed, 0.75f));
            bed(f, 182, kRed, Headboard::Heart, shade(kRed, 0.7f));
            vase(f, 86, 18, kWhite);
            for (int k = 0; k < 3; ++k) f.circle(90 + k * 4, b - 21 - (k % 2) * 3, 3, kRed);
            break;
        case 9:  // metal: pipes, rivets, gear, metal bed, robot, work lamp
            // A regular grid of rivets 16 pixels apart both ways; the pipes and the gear are
            // painted over it.
            for (int y = 40; y < 110; y += 16)
                for (int x = 6; x < kW; x += 16) w.circle(x, y, 1.5f, kSteel);
            pipes(w, 32, rgb(0x9aa0a8));
            w.star(110, 62, 16, 12, 10, kSteel, 0);
            w.circle(110, 62, 10, kSteel);
            // The hub is filled with nearly the wall's colour, which makes it look like a hole
            // through the steel.
            w.circle(110, 62, 4, shade(wallCol, 0.9f));
            bed(f, 14, rgb(0x4c8fe0), Headboard::Metal, kSteel);
            robot(f, 88);
            desk(f, 140, true);
            floorLamp(f, 194, kSteel);
            fridge(f, 216, kSilver);
            break;
        case 10:  // green: glass wall, vines, hanging baskets, plants everywhere, leafy sofa
            for (int i = 0; i < 4; ++i) window(w, 10 + i * 62, 34, 50, 44);
            // With a step of 5, x % 3 runs through 0, 2, 1 and makes the hedge uneven, while x % 2
            // switches between the two greens.
            for (int x = 0; x < kW; x += 5) w.ellipse(x, 27 + (x % 3), 3, 2, x % 2 ? kLeaf : kGreen);
            for (int i = 0; i < 3; ++i) {
                int x = 40 + i * 80;
                f.line(x, kBand, x, 40, 1, kBlack);
                // From 0 to 180 degrees is the lower half of the disc, which makes a bowl; the
                // leaves are drawn afterwards and hang over its rim.
                f.pie(x, 42, 8, 0, 180, kWood);
                f.ellipse(x - 4, 46, 4, 6, kLeaf);
                f.ellipse(x + 4, 48, 4, 7, kGreen);
            }
            // The comparison adds 150 from the third plant on: they stand at x = 4, 26, 198 and
            // 220, leaving the middle free for the sofa. Heights alternate between 22 and 38.
            for (int i = 0; i < 4; ++i) plant(f, 4 + i * 22 + (i > 1) * 150, 22 + (i % 2) * 16);
            sofa(f, 92, 70, kGreen);
            f.round(170, b - 16, 16, 16, 3, kOrange);  // watering can
            f.line(186, b - 12, 194, b - 20, 2, kOrange);
            break;
        case 11:  // velmor: velvet drapes, gold frames, chandelier, canopy bed, candelabra
            curtains(f, 8, 30, 238, 90, rgb(0x6a2f8a));
            chandelier(f, 127);
            painting(w, 30, 42, 34, 42, kGold, 3);
            w.round(108, 50, 38, 36, 16, kGold);
            // Set in by 3 on all sides, which leaves a gold rim around the mirror's pale face.
            w.round(111, 53, 32, 30, 13, rgb(0xd8f0fa));
            canopyBed(f, 150, rgb(0x7a3f9a), rgb(0x9d5cc9));
            sofa(f, 30, 96, rgb(0x7a3f9a));
            f.rect(232, b - 40, 3, 40, kGold);
            f.rect(226, b - 40, 15, 2, kGold);
            // The candles stand at the height of the gold arm, b - 40, one above its middle and
            // one near each end.
            for (int i = 0; i < 3; ++i) candle(f, 225 + i * 6, b - 40, 6);
            rug(f, 90, 120, rgb(0xa02a3a));
            break;
        case 12:  // brief: almost empty white, one round mirror, a low platform bed, bulb on a wire
            w.circle(70, 62, 22, kSilver);
            w.circle(70, 62, 20, rgb(0xe6f2fa));
            // A single bright stroke across the disc makes it read as glass instead of a flat
            // circle.
            w.line(62, 52, 72, 46, 2, kWhite);
            shelf(f, 150, 70, 60, kWhite);
            f.rect(156, 60, 8, 10, kBlack);
            f.circle(186, 64, 5, kRed);
            f.rect(200, 56, 4, 14, kSteel);
            f.line(120, kBand, 120, 60, 1, kBlack);
            // The bulb reaches up to y = 59 and the wire ends at 60, so the two join without a
            // gap.
            f.circle(120, 63, 4, kYellow);
            bed(f, 150, kWhite, Headboard::Low, rgb(0xd8d0c0));
            chair(f, 40, kBlack);
            plant(f, 96, 30);
            break;
        case 13:  // vintage: photo wall, grandfather clock, gramophone, trunks, fringed lamp, radio
            for (int i = 0; i < 4; ++i) {
                // i % 2 selects the column and i / 2 the row, giving two rows of two photographs.
                int x = 150 + (i % 2) * 26, y = 36 + (i / 2) * 24;
                w.round(x, y, 20, 18, 3, kGoldDark);
                w.rect(x + 3, y + 3, 14, 12, rgb(0xd8c8a8));
                w.circle(x + 10, y + 8, 3, rgb(0x8a7a5a));
            }
            gramophone(f, 14);
            armchair(f, 60, rgb(0x8a5a34));
            f.rect(100, b - 80, 22, 80, kWoodDark);
            f.circle(111, b - 64, 8, kCream);
            // The hands point straight up and to the right. They share the centre of the dial at b
            // - 64, so the three lines move together.
            f.line(111, b - 64, 111, b - 70, 1, kBlack);
            f.line(111, b - 64, 116, b - 64, 1, kBlack);
            f.rect(106, b - 50, 10, 40, shade(kWoodDark, 0.8f));
            f.circle(111, b - 20, 3, kGold);
            bed(f, 184, rgb(0xb08a5a), Headboard::Metal, kGoldDark);
            // Trunk, second trunk and radio stack exactly: the tops at b - 14, b - 24 and b - 34
            // are the bases of the next piece, and widths of 48, 40 and 26 narrow the pile
            // upwards.
            f.round(128, b - 14, 48, 14, 3, rgb(0x6a3a2a));
            f.round(132, b - 24, 40, 10, 3, rgb(0x3a5a6a));
            f.rect(128, b - 9, 48, 2, kGold);
            f.round(138, b - 34, 26, 10, 3, rgb(0x8a5a34));
            f.circle(146, b - 29, 3, kCream);
            break;
        case 14: {  // fashion: runway carpet, spotlights, mannequin, vanity with bulbs, shoe wall
            w.rect(0, 118, kW, 2, rgb(0xff6fa5));
            for (int i = 0; i < 3; ++i) spotlight(w, 70 + i * 50, 90);
            wardrobe(f, 8, kBlack);
            {
                const Col cols[4] = {kPink, kWhite, kRed, kPurple};
                clothesRack(f, 54, 54, cols, 4);
            }
            // Borrows a picture from the clothing genre; the last argument counts from 1, as in
            // drawFloorPicture(), and the room's own products are left alone.
            mannequin(f, 114, drawProduct(2, 5, 2));
            f.rect(150, 38, 44, 36, kWhite);
            f.rect(154, 42, 36, 28, rgb(0xd8f0fa));
            // The fractional step spreads four bulbs over the full width of the mirror frame, from
            // x = 152 to about 192.
            for (int i = 0; i < 4; ++i) f.circle(152 + i * 13.3f, 37, 2, kYellow);
            table(f, 152, 40, kWhite);
            for (int s = 0; s < 3; ++s) {
                shelf(f, 206, 44 + s * 20, 40, kWhite);
                // The variant stays within 1 to 3: the shelves hold 1 and 2, then 2 and 3, then 3
                // and 1.
                for (int k = 0; k < 2; ++k)
                    standOn(r.items, drawProduct(2, 3, 1 + (s + k) % 3), 216 + k * 20, 46 + s * 20, 0.26f);
            }
            f.round(200, b - 12, 48, 12, 3, kPink);
            break;
        }
        case 15: {  // rose: rose garland, trellis window, heart bed, candles, bouquet
            // Leaf and rose repeat every 12 pixels; the rose is drawn after its leaf, and partly
            // covers it.
            for (int x = 4; x < kW; x += 12) {
                w.ellipse(x + 6, 28, 6, 3, kLeaf);
                w.circle(x + 4, 30, 3.5f, kRed);
            }
            window(w, 180, 40, 44, 34);
            f.rect(176, 78, 52, 6, kWood);
            // Five blooms, 12 apart, start at x = 178 and end at 226, so they span the flower box,
            // which runs from 176 to 228.
            for (int i = 0; i < 5; ++i) f.circle(178 + i * 12, 76, 4, i % 2 ? kPink : kRed);
            bed(f, 70, kRed, Headboard::Heart, kPink);
            heartDeco(w, 40, 56, 14, shade(kRed, 0.9f));
            // Each candle is 3 pixels taller than the last, and the middle one also stands 4
            // higher, so the flames end at different heights.
            for (int i = 0; i < 3; ++i) candle(f, 150 + i * 7, b - 2 - (i % 2) * 4, 10 + i * 3);
            vase(f, 16, 22, kWhite);
            for (int k = 0; k < 4; ++k) f.circle(18 + k * 4, b - 26 - (k % 2) * 5, 4, kRed);
            f.circle(196, b - 2, 2, kRed);
            f.circle(210, b - 1, 2, kPink);
            break;
        }
        case 16:  // lodge: canoe, antlers, pine window, fireplace, plaid bed, lantern, bear rug
            window(w, 96, 38, 44, 34);
            // The trees are painted over the glass after the window. The three spread from x = 100
            // to 140 and end at y = 70, inside the frame.
            for (int i = 0; i < 3; ++i)
                w.poly({{float(100 + i * 14), 70}, {float(112 + i * 14), 70}, {float(106 + i * 14), 48}},
                       kLeaf);
            canoe(w, 150, 36, 90, rgb(0xd0643a));
            fireplace(f, 14, rgb(0x8a8a8a));
            antlers(f, 40, 42);
            armchair(f, 70, rgb(0x3f7a3c));
            f.ellipse(120, b - 2, 22, 4, rgb(0x6a4a30));
            f.circle(100, b - 4, 5, rgb(0x6a4a30));
            bed(f, 170, rgb(0xd23c3c), Headboard::Post);
            // Six dark stripes and the crossing line below form the plaid; they go on after the
            // bed and must stay within its blanket.
            for (int i = 0; i < 6; ++i) f.rect(190 + i * 8, b - 23, 2, 12, rgb(0x2e2a3a));
            f.rect(190, b - 18, 44, 2, rgb(0x2e2a3a));
            lantern(f, 150, 56, kOrange);
            break;
        case 17:  // sky: rainbow, kite, skylight, cloud bed, cloud stools
            for (int i = 0; i < 4; ++i) {
                const uint32_t rb[4] = {0xe2453c, 0xffd84a, 0x5dbb4c, 0x4c8fe0};
                // Radii 40, 35, 30 and 25 with a thickness of 5 make bands that meet without gaps.
                // The first colour, red, is the outermost.
                w.arc(60, 100, 40 - i * 5, 5, 180, 360, rgb(rb[i]));
            }
            window(w, 120, 32, 56, 36);
            f.poly({{212, 36}, {224, 50}, {212, 66}, {200, 50}}, kRed);
            f.line(212, 66, 196, 100, 1, kBlack);
            // The bows move 5 left and 9 down each time, roughly following the slant of the
            // string.
            for (int i = 0; i < 3; ++i) f.rect(202 - i * 5, 76 + i * 9, 4, 3, kYellow);
            bed(f, 112, kWhite, Headboard::Cloud, kWhite);
            f.rect(132, b - 23, 44, 4, kSky);
            for (int i = 0; i < 2; ++i) {
                // Two overlapping discs of slightly different size and height give one cloud; the
                // second stool repeats them 40 pixels to the right.
                f.circle(24 + i * 40, b - 10, 9, kWhite);
                f.circle(34 + i * 40, b - 12, 8, kWhite);
            }
            armchair(f, 212, kSky);
            break;
        case 18: {  // girl: bunting, canopy bed, vanity, dollhouse, teddy, wardrobe
            const Col flags[3] = {kPink, kWhite, rgb(0xffd15c)};
            bunting(w, 4, 250, 26, flags, 3);
            canopyBed(f, 10, kPink, rgb(0xffc0dc));
            mirror(f, 96, 42, 24, 32, kWhite);
            table(f, 88, 40, kWhite);
            // The roof's base line at b - 44 is the top of the house, and the house ends at b -
            // 22, the same height at which the stone room sets a candle on its table.
            f.poly({{132, b - 44}, {162, b - 62}, {192, b - 44}}, kPink);  // dollhouse
            f.rect(136, b - 44, 52, 22, kWhite);
            f.rect(142, b - 40, 10, 8, kSky);
            f.rect(170, b - 40, 10, 8, kSky);
            table(f, 134, 56, kWood);
            // Taken from another genre's goods, as this room's theme has no such picture among the
            // furniture routines used here.
            standOn(r.items, drawProduct(6, 7, 1), 162, b, 0.36f);
            wardrobe(f, 204, kWhite);
            break;
        }
        case 19:  // music: record wall, guitars, piano, drum kit, mic stand, speakers
            for (int i = 0; i < 4; ++i) {
                w.circle(24 + i * 26, 44, 10, kBlack);
                w.circle(24 + i * 26, 44, 3, rgb(i % 2 ? 0xe2453c : 0xffd84a));
            }
            // Head and stem share the same offset, so every second note hangs 10 pixels lower as a
            // whole.
            for (int i = 0; i < 4; ++i) {
                w.circle(140 + i * 24, 50 + (i % 2) * 10, 4, kWhite);
                w.rect(143 + i * 24, 34 + (i % 2) * 10, 2, 16, kWhite);
            }
            piano(f, 8);
            guitar(f, 76, 58, kOrange);
            guitar(f, 94, 58, kRed);
            // Drawn after both guitars, so the rail they hang from stays visible in front of them.
            f.rect(74, 56, 24, 2, kSteel);
            drumKit(f, 110);
            f.line(180, b, 180, b - 50, 1, kSteel);
            f.ellipse(180, b - 1, 6, 2, kSteel);
            f.round(177, b - 58, 6, 9, 3, kSilver);
            speaker(f, 196, 56);
            speaker(f, 226, 56);
            break;
        case 20:  // retro: starburst clock, orange rings, lava lamp, egg chair, round TV
            for (int i = 0; i < 5; ++i) w.ring(130 + i * 26, 44, 8, 8, 3, rgb(0xf0b030));
            w.star(40, 50, 18, 8, 12, kGoldDark, 0);
            // The clock's radius equals the star's inner radius of 8, so the dial covers the
            // centre and only the rays stick out.
            wallClock(w, 40, 50, 8, kGold);
            f.round(14, b - 40, 10, 30, 5, kRed);
            f.circle(19, b - 32, 3, kYellow);
            f.circle(18, b - 22, 2, kYellow);
            f.rect(12, b - 10, 14, 10, kSteel);
            f.ellipse(60, b - 30, 20, 24, kWhite);  // egg chair
            // The cushion is moved by 2 towards the lower right, leaving the white shell 8 pixels
            // wide on the left and 4 on the right, which turns the opening sideways.
            f.ellipse(62, b - 28, 14, 18, kOrange);
            f.rect(58, b - 8, 4, 8, kSteel);
            f.ellipse(60, b - 1, 10, 2, kSteel);
            sofa(f, 90, 70, rgb(0xf08a2a));
            tv(f, 186, 70, 40);
            f.round(182, 96, 48, 24, 6, kWood);
            f.rect(186, b - 6, 4, 6, kWoodDark);
            f.rect(222, b - 6, 4, 6, kWoodDark);
            // Ellipses with half widths of 42, 32 and 22 are laid from large to small, so two
            // rings and a centre remain visible.
            for (int i = 0; i < 3; ++i)
                f.ellipse(125, b + 0, 42 - i * 10, 4 - i, rgb(i % 2 ? 0xf0b030 : 0xc06a2a));
            break;
        case 21:  // easy: string lights, sunny window, hammock, bean bags, a sleeping cat, snacks
            stringLights(w, 0, kW, 26, rgb(0xfff1b0));
            window(w, 150, 38, 50, 34);
            // Painted over the finished window, near its upper right corner.
            w.circle(188, 48, 5, kYellow);
            hammock(f, 14, 100, rgb(0x9bd36b));
            // The cat follows the hammock in drawing order, so it appears to lie in it.
            cat(f, 52, b - 48, kOrange);
            beanbag(f, 126, kOrange);
            beanbag(f, 166, kBlue);
            f.round(204, b - 10, 24, 10, 3, kWood);
            f.rect(208, b - 16, 8, 6, kRed);
            f.circle(222, b - 13, 3, kYellow);
            plant(f, 234, 26);
            break;
        case 22:  // soho: loft window, metal stair, pendant lamps, big canvas, desk, bike, sofa
            window(w, 14, 30, 72, 54);
            // The bars are added over the plain window: an upright near its middle and crosswise
            // ones every 18 pixels, at y = 30, 48 and 66.
            w.rect(48, 30, 2, 54, kBlack);
            for (int y = 30; y < 84; y += 18) w.rect(14, y, 72, 1, kBlack);
            // Every tread is 10 further right and 14 higher than the last; the slanted beam drawn
            // next runs from the floor to beyond the sixth one.
            for (int i = 0; i < 6; ++i) f.rect(98 + i * 10, b - 14 - i * 14, 16, 3, kBlack);
            f.line(98, b, 168, b - 90, 2, kBlack);
            poster(w, 176, 36, 40, 30, rgb(0xf39a3b), 1);
            for (int i = 0; i < 2; ++i) {
                // The cord ends at y = 78, exactly the top of the half-round shade: centre 84
                // minus radius 6.
                f.line(200 + i * 30, kBand, 200 + i * 30, 78, 1, kBlack);
                f.pie(200 + i * 30, 84, 6, 180, 360, kBlack);
            }
            desk(f, 130, true);
            chair(f, 178, kBlack);
            sofa(f, 196, 54, rgb(0x566070));
            f.ring(26, b - 12, 10, 10, 2, kBlack);
            f.ring(56, b - 12, 10, 10, 2, kBlack);
            // The frame joins both wheel centres, 30 pixels apart, at a common point 16 higher;
            // the handlebar sits just above it.
            f.line(26, b - 12, 42, b - 28, 2, kRed);
            f.line(42, b - 28, 56, b - 12, 2, kRed);
            f.line(38, b - 30, 46, b - 30, 2, kBlack);
            break;
        case 23:  // rural: checked curtains, wood stove, rocking chair, churn, hay, quilt bed
            window(w, 96, 38, 44, 32);
            curtains(f, 96, 38, 44, 34, rgb(0xe2453c));
            // White squares of 3 on a step of 6 leave equal gaps of red, which gives the checked
            // trim along the top of the curtains.
            for (int i = 0; i < 8; ++i) f.rect(93 + i * 6, 36, 3, 3, kWhite);
            stove(f, 14);
            hayBale(f, 52);
            f.round(166, b - 30, 14, 30, 4, kSilver);  // milk churn
            f.rect(164, b - 32, 18, 4, kSteel);
            chair(f, 192, kWood);
            f.arc(200, b + 4, 12, 2, 200, 340, kWoodDark);
            bed(f, 92, rgb(0xd23c3c), Headboard::Post);
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 2; ++k) f.rect(112 + i * 11, b - 23 + k * 6, 5, 3, kYellow);
            painting(w, 200, 36, 40, 30, kWoodDark, 0);
            break;
        case 24:  // vacation: sea window, parasol, deck chair, surfboard, suitcase, bunting
        {
            // The braces are required here: without them the jump to the default label would cross
            // the initialisation of this list, which does not compile.
            const Col flags[3] = {kOrange, rgb(0x2ec4c4), kYellow};
            bunting(w, 4, 250, 26, flags, 3);
        }
            window(w, 110, 40, 60, 36);
            // The sea covers the lowest 14 pixels of the window, down to its edge at 76. The sun
            // ends at y = 58, clear of the horizon at 62.
            w.rect(110, 62, 60, 14, rgb(0x2f78c4));
            w.circle(150, 52, 6, kYellow);
            palm(f, 10);
            surfboard(f, 62, kOrange);
            parasol(f, 96, kRed, kWhite);
            deckChair(f, 110, rgb(0x2ec4c4));
            f.round(148, b - 26, 30, 24, 3, rgb(0x4c8fe0));  // suitcase
            f.rect(158, b - 30, 10, 4, kBlack);
            f.rect(148, b - 16, 30, 2, kWhite);
            bed(f, 184, rgb(0x2ec4c4), Headboard::Low, kWood);
            break;
        default:  // shell: wavy frieze, fishing net with shells, clam bed, coral, starfish, porthole
            // Lower half circles with a radius of 6 and a step of 12 touch at their ends and form
            // an unbroken row of scallops.
            for (int x = 0; x < kW; x += 12) w.arc(x + 6, 30, 6, 2, 0, 180, rgb(0x5fb8ef));
            // The strands start 10 pixels apart but end only 6 apart, so the net gathers towards
            // the bottom; five level lines complete the mesh.
            for (int i = 0; i < 6; ++i) w.line(14 + i * 10, 36, 24 + i * 6, 80, 1, rgb(0xc8a070));
            for (int i = 0; i < 5; ++i) w.line(14, 40 + i * 9, 80, 40 + i * 9, 1, rgb(0xc8a070));
            shell(w, 36, 64, 8, rgb(0xf2b6a0));
            starfish(w, 64, 54, 8, kOrange);
            w.circle(174, 60, 16, kSilver);
            // The water leaves a silver rim of 4 pixels, and the two small discs on it are
            // bubbles.
            w.circle(174, 60, 12, rgb(0x5fb8ef));
            w.circle(170, 56, 2, kWhite);
            w.circle(176, 64, 1.5f, kWhite);
            bed(f, 94, rgb(0x2ec4c4), Headboard::Shell, rgb(0xf2b6a0));
            coral(f, 30, rgb(0xf58b8b));
            coral(f, 206, rgb(0xff9f6a));
            starfish(f, 232, b - 4, 5, kPink);
            plant(f, 60, 18);
            break;
    }
}

}  // namespace

// type counts from 0 and must be valid for the genre, since the painters shown here index their
// tables with it unchecked.
Canvas drawFloorPicture(int genre, int type) {
    Room r;
    r.theme = genre == 1 ? apartmentColour(type) : genreColour(genre, type);
    // Product variants count from 1 while the array starts at 0, hence i + 1: r.p[2] holds variant
    // 3.
    for (int i = 0; i < 3; ++i) r.p[i] = drawProduct(genre, type, i + 1);
    switch (genre) {
        case 1:
            drawApartmentFloor(r, type);
            break;
        case 2:
            drawApparelFloor(r, type);
            break;
        // Genres other than 1 and 2 share one painter, which therefore needs the genre as well as
        // the type.
        default:
            drawShopFloor(r, genre, type);
            break;
    }
    return r.compose();
}

}  // namespace artgen
