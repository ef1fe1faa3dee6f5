// The tower's shell: floor pictures on the three shop sheets, and walls, pillar, lobby, roof,
// construction and cover pictures on the wall sheet.
#include <cmath>
#include <string>

#include "tools/artgen/FloorArt.h"
#include "tools/artgen/Generators.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/ProductArt.h"
#include "tools/artgen/RoomKit.h"

namespace artgen {

namespace {

using namespace pal;

const Col kFacade = rgb(0xe9d3a8);

// The left 66 units are the steel end and the other 254 carry the genre colour. The top and bottom
// stripes span the full 320 and are drawn after the steel, so they run across both parts.
Canvas headerBand(Col c) {
    Canvas b(320, 22);
    b.rect(0, 0, 66, 22, kSteel);
    // Ribs stand at x = 4, 14 and so on up to 64; the last is 2 wide and so ends at 66, where the
    // coloured part begins.
    for (int x = 4; x < 66; x += 10) b.rect(x, 3, 2, 16, shade(kSteel, 0.85f));
    b.rect(0, 0, 320, 2, shade(c, 1.3f));
    b.rect(66, 2, 254, 18, shade(c, 0.78f));
    b.round(68, 3, 250, 16, 4, shade(c, 0.62f));
    b.rect(68, 4, 250, 1, shade(c, 0.9f));
    b.rect(0, 20, 320, 2, shade(c, 0.45f));
    return b;
}

// A light strip near the left edge and a dark one on the right make the flat column look rounded;
// the foot is painted last so that it covers both.
Canvas sideColumn(Col c) {
    Canvas b(14, 132);
    b.rect(0, 0, 14, 132, shade(c, 0.8f));
    b.rect(2, 0, 3, 132, shade(c, 1.1f));
    b.rect(11, 0, 3, 132, shade(c, 0.6f));
    b.rect(0, 124, 14, 8, shade(c, 0.5f));
    return b;
}

Canvas outerWall(Col c) {
    Canvas b(8, 132);
    Col f = mix(kFacade, c, 0.25f);
    b.rect(0, 0, 8, 132, f);
    for (int y = 0; y < 132; y += 6) b.rect(0, y, 8, 1, shade(f, 0.85f));
    // Joints 6 high repeat every 12, so they fall in every second course between the horizontal
    // lines and give the stagger of brickwork.
    for (int y = 0; y < 132; y += 12) b.rect(4, y, 1, 6, shade(f, 0.85f));
    b.rect(0, 0, 2, 132, shade(f, 0.7f));
    return b;
}

Canvas slab(Col c) {
    Canvas b(320, 6);
    b.rect(0, 0, 320, 6, shade(c, 0.7f));
    b.rect(0, 0, 320, 1, shade(c, 1.1f));
    return b;
}

Canvas pillar() {
    Canvas b(52, 132);
    b.vgrad(0, 0, 52, 132, rgb(0x4a5468), rgb(0x5e6a82));
    for (int x = 10; x < 52; x += 14) b.rect(x, 0, 1, 132, rgb(0x566078));
    b.rect(4, 0, 3, 132, kSteel);
    b.rect(45, 0, 3, 132, kSteel);
    // Bolts sit at the same heights on both rails, y = 8, 30 and so on up to 118, which keeps the
    // last pair clear of the base that starts at 126.
    for (int y = 8; y < 132; y += 22) {
        b.rect(4, y, 3, 2, kSilver);
        b.rect(45, y, 3, 2, kSilver);
    }
    b.rect(0, 126, 52, 6, rgb(0x3a4152));
    b.rect(0, 126, 52, 1, kSteel);
    return b;
}

Canvas numberPlate() {
    Canvas b(46, 48);
    b.round(1, 1, 44, 46, 6, rgb(0x2b3550));
    b.roundFrame(1, 1, 44, 46, 6, kGold, 2);
    b.poly({{17, 42}, {23, 36}, {29, 42}}, kGold);
    b.rect(6, 33, 34, 1, rgb(0x4a5678));
    b.outline(kInk);
    return b;
}

Canvas callLight() {
    Canvas b(16, 12);
    b.round(1, 1, 14, 10, 4, rgb(0x8a5a2a));
    b.round(3, 3, 10, 6, 3, rgb(0xffd84a));
    b.round(4, 3, 5, 3, 2, rgb(0xfff6c0));
    return b;
}

// Works in two layers: c takes the bare wall and floor, f the scaffolding and the things on it,
// and settle joins f to c. Anything drawn on c after settle lies over both.
Canvas construction() {
    using namespace room;
    Canvas c(kW, kH);
    c.rect(0, 0, kW, kH, rgb(0xcfc6b8));
    for (int y = 0; y < kFloorTop; y += 12) c.rect(0, y, kW, 1, rgb(0xbdb3a4));
    c.rect(0, kFloorTop, kW, kH - kFloorTop, rgb(0x9a8f80));
    Canvas f(kW, kH);
    const Col pole = rgb(0xf39a3b);
    for (int x = 14; x < kW; x += 56) f.rect(x, 26, 4, kH - 26, pole);
    for (int y = 50; y < kH; y += 34) f.rect(8, y, kW - 16, 4, pole);
    // The braces zigzag: even i runs from y = 54 to 84, odd i from 88 to 50. Each starts at the x
    // where the one before ended, so the second begins at 16 + 56 = 72.
    for (int i = 0; i < 4; ++i)
        f.line(16 + i * 56, 54 + 34 * (i % 2), 72 + i * 56, 84 - 34 * (i % 2), 2, shade(pole, 0.8f));
    f.rect(30, 80, 90, 5, kWood);
    f.rect(130, 46, 80, 5, kWood);
    for (int i = 0; i < 2; ++i) {
        int x = 170 + i * 30;
        // A cone is a trapezoid 16 wide at kStand and 4 wide 22 units above it. The casts are
        // needed because braces do not let an int variable narrow to float.
        f.poly({{float(x), float(room::kStand)},
                {float(x + 16), float(room::kStand)},
                {float(x + 10), float(room::kStand - 22)},
                {float(x + 6), float(room::kStand - 22)}},
               kOrange);
        f.rect(x + 3, room::kStand - 12, 10, 3, kWhite);
    }
    f.line(100, 22, 100, 50, 1, kBlack);
    f.arc(100, 54, 4, 2, 0, 200, kSteel);
    f.rect(64, 96, 40, 24, rgb(0xb0703a));
    for (int i = 0; i < 3; ++i) f.rect(66, 98 + i * 8, 36, 1, rgb(0x8a5a2a));
    room::settle(c, f);
    // hazard tape along the bottom
    for (int x = -12; x < kW; x += 12)
        c.poly({{float(x), 128}, {float(x + 6), 128}, {float(x + 12), 122}, {float(x + 6), 122}}, kBlack);
    // The yellow goes on after the black stripes and is translucent (alpha 140 of 255), so it
    // colours the gaps while the stripes still show through.
    c.rect(0, 122, kW, 6, rgba(0xffd84a, 140));
    return c;
}

Canvas blackCover() {
    Canvas c(room::kW, room::kH);
    c.clear(rgba(0x181428, 150));
    return c;
}

// Wall, floor and windows go straight onto c, the furnishings onto f, which settle then joins to
// c.
Canvas lobby() {
    using namespace room;
    Canvas c(kW, kH);
    wall(c, rgb(0xf6ead2), Wallpaper::Panels);
    floor(c, rgb(0xd8c8b0), Floor::Checker);
    Canvas f(kW, kH);
    window(c, 20, 34, 50, 44);
    window(c, 90, 34, 50, 44);
    // glass entrance on the right
    f.rect(206, 30, 44, 96, kSteel);
    // Two glass leaves 18 wide, at 209 and 229, leave a 2-unit steel post between them at 227; the
    // handles sit on either side of it.
    f.rect(209, 33, 18, 93, rgba(0xcfeefc, 200));
    f.rect(229, 33, 18, 93, rgba(0xcfeefc, 200));
    f.rect(225, 70, 2, 10, kBlack);
    f.rect(231, 70, 2, 10, kBlack);
    counter(f, 150, 50, 32, rgb(0x8a5a34), kGoldDark);
    f.circle(175, room::kStand - 44, 6, kGold);
    f.rect(174, room::kStand - 40, 3, 8, kGold);
    plant(f, 4, 30);
    pendant(f, 60, 6, kGold);
    pendant(f, 120, 6, kGold);
    room::settle(c, f);
    // Painted after settle, so this stripe covers whatever the furnishings left on its two rows.
    c.rect(30, kFloorTop + 1, 160, 2, rgb(0xc83a3a));
    return c;
}

// The steel part on the left is 66 wide, the same as in headerBand, and the awning stripes start
// where it ends.
Canvas lobbyTop() {
    Canvas b(320, 26);
    b.rect(0, 0, 320, 26, rgb(0x8a2a3a));
    for (int x = 66; x < 320; x += 16) {
        b.rect(x, 14, 8, 12, rgb(0xe2453c));
        b.rect(x + 8, 14, 8, 12, kWhite);
        b.pie(x + 4, 26, 4, 0, 180, rgb(0xe2453c));
        b.pie(x + 12, 26, 4, 0, 180, kWhite);
    }
    b.rect(0, 0, 66, 26, kSteel);
    // Name plate over the awning, where the scene writes "Lobby" (centred 15 pt below the top).
    b.round(160, 4, 64, 22, 4, rgb(0xd8b04a));
    b.round(162, 6, 60, 18, 3, rgb(0x5a1a2a));
    b.star(150, 15, 5, 2, 5, kGold);
    b.rect(0, 0, 320, 2, rgb(0xc85a6a));
    return b;
}

Canvas roof() {
    Canvas c(320, 96);
    Canvas f(320, 96);
    // parapet
    f.rect(0, 80, 320, 16, rgb(0xb9a27a));
    f.rect(0, 78, 320, 4, rgb(0xd8c39a));
    for (int x = 0; x < 320; x += 20) f.rect(x, 82, 1, 14, rgb(0x9a8560));
    // billboard carrying the next floor's price, tilted to match the tag
    f.rect(86, 50, 3, 30, kSteel);
    f.rect(160, 44, 3, 36, kSteel);
    // The board has to follow its posts: they reach up to y = 50 and 44, above its lower edge, and
    // the red shape hides their tops.
    f.poly({{66, 24}, {186, 14}, {190, 50}, {70, 60}}, kRed);
    f.poly({{71, 28}, {182, 19}, {185, 46}, {74, 55}}, kCream);
    f.circle(84, 42, 8, kGoldDark);
    f.circle(83, 41, 6, kGold);
    // water tank
    f.rect(236, 30, 4, 48, kWoodDark);
    f.rect(276, 30, 4, 48, kWoodDark);
    // The legs start at y = 30, inside the tank body that ends at 44, so the body is painted after
    // them.
    f.round(230, 10, 56, 34, 6, rgb(0x9a6a4a));
    for (int y = 16; y < 44; y += 7) f.rect(230, y, 56, 1, rgb(0x7a4a2a));
    f.poly({{228, 12}, {288, 12}, {258, 0}}, rgb(0x6a4a3a));
    // antenna
    f.line(30, 78, 30, 20, 2, kSteel);
    f.line(22, 30, 38, 30, 2, kSteel);
    f.line(24, 40, 36, 40, 2, kSteel);
    f.circle(30, 18, 3, kRed);
    room::settle(c, f);
    return c;
}

Canvas towerBottom() {
    Canvas c(320, 40);
    c.rect(0, 0, 320, 40, rgb(0x8a6a4a));
    c.rect(0, 0, 320, 8, rgb(0xb0b4bc));
    c.rect(0, 8, 320, 3, rgb(0x7a7e88));
    for (int x = 0; x < 320; x += 24) c.rect(x, 0, 1, 8, rgb(0x9aa0a8));
    c.rect(0, 11, 320, 6, rgb(0x5dbb4c));
    // The step of 3 is odd, so x % 2 alternates and the blades start at y = 10 and 9 in turn,
    // which gives the grass a ragged edge.
    for (int x = 0; x < 320; x += 3) c.rect(x, 10 - (x % 2), 1, 2, rgb(0x3f9a3c));
    // The seed is fixed, so the specks do not move from one run to the next.
    Rng r(11);
    for (int i = 0; i < 60; ++i) c.rect(r.range(0, 318), r.range(20, 38), 2, 1, rgb(0x6a4a30));
    return c;
}

}  // namespace

// Fills the floor sheets genre by genre, then the wall sheet. The wall sheet is still open on
// return and is written by the next beginSheet or finish.
void drawFloorSheets(Sink& sink) {
    static const int rows[6] = {26, 8, 8, 7, 7, 9};
    static const char* sheetOf[6] = {"allshop_1", "allshop_2", "allshop_2",
                                     "allshop_2", "allshop_3", "allshop_3"};
    std::string open;
    for (int g = 1; g <= 6; ++g) {
        // A sheet is begun only when the name changes, so genres 2 to 4 share one and 5 and 6
        // another. Genres that share a sheet must stay next to each other in sheetOf, or the same
        // name would be begun twice.
        if (open != sheetOf[g - 1]) {
            open = sheetOf[g - 1];
            sink.beginSheet(open);
        }
        sink.family("furnished floors, genre " + std::to_string(g));
        // t counts from 0 for the drawing but from 1 in the frame name: genre 1 runs from
        // 1_1_up.png to 1_26_up.png.
        for (int t = 0; t < rows[g - 1]; ++t)
            sink.put(std::to_string(g) + "_" + std::to_string(t + 1) + "_up.png", drawFloorPicture(g, t));
    }

    sink.beginSheet("allwall");
    sink.family("walls (header, shaft side, outer side, slab) per genre");
    for (int g = 1; g <= 6; ++g) {
        Col c = genreColour(g);
        std::string p = "wall_" + std::to_string(g) + "_";
        sink.put(p + "1.png", headerBand(c));
        sink.put(p + "2.png", sideColumn(c));
        sink.put(p + "3.png", outerWall(c));
        sink.put(p + "4.png", slab(c));
    }
    sink.family("tower shell");
    sink.put("floorleft.png", pillar());
    sink.put("elevtag.png", numberPlate());
    sink.put("lightleft.png", callLight());
    sink.put("floorinprocess.png", construction());
    sink.put("blackcover.png", blackCover());
    sink.put("lobby.png", lobby());
    sink.put("lobbytop.png", lobbyTop());
    sink.put("roof.png", roof());
    sink.put("towerbottom.png", towerBottom());
}

}  // namespace artgen
