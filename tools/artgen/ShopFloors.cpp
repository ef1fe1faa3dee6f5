#include <cmath>

#include "tools/artgen/FloorRoom.h"
#include "tools/artgen/ShopKit.h"

namespace artgen {

namespace {

using namespace pal;
using namespace room;

constexpr int b = kStand;

// Walls take a tone of the genre's colour so every floor of a genre reads as one family.
void shell(Room& r, float tone, Wallpaper wp, Floor fl, uint32_t floorCol) {
    wall(r.base, shade(r.theme, tone), wp);
    floor(r.base, rgb(floorCol), fl);
}

// Product i (0..2) with its bottom centre on (cx, bottom); s is relative to the full product picture.
void put(Room& r, int i, float cx, float bottom, float s) {
    standOn(r.items, r.p[i], cx, bottom, s);
}

// Product i hanging with its top centre at (cx, top).
void hang(Room& r, int i, float cx, float top, float s) {
    standOn(r.items, r.p[i], cx, top + r.p[i].height() * s, s);
}

// The fun floors share the green of their genre.
void drawFunFloor(Room& r, int t) {
    Canvas& w = r.base;
    Canvas& f = r.furn;
    switch (t) {
        case 0: {  // bar: bottles on a lit back bar, a long counter with stools, neon and darts on the left
            shell(r, 0.42f, Wallpaper::Bricks, Floor::Wood, 0x6b4a34);
            w.rect(92, 28, 158, 66, shade(r.theme, 0.3f));
            w.rect(96, 32, 150, 58, withAlpha(shade(r.theme, 0.75f), 200));
            for (int s = 0; s < 2; ++s) {
                shelf(f, 96, 58 + s * 28, 150, kWood);
                bottles(f, 102, 58 + s * 28, 14, 10);
            }
            neonSign(w, 18, 34, 44, 40, rgb(0xff6fa5));
            dartboard(w, 60, 88);
            highTable(f, 36, kWoodDark);
            put(r, 0, 36, b - 38, 0.3f);
            counter(f, 90, 156, 32, rgb(0x8a5a34), rgb(0x5a3a22));
            f.rect(92, b - 7, 152, 2, kGold);
            for (int i = 0; i < 4; ++i) stool(f, 104 + i * 38, kRed);
            put(r, 0, 112, b - 32, 0.3f);
            put(r, 1, 168, b - 32, 0.34f);
            put(r, 2, 222, b - 32, 0.3f);
            for (int i = 0; i < 3; ++i) pendant(f, 120 + i * 50, 2, kYellow);
            return;
        }
        case 1: {  // aquaria: a big tank in the middle, bowls and food on the right, till on the left
            shell(r, 1.6f, Wallpaper::Tiles, Floor::Tiles, 0xb8d8e8);
            wainscot(r.base, shade(r.theme, 1.15f), 100);
            till(r, 8, 50, kWood, r.p[2]);
            fishTank(f, 70, 34, 112, 56);
            put(r, 0, 86, 88, 0.34f);
            put(r, 0, 164, 88, 0.28f);
            f.rect(124, 76, 14, 12, rgb(0x9aa0a8));  // castle
            for (int i = 0; i < 3; ++i) f.rect(124 + i * 5, 73, 3, 3, rgb(0x9aa0a8));
            f.rect(129, 81, 4, 7, rgb(0x2e2a3a));
            put(r, 1, 104, 62, 0.26f);
            put(r, 1, 146, 56, 0.22f);
            put(r, 1, 122, 72, 0.18f);
            for (int s = 0; s < 2; ++s) shelf(f, 194, 60 + s * 28, 54, kWood);
            fishBowl(f, 206, 60, kOrange);
            fishBowl(f, 234, 60, kRed);
            put(r, 2, 206, 88, 0.26f);
            put(r, 0, 234, 88, 0.26f);
            return;
        }
        case 2: {  // bowling: two lanes with pins and a scoreboard; ball rack and VIP plaque on the left
            shell(r, 1.45f, Wallpaper::Stripes, Floor::Wood, 0xe0b070);
            wainscot(r.base, shade(r.theme, 1.1f), 100);
            for (int i = 0; i < 2; ++i) {
                int x = 80 + i * 88;
                bowlingLane(w, x, 82, 72);
                float tx = x + 82 * 0.225f;
                for (int k = 0; k < 3; ++k) put(r, 0, tx + 7 + k * 12, 72, 0.22f);
                w.round(x + 14, 28, 54, 16, 2, rgb(0x2e2a3a));
                for (int k = 0; k < 5; ++k) w.rect(x + 18 + k * 10, 32, 7, 8, k % 2 ? kYellow : kWhite);
            }
            put(r, 1, 148, 116, 0.3f);
            signBoard(w, 14, 36, 50, 34, shade(r.theme, 0.6f));
            put(r, 2, 39, 64, 0.42f);
            ballRack(f, 10, 56);
            return;
        }
        case 3: {  // billiards: one big table under a long lamp, cue rack, score beads, a leather chair
            shell(r, 0.55f, Wallpaper::Panels, Floor::Carpet, 0x6b3a3a);
            cueRack(f, 14, 44);
            put(r, 1, 60, b, 0.6f);
            f.line(100, kBand, 100, 52, 1, kBlack);
            f.line(170, kBand, 170, 52, 1, kBlack);
            f.round(90, 52, 90, 8, 3, shade(r.theme, 0.8f));
            for (int i = 0; i < 3; ++i) f.circle(110 + i * 25, 61, 2.5f, kYellow);
            w.poly({{96, 60}, {174, 60}, {186, 86}, {84, 86}}, withAlpha(kYellow, 28));
            billiardTable(f, 135, 104);
            put(r, 0, 116, b - 37, 0.26f);
            f.circle(156, b - 39, 2.5f, kWhite);
            f.line(190, 40, 246, 40, 1, kBlack);  // score beads
            for (int i = 0; i < 8; ++i) f.circle(194 + i * 6 + (i > 4) * 12, 40, 2.5f, i % 2 ? kCream : kRed);
            productShelf(r, 192, 76, 54, kWoodDark, 2);
            armchair(f, 210, rgb(0x6a3a2a));
            return;
        }
        case 4: {  // natatorium: a pool beyond the deck with a diving board, lifeguard chair and buoy
            shell(r, 1.75f, Wallpaper::Tiles, Floor::Tiles, 0xd8eef4);
            for (int i = 0; i < 3; ++i) window(w, 60 + i * 48, 34, 38, 26);
            poolBasin(w, 34, 176, 94);
            divingBoard(f, 8, 48);
            poolLadder(f, 196, 94);
            lifeguardChair(f, 216);
            put(r, 2, 232, 78, 0.34f);
            f.rect(18, 40, 30, 2, kSteel);  // hooks with swimsuits and goggles
            put(r, 0, 24, 62, 0.26f);
            put(r, 1, 42, 54, 0.24f);
            return;
        }
        case 5: {  // magic shop: starry dark room, cauldron, spell books, crystal ball and wizard hat
            shell(r, 0.4f, Wallpaper::Plain, Floor::Stone, 0x2e3a30);
            for (int i = 0; i < 16; ++i)
                w.star(10 + i * 15.5f, 32 + (i * 37) % 56, 2 + i % 2, 1, 4, kYellow, 0);
            w.circle(128, 44, 10, kCream);
            w.circle(133, 41, 9, shade(r.theme, 0.4f));
            f.rect(8, 30, 60, b - 30, kWoodDark);  // bookcase of spell books
            f.rect(11, 33, 54, b - 36, shade(kWoodDark, 0.7f));
            for (int s = 0; s < 4; ++s) {
                int y = 52 + s * 24;
                f.rect(11, y, 54, 3, kWood);
                for (int k = 0; k < 3; ++k) put(r, 1, 20 + k * 18, y, 0.26f);
            }
            cauldron(f, 106);
            f.line(150, kBand, 150, 48, 1, kBlack);  // hanging stars
            star(f, 150, 52, 5, kYellow);
            till(r, 150, 50, kWood, r.p[0]);
            crystalBall(f, 176, b - 30);
            f.rect(224, b - 46, 3, 46, kWoodDark);  // hat stand
            f.ellipse(225, b - 1, 9, 2, kWoodDark);
            put(r, 2, 225, b - 44, 0.5f);
            shelf(f, 150, 62, 70, kWood);
            for (int k = 0; k < 3; ++k) put(r, 0, 160 + k * 22, 63, 0.24f);
            return;
        }
        case 6: {  // yoga: sunrise window, mats with a class, music corner, rolled blankets in cubbies
            shell(r, 1.7f, Wallpaper::Plain, Floor::Wood, 0xe8d0a8);
            w.circle(127, 58, 30, kWhite);
            w.circle(127, 58, 27, rgb(0xfff1b0));
            w.circle(127, 66, 11, kOrange);
            w.rect(100, 66, 54, 20, rgb(0xfff1b0));
            w.ellipse(112, 78, 20, 8, shade(r.theme, 1.2f));
            w.ellipse(144, 80, 22, 7, shade(r.theme, 1.0f));
            w.rect(97, 86, 60, 4, kWhite);
            speaker(f, 10, 40);
            table(f, 30, 30, kWood);
            put(r, 0, 45, b - 23, 0.3f);
            for (int i = 0; i < 3; ++i) musicNote(w, 34 + i * 12, 60 - (i % 2) * 8, shade(r.theme, 0.7f));
            for (int i = 0; i < 3; ++i) {
                int x = 70 + i * 40;
                f.rect(x, b - 3, 34, 3, i % 2 ? rgb(0x8fd36b) : rgb(0x5d6fd1));
                put(r, 2, x + 17, b - 2, 0.44f);
            }
            f.rect(196, b - 60, 50, 60, kWood);  // cubbies with blankets
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 2; ++x) {
                    f.rect(199 + x * 23, b - 57 + y * 19, 21, 16, shade(kWood, 0.7f));
                    put(r, 1, 209.5f + x * 23, b - 42 + y * 19, 0.3f);
                }
            plant(f, 178, 26);
            return;
        }
        default: {  // cinema: projector beam onto a curtained screen, stepped seats, snack stand on the left
            shell(r, 0.32f, Wallpaper::Panels, Floor::Carpet, 0x8a2a3a);
            w.rect(96, 30, 150, 60, kWhite);
            w.vgrad(99, 33, 144, 54, rgb(0x7cc8f2), rgb(0xfff1b0));
            w.ellipse(150, 86, 44, 12, kGreen);
            w.circle(210, 48, 8, kYellow);
            curtains(f, 96, 30, 150, 60, kRed);
            w.poly({{84, 28}, {243, 34}, {243, 86}}, rgba(0xfff6c0, 36));
            f.round(72, 24, 12, 8, 2, kBlack);
            cinemaSeats(f, 98, 6, b - 12, shade(kRed, 0.8f));
            f.rect(94, b - 12, 152, 12, shade(r.theme, 0.25f));
            cinemaSeats(f, 106, 6, b, kRed);
            counter(f, 8, 70, 32, kYellow, kRed);
            popcornMachine(f, 44, b - 32);
            put(r, 0, 20, b - 31, 0.3f);
            put(r, 1, 34, b - 31, 0.22f);
            signBoard(w, 10, 34, 30, 30, kRed);
            put(r, 2, 25, 60, 0.36f);
            return;
        }
    }
}

// The service floors share the blue of their genre.
void drawServiceFloor(Room& r, int t) {
    Canvas& w = r.base;
    Canvas& f = r.furn;
    switch (t) {
        case 0: {  // coffee shop: espresso bar with a cake case on the left, chalk menu, cafe tables
            shell(r, 1.6f, Wallpaper::Stripes, Floor::Checker, 0xe8d8c0);
            wainscot(r.base, rgb(0x8a5a34), 100);
            chalkboard(w, 14, 32, 70, 34);
            put(r, 0, 72, 62, 0.22f);
            counter(f, 8, 104, 32, rgb(0x8a5a34), kWoodDark);
            espressoMachine(f, 14, b - 32);
            f.rect(62, b - 52, 46, 20, rgba(0xcfeefc, 150));  // cake case
            f.frame(62, b - 52, 46, 20, kSilver);
            put(r, 2, 74, b - 33, 0.24f);
            put(r, 2, 96, b - 33, 0.24f);
            shelf(f, 132, 58, 110, kWoodDark);  // cups on the wall behind the tables
            for (int k = 0; k < 4; ++k) put(r, k % 2, 146 + k * 28, 59, 0.26f);
            for (int i = 0; i < 3; ++i) pendant(f, 150 + i * 40, 10, kOrange);
            cafeTable(f, 160);
            cafeTable(f, 222);
            put(r, 0, 156, b - 24, 0.2f);
            put(r, 1, 224, b - 24, 0.22f);
            return;
        }
        case 1: {  // barber: pole by the door, two chairs at mirrors, a hood dryer for perms
            shell(r, 1.65f, Wallpaper::Tiles, Floor::Checker, 0xd8dde6);
            barberPole(f, 10, 38);
            for (int i = 0; i < 2; ++i) {
                int x = 34 + i * 62;
                mirror(f, x + 8, 32, 32, 42, kSilver);
                shelf(f, x + 2, 80, 44, kWhite);
                put(r, i, x + 24, 81, 0.26f);
                barberChair(f, x + 10);
            }
            hoodDryer(f, 172);
            trolley(f, 220);
            put(r, 2, 233, b - 34, 0.3f);
            put(r, 1, 233, b - 21, 0.2f);
            w.round(176, 32, 56, 28, 4, shade(r.theme, 0.8f));  // scissors sign
            w.round(179, 35, 50, 22, 3, kWhite);
            put(r, 0, 204, 56, 0.36f);
            return;
        }
        case 2: {  // gym: mirror wall, two treadmills, a dumbbell rack, bench press and balls
            shell(r, 1.3f, Wallpaper::Bricks, Floor::Metal, 0x5a6474);
            w.rect(0, 40, 126, 52, rgb(0xe6f2fa));
            for (int i = 0; i < 4; ++i) w.line(10 + i * 34, 84, 26 + i * 34, 46, 2, kWhite);
            w.rect(0, 92, 126, 3, kSilver);
            treadmill(f, 6);
            treadmill(f, 66);
            f.rect(134, b - 44, 3, 44, kSteel);  // dumbbell rack
            f.rect(178, b - 44, 3, 44, kSteel);
            for (int s = 0; s < 2; ++s) {
                f.rect(132, b - 42 + s * 22, 52, 3, kSteel);
                for (int k = 0; k < 2; ++k) put(r, 0, 147 + k * 20, b - 41 + s * 22, 0.26f);
            }
            window(w, 150, 34, 44, 24);
            weightBench(f, 186);
            put(r, 2, 240, b, 0.42f);
            return;
        }
        case 3: {  // laundry: dry-cleaning counter with a rail, washer and dryer stacks, folding table
            shell(r, 1.55f, Wallpaper::Tiles, Floor::Tiles, 0xd0e4ee);
            for (int i = 0; i < 7; ++i)
                w.ring(110 + i * 22, 34 + (i % 3) * 6, 3 + i % 2, 3 + i % 2, 1, kWhite);
            f.rect(6, 32, 62, 2, kSteel);  // rail of cleaned clothes
            for (int k = 0; k < 3; ++k) hang(r, 2, 16 + k * 20, 31, 0.34f);
            till(r, 6, 62, kWood, r.p[1]);
            for (int i = 0; i < 3; ++i) {
                washer(f, 76 + i * 34);
                dryer(f, 76 + i * 34, b - 39);
            }
            table(f, 186, 56, kWood);
            for (int k = 0; k < 3; ++k) f.rect(192, b - 25 - k * 4, 18, 4, k % 2 ? kWhite : kSky);
            f.round(216, b - 34, 22, 12, 3, rgb(0xe8c88a));
            productShelf(r, 184, 66, 62, kWood, 0);
            return;
        }
        case 4: {  // bank: a round vault door with gold inside reach, teller windows along a counter
            shell(r, 1.45f, Wallpaper::Panels, Floor::Stone, 0xe6e0d4);
            vaultDoor(f, 44, 72, 30);
            put(r, 2, 92, b, 0.4f);
            put(r, 2, 92, b - 14, 0.32f);
            put(r, 1, 44, b, 0.34f);
            counter(f, 112, 134, 40, shade(r.theme, 0.7f), kWoodDark);
            for (int i = 0; i < 3; ++i) tellerWindow(f, 118 + i * 42, 46, 38, 40, i + 1);
            f.rect(110, 44, 138, 2, kGoldDark);
            put(r, 0, 139, b - 39, 0.26f);
            put(r, 0, 223, b - 39, 0.26f);
            put(r, 2, 181, b - 39, 0.24f);
            column(f, 96, 96);
            return;
        }
        case 5: {  // travel agency: map with flight paths, destination posters, globe, agent's desk
            shell(r, 1.7f, Wallpaper::Plain, Floor::Carpet, 0x5a7ab0);
            w.round(58, 30, 116, 56, 4, kWhite);
            w.round(60, 32, 112, 52, 3, rgb(0x9fd8f5));
            w.ellipse(82, 50, 16, 10, kGreen);
            w.ellipse(112, 64, 18, 12, kGreen);
            w.ellipse(150, 46, 14, 9, kGreen);
            for (int i = 0; i < 12; ++i) {
                float tt = i / 12.0f;
                w.rect(82 + 68 * tt, 50 - std::sin(tt * 3.14159f) * 14 - 4 * tt, 2, 1, kRed);
            }
            w.circle(82, 50, 2, kRed);
            w.circle(150, 46, 2, kRed);
            put(r, 0, 152, 40, 0.34f);
            travelPoster(w, 10, 32, 36, 28, 0);
            travelPoster(w, 10, 66, 36, 28, 1);
            globe(f, 14);
            f.round(60, b - 28, 26, 26, 4, kOrange);  // suitcase
            f.rect(69, b - 32, 8, 4, kBlack);
            f.rect(60, b - 18, 26, 2, kWhite);
            f.rect(100, b - 46, 40, 3, kSteel);  // brochure rack
            f.rect(118, b - 43, 3, 43, kSteel);
            f.ellipse(119, b - 1, 10, 2, kSteel);
            put(r, 1, 108, b - 44, 0.26f);
            put(r, 2, 132, b - 44, 0.26f);
            desk(f, 176, true);
            chair(f, 232, rgb(0x2f4f8f));
            return;
        }
        default: {  // hospital: two beds with a curtain, drip and monitor, X-ray light box, reception
            shell(r, 1.8f, Wallpaper::Tiles, Floor::Tiles, 0xe0ecf0);
            w.rect(0, 100, kW, 2, shade(r.theme, 1.1f));
            redCross(w, 158, 46, 14);
            hospitalBed(f, 8, shade(r.theme, 1.3f));
            ivStand(f, 78);
            hang(r, 1, 79, b - 73, 0.36f);
            privacyCurtain(f, 92, 22, rgb(0x9fd8f5));
            hospitalBed(f, 120, shade(r.theme, 1.3f));
            f.rect(188, b - 52, 3, 52, kSteel);
            put(r, 2, 189, b - 52, 0.36f);
            lightBox(f, 206, 34, 38, 40);
            put(r, 0, 225, 72, 0.5f);
            counter(f, 200, 46, 28, kWhite, kSilver);
            f.rect(217, b - 20, 12, 12, kWhite);
            f.rect(221, b - 19, 4, 10, kRed);
            f.rect(218, b - 16, 10, 4, kRed);
            return;
        }
    }
}

// The restaurant floors share the orange of their genre.
void drawRestaurantFloor(Room& r, int t) {
    Canvas& w = r.base;
    Canvas& f = r.furn;
    switch (t) {
        case 0: {  // ice cream: awning over a dipping freezer, a parlour table, soft-serve machine
            shell(r, 1.6f, Wallpaper::Stripes, Floor::Checker, 0xf8e0c8);
            awning(w, 72, 120, 30, kPink, kWhite);
            w.round(104, 44, 56, 30, 4, kWhite);
            put(r, 1, 118, 70, 0.34f);
            put(r, 0, 146, 70, 0.34f);
            freezer(f, 74, 118);
            put(r, 1, 92, b - 46, 0.22f);
            put(r, 1, 174, b - 46, 0.22f);
            f.rect(18, b - 22, 36, 3, kPink);  // parlour table with heart-back chairs
            f.rect(35, b - 19, 3, 19, kSteel);
            f.ellipse(36, b - 1, 8, 2, kSteel);
            put(r, 2, 36, b - 22, 0.3f);
            for (int s = 0; s < 2; ++s) {
                int x = s ? 54 : 4;
                f.rect(x + 2, b - 14, 10, 2, kSteel);
                f.rect(x + (s ? 10 : 2), b - 30, 2, 30, kSteel);
                heartDeco(f, x + 7, b - 32, 5, kPink);
            }
            counter(f, 200, 46, 30, kWhite, kPink);
            softServe(f, 206, b - 30);
            put(r, 2, 236, b - 30, 0.22f);
            return;
        }
        case 1: {  // sushi: noren over the kitchen door, a counter with a conveyor, sake behind, stools
            shell(r, 1.7f, Wallpaper::Plain, Floor::Tatami, 0xc8b070);
            wainscot(r.base, kWood, 100);
            f.rect(10, 30, 52, b - 30, shade(kWoodDark, 0.6f));
            noren(f, 10, 52, rgb(0x2f4f8f));
            lantern(f, 80, 36, kRed);
            for (int k = 0; k < 8; ++k) {  // menu tags
                w.rect(104 + k * 17, 64, 12, 18, rgb(0xfdf6e3));
                w.rect(109 + k * 17, 67, 2, 11, kBlack);
                w.rect(104 + k * 17, 64, 12, 2, kWoodDark);
            }
            shelf(f, 100, 58, 140, kWood);
            for (int k = 0; k < 5; ++k) put(r, 2, 112 + k * 29, 59, 0.26f);
            counter(f, 70, 176, 30, kWood, rgb(0x5a3a22));
            conveyor(f, 72, 172, b - 34);
            for (int k = 0; k < 7; ++k) put(r, k == 3 ? 1 : 0, 82 + k * 22, b - 37, k == 3 ? 0.2f : 0.22f);
            for (int i = 0; i < 4; ++i) stool(f, 84 + i * 42, kRed);
            return;
        }
        case 2: {  // pizza: a brick oven with logs and a peel, checked tables, bread on the wall
            shell(r, 1.5f, Wallpaper::Tiles, Floor::Checker, 0xe8d0b0);
            wainscot(r.base, shade(r.theme, 1.1f), 100);
            for (int i = 0; i < 2; ++i) {
                table(f, 12 + i * 62, 44, kWood, true, kRed);
                chair(f, 58 + i * 62, kWoodDark);
                put(r, 0, 34 + i * 62, b - 24, 0.3f);
            }
            shelf(f, 14, 58, 100, kWood);
            for (int k = 0; k < 3; ++k) put(r, 1, 26 + k * 24, 59, 0.24f);
            f.rect(86, 50, 24, 8, rgb(0xc8a060));
            put(r, 2, 92, 56, 0.3f);
            put(r, 2, 104, 56, 0.3f);
            pizzaOven(f, 140);
            logPile(f, 218);
            f.line(236, b, 246, b - 62, 2, kWood);  // peel
            f.ellipse(247, b - 66, 6, 5, kWood);
            return;
        }
        case 3: {  // hot dogs: standing tables with sauces on the left, a cart with a parasol on the right
            shell(r, 1.4f, Wallpaper::Bricks, Floor::Tiles, 0xd8c8a8);
            signBoard(w, 14, 32, 72, 34, kRed);
            put(r, 2, 50, 62, 0.5f);
            for (int i = 0; i < 2; ++i) {
                highTable(f, 26 + i * 48, kRed);
                squeezeBottle(f, 18 + i * 48, b - 38, kRed);
                squeezeBottle(f, 28 + i * 48, b - 38, kYellow);
            }
            hotDogCart(f, 120);
            put(r, 0, 146, b - 46, 0.28f);
            put(r, 0, 172, b - 46, 0.28f);
            put(r, 1, 200, b - 46, 0.22f);
            return;
        }
        case 4: {  // Italian: wine rack, arched window with vines, candle-lit tables, cake under a dome
            shell(r, 1.45f, Wallpaper::Bricks, Floor::Wood, 0xb88a5a);
            wineRack(f, 8, 44, 80);
            archWindow(w, 104, 32, 40, 58);
            for (int x = 92; x < 158; x += 5) w.ellipse(x, 30 + (x % 3), 3, 2, x % 2 ? kLeaf : kGreen);
            for (int i = 0; i < 2; ++i) {
                int x = 62 + i * 64;
                table(f, x, 44, kWood, true, rgb(0xe2453c));
                f.round(x + 18, b - 36, 6, 12, 2, rgb(0x3f9a3c));
                candle(f, x + 19, b - 36, 4);
                put(r, 1, x + 32, b - 24, 0.24f);
                chair(f, x - 10, kWoodDark);
            }
            counter(f, 196, 50, 30, rgb(0x8a5a34), kWoodDark);
            cakeDome(f, 210, b - 30);
            put(r, 2, 210, b - 36, 0.26f);
            put(r, 0, 236, b - 30, 0.26f);
            return;
        }
        case 5: {  // bakery: a bread rack, a deck oven with its glove, juice dispenser on the counter
            shell(r, 1.35f, Wallpaper::Planks, Floor::Wood, 0xd0a070);
            breadRack(f, 8, 76, 96);
            put(r, 1, 46, b - 96, 0.3f);
            deckOven(f, 100, 40);
            f.rect(96, 96, 68, b - 96, kSteel);
            f.rect(170, 44, 2, 8, kSteel);
            hang(r, 2, 171, 50, 0.3f);
            till(r, 186, 60, kWood, r.p[1]);
            juiceDispenser(f, 190, b - 30);
            put(r, 0, 234, b - 30, 0.26f);
            return;
        }
        default: {  // fast food: lit menu panels over the counter, fryer and fountain, a booth
            shell(r, 1.55f, Wallpaper::Stripes, Floor::Checker, 0xf0e0b0);
            for (int i = 0; i < 3; ++i) {
                menuPanel(w, 70 + i * 44, 30, 40, 32);
                put(r, i, 90 + i * 44, 52, 0.3f);
            }
            fryer(f, 76, b - 32);
            booth(f, 8, kRed, true);
            table(f, 22, 26, kYellow);
            put(r, 2, 34, b - 22, 0.24f);
            counter(f, 66, 130, 32, kRed, kYellow);
            put(r, 2, 130, b - 31, 0.26f);
            put(r, 1, 152, b - 31, 0.22f);
            put(r, 0, 172, b - 31, 0.22f);
            sodaFountain(f, 208);
            return;
        }
    }
}

// The retail floors share the purple of their genre.
void drawRetailFloor(Room& r, int t) {
    Canvas& w = r.base;
    Canvas& f = r.furn;
    switch (t) {
        case 0: {  // fruit: awning, a stepped produce stand, hanging bananas, a scale on the counter
            shell(r, 1.65f, Wallpaper::Planks, Floor::Wood, 0xc89a6a);
            awning(w, 0, kW, 24, kGreen, kWhite);
            till(r, 8, 56, kWood, r.p[0]);
            scale(f, 24, b - 30);
            f.rect(70, 40, 2, 14, kBlack);
            hang(r, 1, 71, 52, 0.36f);
            produceStand(f, 86, 110);
            for (int tier = 0; tier < 3; ++tier)
                for (int k = 0; k < 4 - tier; ++k)
                    put(r, tier, 104 + tier * 9 + k * 24, b - 11 - tier * 18, tier == 1 ? 0.34f : 0.28f);
            for (int i = 0; i < 2; ++i) {  // baskets on the floor
                int x = 206 + i * 24;
                f.poly({{x - 10.0f, b - 14.0f},
                        {x + 10.0f, b - 14.0f},
                        {x + 8.0f, float(b)},
                        {x - 8.0f, float(b)}},
                       rgb(0xc8a060));
                for (int k = 0; k < 3; ++k) f.rect(x - 8, b - 11 + k * 4, 16, 1, rgb(0xa07a40));
                put(r, i == 0 ? 0 : 2, x, b - 12, 0.26f);
            }
            return;
        }
        case 1: {  // flower shop: buckets of flowers on a tiered stand, hanging baskets, pots and a can
            shell(r, 1.7f, Wallpaper::Dots, Floor::Stone, 0xb8c8a8);
            for (int i = 0; i < 3; ++i) hangingBasket(f, 40 + i * 74, 40);
            productShelf(r, 8, 70, 62, kWood, 1);
            table(f, 8, 60, kWood);
            f.rect(14, b - 30, 26, 8, kPink);
            put(r, 2, 50, b - 22, 0.3f);
            tieredStand(f, 82, 104);
            static const uint32_t petals[6] = {0xe2453c, 0xf58bb0, 0xffd84a, 0xffffff, 0x9d5cc9, 0xf39a3b};
            for (int tier = 2; tier >= 0; --tier)
                for (int k = 0; k < 5 - tier; ++k) {
                    int cx = 94 + tier * 10 + k * 20, y = b - 5 - tier * 18;
                    bucket(f, cx, y, tier % 2 ? kSteel : shade(r.theme, 1.2f));
                    flowerBunch(f, cx, y - 20, rgb(petals[(k + tier * 2) % 6]));
                }
            put(r, 0, 104, b - 41, 0.24f);
            put(r, 0, 164, b - 41, 0.24f);
            palm(f, 200);
            counter(f, 214, 34, 26, shade(r.theme, 0.85f), kWood);
            put(r, 1, 230, b - 26, 0.26f);
            return;
        }
        case 2: {  // sport: racquets on a slatwall, a bin of balls, ropes on hooks, jersey and trophies
            shell(r, 1.45f, Wallpaper::Stripes, Floor::Wood, 0xd8b080);
            f.rect(0, b - 1, kW, 1, kWhite);
            slatwall(f, 8, 32, 86, 60, rgb(0xe8e0d8));
            for (int k = 0; k < 3; ++k) put(r, 1, 24 + k * 27, 86, 0.4f);
            wireBin(f, 100, 48, 30);
            for (int k = 0; k < 3; ++k) put(r, 2, 112 + k * 12, b - 20 - (k % 2) * 5, 0.22f);
            f.rect(156, 36, 34, 2, kSteel);
            for (int k = 0; k < 2; ++k) hang(r, 0, 164 + k * 18, 36, 0.3f);
            jersey(f, 160, kRed);
            counter(f, 198, 48, 30, shade(r.theme, 0.85f), kWood);
            trophy(f, 212, b - 30);
            register_(f, 224, b - 30);
            shelf(f, 198, 56, 48, kWood);
            trophy(f, 208, 56);
            trophy(f, 236, 56);
            put(r, 2, 222, 57, 0.22f);
            return;
        }
        case 3: {  // electronics: a wall of TVs, toaster on a plinth, fridges, a home theatre corner
            shell(r, 1.5f, Wallpaper::Panels, Floor::Tiles, 0xc0c8d8);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x) tvScreen(f, 8 + x * 38, 32 + y * 28, 34, x + y * 3);
            plinth(f, 20, 30, 22);
            put(r, 0, 35, b - 22, 0.3f);
            plinth(f, 70, 30, 22);
            put(r, 0, 85, b - 22, 0.3f);
            fridge(f, 122, kSilver);
            fridge(f, 156, kWhite);
            towerSpeaker(f, 194, 56);
            towerSpeaker(f, 234, 56);
            f.rect(208, b - 22, 26, 22, kBlack);
            put(r, 2, 221, b - 22, 0.34f);
            tvScreen(f, 204, 44, 34, 2);
            return;
        }
        case 4: {  // furniture: a living-room setting and a study setting, each with price tags
            shell(r, 1.6f, Wallpaper::Stripes, Floor::Wood, 0xc89a6a);
            w.rect(0, 100, 128, 20, shade(r.theme, 1.25f));  // two settings, each on its own backdrop
            w.rect(136, 100, 118, 20, shade(r.theme, 1.1f));
            painting(w, 40, 38, 40, 28, kGoldDark, 0);
            rug(f, 56, 90, rgb(0xe2453c));
            sofa(f, 14, 74, shade(r.theme, 0.9f));
            sideTable(f, 92);
            put(r, 0, 103, b - 24, 0.36f);
            priceTag(f, 30, b - 40);
            priceTag(f, 110, b - 50);
            bookshelf(f, 140, 30, 56, kWood);
            desk(f, 178, false);
            put(r, 1, 240, b, 0.5f);
            priceTag(f, 194, b - 34);
            return;
        }
        case 5: {  // house depot: a pegboard of tools, a ladder, a tall pallet rack of paint and boxes
            shell(r, 1.3f, Wallpaper::Bricks, Floor::Metal, 0x9aa0a8);
            pegboard(f, 8, 32, 88, 60);
            put(r, 0, 26, 66, 0.4f);
            put(r, 2, 56, 64, 0.4f);
            hammerAndSaw(f, 74, 42);
            counter(f, 8, 60, 28, kOrange, kSteel);
            register_(f, 40, b - 28);
            put(r, 1, 20, b - 28, 0.22f);
            ladder(f, 80, 70);
            palletRack(f, 130, 116, 3);
            for (int l = 0; l < 3; ++l)
                for (int k = 0; k < 4; ++k) {
                    int x = 146 + k * 26, y = b - 4 - l * 30;
                    if ((l + k) % 3 == 1)
                        f.rect(x - 10, y - 18, 20, 18, rgb(0xd9a877));
                    else
                        put(r, l == 2 ? 2 : 1, x, y, 0.28f);
                }
            return;
        }
        case 6: {  // book store: tall cases with a rolling ladder, reading chair, a display table
            shell(r, 1.55f, Wallpaper::Panels, Floor::Wood, 0xb88a5a);
            tallBookcase(f, 6, 56);
            tallBookcase(f, 64, 56);
            railLadder(f, 88, 30);
            floorLamp(f, 132, kYellow);
            armchair(f, 148, rgb(0x8a2a3a));
            openBook(w, 210, 40, 30);
            table(f, 188, 56, kWoodDark);
            put(r, 0, 198, b - 22, 0.26f);
            put(r, 1, 216, b - 22, 0.26f);
            put(r, 2, 236, b - 22, 0.26f);
            productShelf(r, 186, 72, 60, kWoodDark, 1);
            return;
        }
        case 7: {  // toy store: balloons, big teddy and rocking horse, boxed dolls, a train and blocks
            shell(r, 1.7f, Wallpaper::Dots, Floor::Checker, 0xf0c8d8);
            {
                const Col flags[4] = {kYellow, rgb(0x5ec8f0), kPink, kGreen};
                bunting(w, 0, kW, 26, flags, 4);
            }
            balloon(f, 20, 44, kRed);
            balloon(f, 30, 40, kYellow);
            balloon(f, 26, 52, kBlue);
            put(r, 0, 40, b, 0.8f);
            put(r, 1, 92, b, 0.8f);
            for (int s = 0; s < 2; ++s) {
                shelf(f, 122, 62 + s * 30, 60, kWood);
                for (int k = 0; k < 3; ++k) {
                    toyBox(f, 126 + k * 19, 62 + s * 30, k % 2 ? kPink : rgb(0x5ec8f0));
                    put(r, 2, 135 + k * 19, 58 + s * 30, 0.18f);
                }
            }
            toyTrain(f, 126);
            blocks(f, 212);
            return;
        }
        default: {  // music: violins in a case, a wall of guitars, amp, keyboard and a grand piano
            shell(r, 0.6f, Wallpaper::Panels, Floor::Wood, 0x6a4a3a);
            instrumentCase(f, 8, 34, 44, 58);
            for (int k = 0; k < 2; ++k) put(r, 1, 20 + k * 20, 88, 0.34f);
            f.rect(6, 92, 48, b - 92, kWoodDark);
            for (int k = 0; k < 4; ++k) {
                f.rect(74 + k * 22, 34, 4, 3, kSteel);
                hang(r, 0, 76 + k * 22, 36, 0.42f);
            }
            amp(f, 62, 30);
            f.rect(104, b - 26, 2, 26, kSteel);  // keyboard stand
            f.line(96, b, 114, b - 24, 2, kSteel);
            f.line(114, b, 96, b - 24, 2, kSteel);
            put(r, 2, 105, b - 24, 0.46f);
            grandPiano(f, 176);
            for (int i = 0; i < 3; ++i) musicNote(w, 186 + i * 16, 44 - (i % 2) * 6, kGold);
            return;
        }
    }
}

}  // namespace

void drawShopFloor(Room& r, int genre, int type) {
    for (auto& p : r.p) p = trimmed(p);
    switch (genre) {
        case 3:
            drawFunFloor(r, type);
            break;
        case 4:
            drawServiceFloor(r, type);
            break;
        case 5:
            drawRestaurantFloor(r, type);
            break;
        default:
            drawRetailFloor(r, type);
            break;
    }
}

}  // namespace artgen
