#include "tools/artgen/FloorArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ProductArt.h"
#include "tools/artgen/RoomKit.h"

namespace artgen {

namespace {

using namespace pal;
using namespace room;

// The three layers of one floor picture: the room shell, the outlined furniture and the product
// pictures (which carry their own outline).
struct Room {
    Canvas base{kW, kH};
    Canvas furn{kW, kH};
    Canvas items{kW, kH};
    Canvas p[3];
    Col theme;

    Canvas compose() {
        settle(base, furn);
        base.blit(items, 0, 0);
        // keep the edges crisp where the header and the side walls meet the room
        base.rect(0, 0, kW, 1, shade(theme, 0.6f));
        return base;
    }
};

Col pastel(Col c, float f = 1.55f) {
    return shade(c, f);
}

// The usual shop front: wall shelves with the three products and a counter with a till on the right.
void shopFront(Room& r, Col wood, bool counterOn = true, int shelfX = 96) {
    const Canvas row[3] = {r.p[0], r.p[1], r.p[2]};
    shelfWithItems(r.items, shelfX, 54, 80, row, 3, 0.36f, wood);
    const Canvas row2[3] = {r.p[2], r.p[0], r.p[1]};
    shelfWithItems(r.items, shelfX, 84, 80, row2, 3, 0.36f, wood);
    shelf(r.furn, shelfX, 54, 80, wood);
    shelf(r.furn, shelfX, 84, 80, wood);
    if (counterOn) {
        counter(r.furn, 186, 60, 30, shade(r.theme, 0.85f), wood);
        register_(r.furn, 222, kStand - 30);
        standOn(r.items, r.p[0], 198, kStand - 29, 0.3f);
    }
}

void baseShop(Room& r, Wallpaper wp, Floor fl, Col floorCol) {
    wall(r.base, pastel(r.theme), wp);
    wainscot(r.base, shade(r.theme, 1.15f), 100);
    floor(r.base, floorCol, fl);
}

void drawApparelFloor(Room& r, int t) {
    baseShop(r, t % 2 ? Wallpaper::Stripes : Wallpaper::Dots, Floor::Wood, rgb(0xd9a877));
    Col wood = kWood;
    switch (t) {
        case 0:  // hats on stands
        case 2:  // baby shop (second "Hat" row)
            if (t == 0) {
                for (int i = 0; i < 3; ++i) {
                    int x = 16 + i * 26;
                    r.furn.rect(x + 1, kStand - 40 + i % 2 * 8, 2, 40 - i % 2 * 8, kSteel);
                    r.furn.ellipse(x + 2, kStand - 1, 7, 2, kSteel);
                    standOn(r.items, r.p[i], x + 2, kStand - 38 + i % 2 * 8, 0.5f);
                }
                mirror(r.furn, 12, 34, 20, 36, kGold);
            } else {
                // crib, pram and toys
                r.furn.rect(8, kStand - 40, 3, 40, kWood);
                r.furn.rect(52, kStand - 40, 3, 40, kWood);
                r.furn.rect(8, kStand - 20, 47, 4, kWood);
                for (int x = 13; x < 52; x += 6) r.furn.rect(x, kStand - 38, 2, 18, kWood);
                r.furn.rect(8, kStand - 40, 47, 3, kWood);
                standOn(r.items, r.p[2], 74, kStand, 0.55f);
                standOn(r.items, r.p[0], 30, kStand - 40, 0.35f);
                star(r.base, 40, 40, 6, kYellow);
                r.base.circle(60, 34, 5, kCream);
            }
            break;
        case 1: {  // handbags on a wall grid
            for (int i = 0; i < 3; ++i) {
                r.furn.rect(10, 40 + i * 26, 74, 2, kSteel);
                for (int j = 0; j < 3; ++j)
                    standOn(r.items, r.p[(i + j) % 2], 22 + j * 24, 40 + i * 26, 0.32f);
            }
            break;
        }
        case 3:  // shoes on stepped shelves
            for (int i = 0; i < 4; ++i) {
                r.furn.rect(10, 44 + i * 18, 76, 3, kWood);
                for (int j = 0; j < 3; ++j)
                    standOn(r.items, r.p[(i + j) % 3], 22 + j * 26, 45 + i * 18, 0.28f);
            }
            r.furn.round(30, kStand - 12, 30, 10, 3, kRed);
            break;
        case 4: {  // optician: eye chart and glasses display
            r.furn.rect(14, 34, 36, 48, kWhite);
            for (int i = 0; i < 5; ++i)
                r.furn.rect(32 - (10 - i * 2), 40 + i * 8, (10 - i * 2) * 2, 4 - (i > 2), kBlack);
            glassCase(r.furn, 54, 36, 26);
            standOn(r.items, r.p[0], 64, kStand - 26, 0.3f);
            standOn(r.items, r.p[2], 82, kStand - 26, 0.3f);
            break;
        }
        case 5:
        case 6: {  // women's and men's wear: rack and mannequins
            const Col w[4] = {kPink, rgb(0xffd15c), kPurple, rgb(0x5ec8f0)};
            const Col m[4] = {rgb(0x37415a), rgb(0xeaf4ff), rgb(0x4fb37a), rgb(0x8a5a34)};
            clothesRack(r.furn, 8, 56, t == 5 ? w : m, 4);
            mannequin(r.furn, 66, r.p[t == 5 ? 2 : 2]);
            break;
        }
        default: {  // jewellery: glass cases with sparkles
            glassCase(r.furn, 10, 36, 30);
            glassCase(r.furn, 52, 36, 30);
            standOn(r.items, r.p[1], 22, kStand - 30, 0.3f);
            standOn(r.items, r.p[2], 40, kStand - 30, 0.3f);
            standOn(r.items, r.p[0], 68, kStand - 30, 0.3f);
            for (int i = 0; i < 5; ++i) r.items.star(18 + i * 16, 40 + (i % 2) * 12, 3, 1, 4, kWhite, 0);
            r.base.round(20, 30, 60, 18, 4, shade(kGold, 1.3f));
            wood = kGoldDark;
            break;
        }
    }
    shopFront(r, wood);
}

void drawFunFloor(Room& r, int t) {
    switch (t) {
        case 0: {  // bar: bottle wall, long counter, stools
            wall(r.base, rgb(0x4a3a5a), Wallpaper::Bricks);
            floor(r.base, rgb(0x6b4a34), Floor::Wood);
            for (int s = 0; s < 2; ++s) {
                shelf(r.furn, 20, 46 + s * 22, 200, kWood);
                for (int i = 0; i < 12; ++i) {
                    Col b = rgb(i % 3 == 0 ? 0x6a1b3a : i % 3 == 1 ? 0x3f9a3c : 0xc98f2a);
                    r.furn.rect(26 + i * 16, 34 + s * 22, 6, 12, b);
                    r.furn.rect(28 + i * 16, 30 + s * 22, 2, 4, b);
                }
            }
            counter(r.furn, 14, 176, 30, rgb(0x8a5a34), rgb(0x5a3a22));
            for (int i = 0; i < 5; ++i) stool(r.furn, 24 + i * 34, kRed);
            standOn(r.items, r.p[0], 40, kStand - 29, 0.35f);
            standOn(r.items, r.p[2], 110, kStand - 29, 0.35f);
            standOn(r.items, r.p[1], 160, kStand - 29, 0.35f);
            pendant(r.furn, 60, 10, kYellow);
            pendant(r.furn, 140, 10, kYellow);
            r.base.round(200, 34, 46, 24, 4, rgb(0xff6fa5));
            r.base.round(204, 38, 38, 16, 3, rgb(0x4a3a5a));
            r.base.star(223, 46, 6, 2.5f, 5, kYellow);
            return;
        }
        case 1: {  // aquarium: tanks along the wall
            baseShop(r, Wallpaper::Tiles, Floor::Tiles, rgb(0xb8d8e8));
            for (int i = 0; i < 2; ++i) {
                int x = 10 + i * 84;
                r.furn.rect(x, 40, 76, 52, kSteel);
                r.furn.vgrad(x + 3, 43, 70, 46, rgb(0x6fd0f0), rgb(0x2f78c4));
                for (int k = 0; k < 5; ++k)
                    r.furn.circle(x + 10 + k * 14, 50 + (k % 2) * 10, 1.5f, rgba(0xffffff, 180));
                r.furn.rect(x, 92, 76, 28, kWoodDark);
                standOn(r.items, r.p[1], x + 24, 80, 0.3f);
                standOn(r.items, r.p[1], x + 54, 68, 0.26f);
                standOn(r.items, r.p[0], x + 40, 89, 0.3f);
            }
            counter(r.furn, 186, 60, 30, shade(r.theme, 0.8f), kWood);
            register_(r.furn, 222, kStand - 30);
            standOn(r.items, r.p[2], 200, kStand - 29, 0.3f);
            return;
        }
        case 2: {  // bowling: lanes with pins
            baseShop(r, Wallpaper::Stripes, Floor::Wood, rgb(0xe0b070));
            r.base.poly({{20, kStand}, {180, kStand}, {140, 70}, {60, 70}}, rgb(0xf0c890));
            r.base.poly({{96, kStand}, {104, kStand}, {101, 70}, {99, 70}}, rgb(0xd0a060));
            r.base.rect(56, 50, 88, 20, rgb(0x2e2a3a));
            for (int i = 0; i < 4; ++i) standOn(r.items, r.p[0], 76 + i * 14, 72, 0.28f);
            standOn(r.items, r.p[1], 60, kStand, 0.4f);
            standOn(r.items, r.p[1], 150, kStand - 40, 0.3f);
            r.furn.rect(186, 70, 50, 6, kWood);
            standOn(r.items, r.p[2], 210, 70, 0.4f);
            counter(r.furn, 186, 60, 26, shade(r.theme, 0.8f), kWood);
            return;
        }
        case 3: {  // billiards: two tables under lamps
            baseShop(r, Wallpaper::Panels, Floor::Carpet, rgb(0x6b3a3a));
            for (int i = 0; i < 2; ++i) {
                standOn(r.items, r.p[2], 50 + i * 90, kStand + 4, 1.0f);
                pendant(r.furn, 50 + i * 90, 24, rgb(0x3f9a3c));
            }
            r.furn.rect(206, 40, 30, 4, kWood);
            for (int i = 0; i < 4; ++i) r.furn.line(210 + i * 7, 44, 210 + i * 7, kStand - 2, 2, kWood);
            standOn(r.items, r.p[0], 221, 38, 0.3f);
            return;
        }
        case 4: {  // pool
            wall(r.base, rgb(0xdff4fb), Wallpaper::Tiles);
            floor(r.base, rgb(0xc8e6f0), Floor::Tiles);
            r.base.rect(10, 96, 170, 30, rgb(0x39a8e0));
            r.base.rect(10, 96, 170, 3, rgb(0x8fe0ff));
            for (int i = 0; i < 6; ++i) r.base.arc(24 + i * 28, 108, 8, 1.5f, 200, 340, rgba(0xffffff, 200));
            r.furn.line(186, kStand - 36, 186, kStand - 4, 2, kSilver);
            r.furn.line(196, kStand - 36, 196, kStand - 4, 2, kSilver);
            for (int i = 0; i < 3; ++i) r.furn.rect(186, kStand - 30 + i * 9, 10, 2, kSilver);
            standOn(r.items, r.p[2], 60, 80, 0.5f);
            standOn(r.items, r.p[0], 216, 70, 0.45f);
            standOn(r.items, r.p[1], 140, 70, 0.4f);
            window(r.base, 90, 36, 36, 24);
            return;
        }
        case 5: {  // magic shop: starry purple, cauldron, spell books
            wall(r.base, rgb(0x4a2f7a), Wallpaper::Plain);
            floor(r.base, rgb(0x3a2a5a), Floor::Stone);
            for (int i = 0; i < 14; ++i)
                r.base.star(12 + i * 18, 34 + (i * 37) % 60, 2 + i % 2, 1, 4, kYellow, 0);
            r.furn.pie(50, kStand - 14, 22, 0, 180, kBlack);
            r.furn.ellipse(50, kStand - 14, 22, 5, rgb(0x7ad65a));
            for (int i = 0; i < 3; ++i)
                r.furn.circle(42 + i * 8, kStand - 26 - i * 5, 3, rgba(0x9bf07a, 200));
            r.furn.rect(34, kStand - 4, 4, 4, kBlack);
            r.furn.rect(62, kStand - 4, 4, 4, kBlack);
            standOn(r.items, r.p[2], 50, 70, 0.5f);
            shopFront(r, rgb(0x6a4a9a));
            return;
        }
        case 6: {  // yoga: mats, plants, calm green
            baseShop(r, Wallpaper::Plain, Floor::Wood, rgb(0xe8d0a8));
            for (int i = 0; i < 3; ++i) {
                r.furn.rect(14 + i * 40, kStand - 4, 34, 4, i % 2 ? rgb(0x8fd36b) : rgb(0x5d6fd1));
                standOn(r.items, r.p[2], 31 + i * 40, kStand - 2, 0.42f);
            }
            plant(r.furn, 136, 24);
            r.base.circle(80, 52, 16, rgb(0xfff1b0));
            shopFront(r, kWood, true, 150);
            return;
        }
        default: {  // cinema: screen and rows of seats
            wall(r.base, rgb(0x3a2a4a), Wallpaper::Panels);
            floor(r.base, rgb(0x8a2a3a), Floor::Carpet);
            r.base.rect(20, 30, 150, 56, kWhite);
            r.base.vgrad(23, 33, 144, 50, rgb(0x7cc8f2), rgb(0xfff1b0));
            r.base.ellipse(70, 80, 40, 10, kGreen);
            r.base.circle(130, 50, 8, kYellow);
            r.furn.rect(12, 30, 8, 60, kRed);
            r.furn.rect(170, 30, 8, 60, kRed);
            for (int i = 0; i < 6; ++i) {
                r.furn.round(16 + i * 26, kStand - 22, 22, 16, 4, kRed);
                r.furn.rect(18 + i * 26, kStand - 8, 18, 8, shade(kRed, 0.7f));
            }
            counter(r.furn, 190, 56, 28, rgb(0xffd84a), kRed);
            standOn(r.items, r.p[0], 204, kStand - 27, 0.4f);
            standOn(r.items, r.p[2], 230, kStand - 27, 0.36f);
            return;
        }
    }
}

void drawServiceFloor(Room& r, int t) {
    switch (t) {
        case 0: {  // coffee shop: espresso bar and round tables
            baseShop(r, Wallpaper::Stripes, Floor::Checker, rgb(0xe8d8c0));
            for (int i = 0; i < 2; ++i) {
                int x = 14 + i * 58;
                r.furn.rect(x + 14, kStand - 24, 3, 24, kBlack);
                r.furn.ellipse(x + 15, kStand - 25, 16, 3, kWood);
                r.furn.ellipse(x + 15, kStand - 1, 8, 2, kBlack);
                chair(r.furn, x - 6, kWoodDark);
                standOn(r.items, r.p[i ? 2 : 0], x + 15, kStand - 26, 0.3f);
            }
            r.furn.round(196, 62, 30, 34, 3, kSilver);
            r.furn.rect(204, 70, 14, 10, kBlack);
            counter(r.furn, 186, 60, 30, rgb(0x8a5a34), kWoodDark);
            standOn(r.items, r.p[1], 236, kStand - 29, 0.3f);
            for (int i = 0; i < 3; ++i) pendant(r.furn, 40 + i * 50, 8, kOrange);
            signBoard(r.base, 120, 40, 56, 34, rgb(0x2e2a3a));
            standOn(r.items, r.p[0], 148, 72, 0.4f);
            return;
        }
        case 1: {  // barber: chair, mirror, striped pole
            baseShop(r, Wallpaper::Tiles, Floor::Checker, rgb(0xd8dde6));
            for (int i = 0; i < 2; ++i) {
                int x = 16 + i * 64;
                mirror(r.furn, x + 4, 36, 30, 40, kSilver);
                r.furn.round(x + 4, kStand - 30, 28, 14, 4, kRed);
                r.furn.rect(x + 2, kStand - 42, 6, 26, kRed);
                r.furn.rect(x + 16, kStand - 16, 4, 14, kSteel);
                r.furn.ellipse(x + 18, kStand - 2, 10, 2, kSteel);
            }
            r.furn.round(150, 36, 10, 50, 4, kWhite);
            for (int i = 0; i < 5; ++i)
                r.furn.line(150, 40 + i * 10, 160, 46 + i * 10, 3, i % 2 ? kBlue : kRed);
            standOn(r.items, r.p[0], 176, 70, 0.4f);
            counter(r.furn, 190, 56, 28, shade(r.theme, 0.85f), kWood);
            standOn(r.items, r.p[1], 206, kStand - 27, 0.3f);
            standOn(r.items, r.p[2], 230, kStand - 27, 0.3f);
            return;
        }
        case 2: {  // gym
            baseShop(r, Wallpaper::Bricks, Floor::Metal, rgb(0x7a8494));
            standOn(r.items, r.p[1], 44, kStand + 2, 1.0f);
            standOn(r.items, r.p[1], 110, kStand + 2, 1.0f);
            r.furn.rect(160, 70, 40, 3, kSteel);
            r.furn.rect(162, 73, 3, kStand - 73, kSteel);
            r.furn.rect(195, 73, 3, kStand - 73, kSteel);
            for (int i = 0; i < 3; ++i) standOn(r.items, r.p[0], 170 + i * 12, 70, 0.25f);
            standOn(r.items, r.p[2], 226, kStand, 0.6f);
            window(r.base, 150, 34, 40, 24);
            return;
        }
        case 3: {  // laundry: a row of washing machines
            baseShop(r, Wallpaper::Tiles, Floor::Tiles, rgb(0xc8e0ec));
            for (int i = 0; i < 5; ++i) washer(r.furn, 8 + i * 36);
            shelf(r.furn, 8, 64, 176, kWood);
            standOn(r.items, r.p[0], 30, 66, 0.36f);
            standOn(r.items, r.p[1], 80, 66, 0.36f);
            standOn(r.items, r.p[0], 130, 66, 0.36f);
            r.furn.rect(196, 40, 44, 2, kSteel);
            standOn(r.items, r.p[2], 218, 96, 0.6f);
            return;
        }
        case 4: {  // bank: teller windows and a vault
            baseShop(r, Wallpaper::Panels, Floor::Stone, rgb(0xd8d0c0));
            column(r.furn, 8, 96);
            column(r.furn, 170, 96);
            counter(r.furn, 30, 136, 40, rgb(0x8a6a4a), kWoodDark);
            for (int i = 0; i < 3; ++i) {
                r.furn.rect(38 + i * 44, 44, 34, 42, rgba(0xcfeefc, 150));
                r.furn.frame(38 + i * 44, 44, 34, 42, kGoldDark, 2);
            }
            standOn(r.items, r.p[0], 98, kStand - 39, 0.36f);
            standOn(r.items, r.p[2], 142, kStand - 39, 0.36f);
            standOn(r.items, r.p[1], 220, kStand + 2, 0.95f);
            return;
        }
        case 5: {  // travel agency: world map, plane, suitcase
            baseShop(r, Wallpaper::Plain, Floor::Carpet, rgb(0x5a7ab0));
            r.base.round(14, 32, 110, 58, 4, rgb(0x9fd8f5));
            r.base.ellipse(40, 52, 16, 10, kGreen);
            r.base.ellipse(78, 62, 20, 14, kGreen);
            r.base.ellipse(104, 46, 12, 8, kGreen);
            r.base.line(40, 52, 104, 46, 1, kRed);
            standOn(r.items, r.p[0], 150, 70, 0.6f);
            r.furn.round(20, kStand - 30, 28, 28, 4, kOrange);
            r.furn.rect(30, kStand - 36, 8, 6, kBlack);
            desk(r.furn, 120, true);
            standOn(r.items, r.p[1], 80, kStand, 0.4f);
            counter(r.furn, 190, 56, 28, shade(r.theme, 0.85f), kWood);
            standOn(r.items, r.p[2], 218, kStand - 27, 0.36f);
            return;
        }
        default: {  // hospital: bed, monitor, red cross
            baseShop(r, Wallpaper::Tiles, Floor::Tiles, rgb(0xe0ecf0));
            r.base.rect(132, 36, 30, 30, kWhite);
            r.base.rect(143, 40, 8, 22, kRed);
            r.base.rect(136, 47, 22, 8, kRed);
            r.furn.rect(10, kStand - 24, 80, 6, kSilver);
            r.furn.rect(12, kStand - 30, 76, 6, kWhite);
            r.furn.rect(40, kStand - 32, 48, 8, rgb(0x9fd8f5));
            r.furn.rect(10, kStand - 40, 4, 40, kSteel);
            r.furn.rect(86, kStand - 30, 4, 30, kSteel);
            standOn(r.items, r.p[2], 118, kStand, 0.6f);
            r.furn.rect(100, 40, 2, kStand - 40, kSteel);
            standOn(r.items, r.p[1], 101, 70, 0.4f);
            standOn(r.items, r.p[0], 200, 80, 0.6f);
            counter(r.furn, 180, 66, 28, kWhite, kSilver);
            return;
        }
    }
}

void drawRestaurantFloor(Room& r, int t) {
    switch (t) {
        case 0: {  // ice cream parlour
            baseShop(r, Wallpaper::Stripes, Floor::Checker, rgb(0xf0d8e0));
            counter(r.furn, 10, 120, 32, kWhite, kPink);
            r.furn.rect(14, kStand - 40, 112, 10, rgba(0xcfeefc, 160));
            const Col tubs[4] = {kPink, kCream, rgb(0x8a5a34), rgb(0x9bd36b)};
            for (int i = 0; i < 4; ++i) r.furn.ellipse(28 + i * 28, kStand - 33, 10, 4, tubs[i]);
            standOn(r.items, r.p[1], 160, 90, 0.9f);
            standOn(r.items, r.p[2], 220, kStand - 2, 0.5f);
            table(r.furn, 196, 44, kPink);
            standOn(r.items, r.p[0], 60, 70, 0.4f);
            standOn(r.items, r.p[2], 100, 70, 0.4f);
            return;
        }
        case 1: {  // sushi bar: counter with plates, noren and lanterns
            wall(r.base, rgb(0xf3e2c4), Wallpaper::Plain);
            wainscot(r.base, kWood, 96);
            floor(r.base, rgb(0xc8b070), Floor::Tatami);
            r.base.rect(14, 26, 130, 16, rgb(0x2f4f8f));
            for (int i = 0; i < 5; ++i) r.base.rect(16 + i * 26, 26, 1, 16, rgb(0xf3e2c4));
            r.base.circle(79, 34, 5, kWhite);
            counter(r.furn, 10, 170, 30, kWood, rgb(0x5a3a22));
            for (int i = 0; i < 4; ++i) {
                r.items.ellipse(30 + i * 42, kStand - 31, 12, 3, kWhite);
                standOn(r.items, r.p[i % 2 ? 1 : 0], 30 + i * 42, kStand - 28, 0.34f);
            }
            for (int i = 0; i < 4; ++i) stool(r.furn, 22 + i * 42, kRed);
            lantern(r.furn, 190, 36, kRed);
            lantern(r.furn, 236, 36, kRed);
            standOn(r.items, r.p[2], 214, kStand, 0.5f);
            shelf(r.furn, 160, 62, 80, kWood);
            standOn(r.items, r.p[2], 174, 64, 0.3f);
            standOn(r.items, r.p[1], 200, 64, 0.3f);
            return;
        }
        case 2: {  // pizza: brick oven
            baseShop(r, Wallpaper::Tiles, Floor::Checker, rgb(0xe8d0b0));
            r.furn.round(14, 44, 80, 80, 36, rgb(0xc0603a));
            r.furn.rect(14, 84, 80, 42, rgb(0xc0603a));
            for (int y = 50; y < kStand; y += 8)
                for (int x = 16 + (y / 8 % 2) * 6; x < 92; x += 12) r.furn.rect(x, y, 10, 1, rgb(0x9a4a2a));
            r.furn.round(34, 74, 40, 28, 12, rgb(0x2e2a3a));
            r.furn.ellipse(54, 96, 14, 5, kOrange);
            standOn(r.items, r.p[0], 140, kStand - 28, 0.5f);
            table(r.furn, 110, 60, kWood, true, kRed);
            shopFront(r, kWood, true, 0 + 106);
            return;
        }
        case 3: {  // hot dog stand
            baseShop(r, Wallpaper::Stripes, Floor::Tiles, rgb(0xd8c8a8));
            r.furn.round(14, 80, 110, 40, 4, kRed);
            r.furn.rect(18, 84, 102, 8, kWhite);
            r.furn.circle(34, kStand - 4, 6, kBlack);
            r.furn.circle(104, kStand - 4, 6, kBlack);
            r.furn.line(20, 80, 20, 40, 2, kSteel);
            r.furn.line(118, 80, 118, 40, 2, kSteel);
            r.furn.poly({{10, 40}, {128, 40}, {120, 28}, {18, 28}}, kYellow);
            for (int i = 0; i < 5; ++i) r.furn.rect(20 + i * 22, 28, 11, 12, kRed);
            standOn(r.items, r.p[2], 50, 84, 0.45f);
            standOn(r.items, r.p[0], 92, 84, 0.4f);
            shopFront(r, kWood, true, 134);
            return;
        }
        case 4: {  // Italian: checkered tables and a pasta board
            baseShop(r, Wallpaper::Bricks, Floor::Wood, rgb(0xc89a6a));
            for (int i = 0; i < 2; ++i) {
                table(r.furn, 14 + i * 60, 40, kWood, true, kRed);
                chair(r.furn, 2 + i * 60, kWoodDark);
                standOn(r.items, r.p[1], 34 + i * 60, kStand - 24, 0.34f);
            }
            r.base.rect(20, 36, 8, 20, kGreen);
            r.base.rect(28, 36, 8, 20, kWhite);
            r.base.rect(36, 36, 8, 20, kRed);
            standOn(r.items, r.p[2], 90, 60, 0.5f);
            shopFront(r, kWood, true, 130);
            return;
        }
        case 5: {  // bakery: bread shelves and oven
            baseShop(r, Wallpaper::Planks, Floor::Wood, rgb(0xd0a070));
            bookshelf(r.furn, 10, 80, 76, kWood);
            const Canvas loaves[3] = {r.p[1], r.p[1], r.p[1]};
            for (int i = 0; i < 4; ++i) shelfWithItems(r.items, 12, 54 + i * 18, 76, loaves, 3, 0.24f, kWood);
            standOn(r.items, r.p[0], 110, kStand - 24, 0.36f);
            table(r.furn, 96, 40, kWood);
            shopFront(r, kWood, true, 150);
            return;
        }
        default: {  // fast food: menu boards and fryer counter
            baseShop(r, Wallpaper::Stripes, Floor::Checker, rgb(0xf0e0b0));
            for (int i = 0; i < 3; ++i) {
                signBoard(r.base, 14 + i * 54, 30, 48, 34, rgb(0x2e2a3a));
                standOn(r.items, r.p[i], 38 + i * 54, 62, 0.4f);
            }
            counter(r.furn, 10, 160, 32, kRed, kYellow);
            for (int i = 0; i < 3; ++i) standOn(r.items, r.p[(i + 2) % 3], 40 + i * 50, kStand - 31, 0.32f);
            table(r.furn, 196, 44, kRed);
            stool(r.furn, 180, kYellow);
            standOn(r.items, r.p[0], 218, kStand - 22, 0.3f);
            return;
        }
    }
}

void drawRetailFloor(Room& r, int t) {
    switch (t) {
        case 0: {  // fruit crates
            baseShop(r, Wallpaper::Planks, Floor::Wood, rgb(0xc89a6a));
            for (int i = 0; i < 3; ++i) {
                int x = 8 + i * 58;
                r.furn.poly({{float(x), float(kStand - 34)},
                             {float(x + 52), float(kStand - 34)},
                             {float(x + 48), float(kStand)},
                             {float(x + 4), float(kStand)}},
                            kWood);
                for (int k = 0; k < 3; ++k) r.furn.rect(x + 6, kStand - 28 + k * 9, 40, 1, kWoodDark);
                for (int k = 0; k < 3; ++k) standOn(r.items, r.p[i], x + 12 + k * 14, kStand - 30, 0.3f);
            }
            r.base.poly({{0, 22}, {254, 22}, {254, 34}, {0, 34}}, rgb(0x5dbb4c));
            for (int x = 0; x < kW; x += 20) r.base.rect(x, 22, 10, 12, kWhite);
            counter(r.furn, 186, 60, 30, shade(r.theme, 0.8f), kWood);
            register_(r.furn, 222, kStand - 30);
            return;
        }
        case 1: {  // florist
            baseShop(r, Wallpaper::Dots, Floor::Stone, rgb(0xb8c8a8));
            for (int i = 0; i < 4; ++i) {
                int x = 10 + i * 36;
                r.furn.poly({{float(x), float(kStand - 26)},
                             {float(x + 26), float(kStand - 26)},
                             {float(x + 22), float(kStand)},
                             {float(x + 4), float(kStand)}},
                            i % 2 ? kSteel : rgb(0x9bd36b));
                standOn(r.items, r.p[0], x + 13, kStand - 18, 0.5f);
            }
            plant(r.furn, 156, 30);
            shelf(r.furn, 20, 50, 120, kWood);
            for (int i = 0; i < 4; ++i) standOn(r.items, r.p[1], 34 + i * 30, 52, 0.3f);
            counter(r.furn, 186, 60, 30, shade(r.theme, 0.85f), kWood);
            standOn(r.items, r.p[2], 210, kStand - 29, 0.36f);
            return;
        }
        case 2: {  // sports
            baseShop(r, Wallpaper::Stripes, Floor::Wood, rgb(0xd8b080));
            r.furn.rect(10, 36, 80, 56, rgb(0xb0b8c8));
            for (int y = 40; y < 92; y += 8)
                for (int x = 14; x < 90; x += 8) r.furn.rect(x, y, 1, 1, kSteel);
            standOn(r.items, r.p[1], 30, 80, 0.5f);
            standOn(r.items, r.p[0], 70, 80, 0.5f);
            r.furn.round(14, kStand - 26, 72, 26, 4, kWood);
            for (int i = 0; i < 3; ++i) standOn(r.items, r.p[2], 28 + i * 22, kStand - 22, 0.3f);
            shopFront(r, kWood);
            return;
        }
        case 3: {  // electronics: TV wall, fridges
            baseShop(r, Wallpaper::Panels, Floor::Tiles, rgb(0xc0c8d8));
            for (int i = 0; i < 3; ++i) tv(r.furn, 14 + i * 44, 36, 38);
            tv(r.furn, 36, 66, 42);
            fridge(r.furn, 150, rgb(0xe6f2fa));
            standOn(r.items, r.p[0], 120, kStand - 24, 0.4f);
            table(r.furn, 100, 40, kSteel);
            counter(r.furn, 190, 56, 28, shade(r.theme, 0.85f), kSteel);
            standOn(r.items, r.p[2], 218, kStand - 27, 0.4f);
            return;
        }
        case 4: {  // furniture showroom
            baseShop(r, Wallpaper::Stripes, Floor::Wood, rgb(0xc89a6a));
            sofa(r.furn, 10, 64, rgb(0x9d5cc9));
            floorLamp(r.furn, 78, kYellow);
            standOn(r.items, r.p[2], 130, kStand + 2, 0.8f);
            standOn(r.items, r.p[1], 178, kStand + 2, 0.7f);
            standOn(r.items, r.p[0], 130, kStand - 44, 0.36f);
            painting(r.base, 20, 40, 40, 28, kGoldDark, 0);
            rug(r.furn, 42, 60, rgb(0xe2453c));
            counter(r.furn, 200, 46, 26, shade(r.theme, 0.85f), kWood);
            return;
        }
        case 5: {  // house depot: pegboard with tools, paint cans
            baseShop(r, Wallpaper::Bricks, Floor::Metal, rgb(0x9aa0a8));
            r.furn.rect(10, 34, 90, 54, rgb(0xd9a877));
            for (int y = 38; y < 88; y += 6)
                for (int x = 14; x < 100; x += 6) r.furn.rect(x, y, 1, 1, kWoodDark);
            standOn(r.items, r.p[2], 34, 70, 0.5f);
            standOn(r.items, r.p[0], 76, 70, 0.5f);
            for (int s = 0; s < 2; ++s) {
                r.furn.rect(110, 60 + s * 30, 70, 3, kSteel);
                for (int i = 0; i < 3; ++i) standOn(r.items, r.p[1], 122 + i * 22, 61 + s * 30, 0.3f);
            }
            counter(r.furn, 190, 56, 28, kOrange, kSteel);
            register_(r.furn, 222, kStand - 28);
            return;
        }
        case 6: {  // bookshop: tall bookshelves
            baseShop(r, Wallpaper::Panels, Floor::Wood, rgb(0xb88a5a));
            bookshelf(r.furn, 8, 58, 94, kWoodDark);
            bookshelf(r.furn, 70, 58, 94, kWoodDark);
            table(r.furn, 136, 44, kWood);
            standOn(r.items, r.p[0], 148, kStand - 22, 0.34f);
            standOn(r.items, r.p[2], 170, kStand - 22, 0.34f);
            counter(r.furn, 192, 54, 28, shade(r.theme, 0.85f), kWood);
            standOn(r.items, r.p[1], 218, kStand - 27, 0.36f);
            return;
        }
        case 7: {  // toy store
            baseShop(r, Wallpaper::Dots, Floor::Checker, rgb(0xf0c8d8));
            standOn(r.items, r.p[1], 40, kStand + 2, 0.9f);
            standOn(r.items, r.p[0], 100, kStand, 0.6f);
            shopFront(r, kWood, true, 120);
            for (int i = 0; i < 4; ++i) r.base.circle(20 + i * 22, 40, 6, rgb(i % 2 ? 0xffd84a : 0x5ec8f0));
            return;
        }
        default: {  // music shop: piano, guitars on the wall
            baseShop(r, Wallpaper::Panels, Floor::Wood, rgb(0xa0704a));
            piano(r.furn, 10);
            for (int i = 0; i < 3; ++i) standOn(r.items, r.p[i < 2 ? 0 : 1], 90 + i * 28, 86, 0.7f);
            speaker(r.furn, 170, 44);
            counter(r.furn, 196, 50, 28, shade(r.theme, 0.85f), kWood);
            standOn(r.items, r.p[1], 220, kStand - 27, 0.4f);
            return;
        }
    }
}

struct AptStyle {
    Wallpaper wp;
    Floor fl;
    uint32_t floorCol;
};

void drawApartmentFloor(Room& r, int t) {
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
        {Wallpaper::Dots, Floor::Wood, 0xa08050},        // green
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
    Col wallCol = pastel(r.theme, t == 7 || t == 14 || t == 19 ? 1.1f : 1.5f);
    if (t == 1 || t == 9) wallCol = shade(r.theme, 1.25f);
    wall(r.base, wallCol, st.wp);
    floor(r.base, rgb(st.floorCol), st.fl);
    Canvas& f = r.furn;
    switch (t) {
        case 0:  // candy: lollipops, pink bed, sweets
            bed(f, 10, kPink);
            for (int i = 0; i < 3; ++i) {
                f.rect(110 + i * 24, kStand - 40, 2, 40, kWhite);
                f.circle(111 + i * 24, kStand - 46, 9, rgb(i % 2 ? 0x5ec8f0 : 0xffd84a));
                f.arc(111 + i * 24, kStand - 46, 5, 2, 0, 300, kWhite);
            }
            window(r.base, 150, 36, 40, 30);
            armchair(f, 196, kPink);
            break;
        case 1:  // stone: fireplace and armchair
            fireplace(f, 20, rgb(0x7a7a7a));
            armchair(f, 84, rgb(0x8a5a34));
            bookshelf(f, 130, 40, 76, kWoodDark);
            bed(f, 178, rgb(0x5a7ab0));
            break;
        case 2:  // christmas: tree, presents, fireplace
            xmasTree(f, 12);
            present(f, 58, 12, kRed, kGold);
            present(f, 72, 9, kBlue, kWhite);
            fireplace(f, 100, rgb(0xc0603a));
            for (int i = 0; i < 3; ++i) f.round(104 + i * 16, 64, 8, 12, 3, kRed);
            bed(f, 172, rgb(0x3f9a3c));
            window(r.base, 180, 34, 40, 30, true);
            break;
        case 3:  // japan: shoji, low table, lantern, bonsai
            shoji(r.base, 8, 70);
            shoji(r.base, 176, 70);
            f.rect(92, kStand - 12, 60, 4, kWoodDark);
            f.rect(96, kStand - 8, 4, 8, kWoodDark);
            f.rect(144, kStand - 8, 4, 8, kWoodDark);
            f.round(100, kStand - 6, 18, 6, 2, kRed);
            f.round(128, kStand - 6, 18, 6, 2, kRed);
            lantern(f, 122, 40, rgb(0xfff1c9));
            f.rect(150, kStand - 30, 12, 6, kWoodDark);
            f.ellipse(156, kStand - 38, 12, 6, kLeaf);
            f.line(156, kStand - 30, 156, kStand - 36, 2, kWoodDark);
            break;
        case 4:  // greece: white columns, sea arch
            column(f, 10, 96);
            archWindow(r.base, 60, 36, 44, 60);
            archWindow(r.base, 140, 36, 44, 60);
            column(f, 228, 96);
            sofa(f, 96, 60, kBlue);
            plant(f, 40, 26);
            break;
        case 5:  // college: bunk bed, desk, pennant
            bunkBed(f, 8, kRed);
            desk(f, 100, true);
            chair(f, 150, kWoodDark);
            f.poly({{180, 40}, {230, 48}, {180, 56}}, kRed);
            bookshelf(f, 196, 44, 58, kWood);
            break;
        case 6:  // capsule: stacked sleeping pods
            for (int i = 0; i < 4; ++i) pod(f, 10 + (i % 2) * 60, 40 + (i / 2) * 42, shade(r.theme, 1.1f));
            for (int i = 0; i < 2; ++i) pod(f, 140 + i * 60, 82, shade(r.theme, 1.1f));
            f.rect(130, 40, 2, 80, kSteel);
            break;
        case 7:  // bachelor: big couch, TV, pizza box
            tv(f, 120, 60, 60);
            f.rect(118, 96, 66, 24, kBlack);
            sofa(f, 10, 80, rgb(0x8a5a34));
            f.rect(96, kStand - 4, 18, 4, rgb(0xe0a050));
            speaker(f, 196, 48);
            window(r.base, 200, 34, 40, 30, true);
            break;
        case 8:  // red: red sofa, lamp and art
            sofa(f, 20, 70, kRed);
            floorLamp(f, 96, kCream);
            painting(r.base, 30, 34, 46, 30, kGoldDark, 2);
            bed(f, 150, kRed);
            plant(f, 228, 24);
            break;
        case 9:  // metal: rivets, steel bed, robot lamp
            for (int y = 30; y < 110; y += 16)
                for (int x = 6; x < kW; x += 16) r.base.circle(x, y, 1.5f, kSteel);
            bed(f, 14, rgb(0x4c8fe0));
            desk(f, 96, true);
            floorLamp(f, 160, kSteel);
            fridge(f, 200, kSilver);
            break;
        case 10:  // green: plants everywhere
            for (int i = 0; i < 5; ++i) plant(f, 8 + i * 52, 20 + (i % 2) * 14);
            sofa(f, 100, 60, kGreen);
            window(r.base, 30, 34, 50, 34);
            window(r.base, 170, 34, 50, 34);
            break;
        case 11:  // velmor: velvet luxury, chandelier
            chandelier(f, 127);
            sofa(f, 70, 110, rgb(0x7a3f9a));
            painting(r.base, 20, 36, 36, 44, kGold, 3);
            painting(r.base, 200, 36, 36, 44, kGold, 1);
            rug(f, 127, 150, kRed);
            break;
        case 12:  // brief: minimalist
            bed(f, 160, kWhite);
            chair(f, 40, kBlack);
            table(f, 60, 40, kWhite);
            floorLamp(f, 120, kWhite);
            painting(r.base, 60, 40, 30, 30, kBlack, 2);
            break;
        case 13:  // vintage: gramophone, armchair, clock
            gramophone(f, 14);
            armchair(f, 70, rgb(0x8a5a34));
            f.rect(130, kStand - 80, 22, 80, kWoodDark);
            f.circle(141, kStand - 64, 8, kCream);
            f.line(141, kStand - 64, 141, kStand - 70, 1, kBlack);
            f.line(141, kStand - 64, 146, kStand - 64, 1, kBlack);
            bed(f, 170, rgb(0xb08a5a));
            break;
        case 14:  // fashion: wardrobe, mirror, clothes rack
            wardrobe(f, 10, kBlack);
            mirror(f, 60, 36, 24, 60, kGold);
            {
                const Col cols[4] = {kPink, kWhite, kRed, kPurple};
                clothesRack(f, 96, 60, cols, 4);
            }
            bed(f, 170, kPink);
            break;
        case 15:  // rose: roses, heart bed
            bed(f, 80, kRed);
            heartDeco(f, 100, 52, 14, kRed);
            for (int i = 0; i < 2; ++i) {
                int x = 20 + i * 176;
                f.poly({{float(x), float(kStand - 20)},
                        {float(x + 20), float(kStand - 20)},
                        {float(x + 16), float(kStand)},
                        {float(x + 4), float(kStand)}},
                       kWhite);
                for (int k = 0; k < 4; ++k) f.circle(x + 4 + k * 4, kStand - 26 - (k % 2) * 6, 4, kRed);
            }
            window(r.base, 168, 36, 36, 28);
            break;
        case 16:  // lodge: logs, antlers, fireplace
            fireplace(f, 14, rgb(0x8a8a8a));
            antlers(f, 40, 40);
            armchair(f, 76, rgb(0x3f7a3c));
            rug(f, 100, 60, rgb(0xc0603a));
            bed(f, 160, rgb(0xd23c3c));
            for (int i = 0; i < 4; ++i) f.round(118 + i * 8, kStand - 8, 7, 8, 3, kWood);
            break;
        case 17:  // sky: clouds, balloon, skylight
            bed(f, 14, kWhite);
            window(r.base, 100, 30, 60, 40);
            f.circle(200, 50, 12, kRed);
            f.line(200, 62, 200, 90, 1, kBlack);
            armchair(f, 180, kSky);
            break;
        case 18:  // girl: vanity, teddy, pink bed
            bed(f, 10, kPink);
            mirror(f, 100, 40, 24, 34, kWhite);
            table(f, 92, 40, kWhite);
            {
                Canvas bear = drawProduct(6, 7, 1);
                standOn(r.items, bear, 170, kStand, 0.5f);
            }
            wardrobe(f, 200, kWhite);
            break;
        case 19:  // music: piano, speakers, notes
            piano(f, 14);
            speaker(f, 80, 56);
            speaker(f, 230, 56);
            for (int i = 0; i < 4; ++i) {
                r.base.circle(120 + i * 24, 60 + (i % 2) * 10, 4, kWhite);
                r.base.rect(123 + i * 24, 44 + (i % 2) * 10, 2, 16, kWhite);
            }
            sofa(f, 120, 80, rgb(0x4a3f8f));
            break;
        case 20:  // retro: orange circles, lava lamp, round chair
            for (int i = 0; i < 6; ++i) r.base.ring(20 + i * 42, 50, 12, 12, 4, rgb(0xf0b030));
            f.round(30, kStand - 40, 10, 30, 5, kRed);
            f.circle(35, kStand - 32, 3, kYellow);
            f.rect(28, kStand - 10, 14, 10, kSteel);
            sofa(f, 60, 70, rgb(0xf08a2a));
            tv(f, 160, 74, 40);
            f.rect(156, 98, 48, 22, kWood);
            break;
        case 21:  // easy: bean bags and hammock
            hammock(f, 20, 90, rgb(0x9bd36b));
            beanbag(f, 130, kOrange);
            beanbag(f, 170, kBlue);
            plant(f, 226, 26);
            break;
        case 22:  // soho: loft desk, bike, big window
            window(r.base, 20, 30, 80, 50);
            desk(f, 110, true);
            chair(f, 160, kBlack);
            sofa(f, 186, 60, rgb(0x566070));
            f.ring(50, kStand - 12, 10, 10, 2, kBlack);
            f.ring(80, kStand - 12, 10, 10, 2, kBlack);
            f.line(50, kStand - 12, 66, kStand - 28, 2, kRed);
            f.line(66, kStand - 28, 80, kStand - 12, 2, kRed);
            break;
        case 23:  // rural: hay, rooster picture, rocking chair
            hayBale(f, 14);
            hayBale(f, 30);
            painting(r.base, 80, 36, 40, 30, kWoodDark, 0);
            chair(f, 140, kWood);
            bed(f, 170, rgb(0xd23c3c));
            break;
        case 24:  // vacation: palm, surfboard, sun
            palm(f, 14);
            surfboard(f, 70, kOrange);
            window(r.base, 110, 34, 60, 36);
            r.base.circle(150, 46, 7, kYellow);
            beanbag(f, 120, kSky);
            bed(f, 176, rgb(0x2ec4c4));
            break;
        default:  // shell: shells, aqua bed, porthole
            shell(f, 40, 70, 16, rgb(0xf2b6a0));
            shell(f, 200, 60, 12, rgb(0xffd0c0));
            bed(f, 80, rgb(0x2ec4c4));
            r.base.circle(180, 80, 14, kSilver);
            r.base.circle(180, 80, 10, rgb(0x5fb8ef));
            plant(f, 226, 22);
            break;
    }
}

}  // namespace

Canvas drawFloorPicture(int genre, int type) {
    Room r;
    r.theme = genre == 1 ? apartmentColour(type) : genreColour(genre, type);
    for (int i = 0; i < 3; ++i) r.p[i] = drawProduct(genre, type, i + 1);
    switch (genre) {
        case 1:
            drawApartmentFloor(r, type);
            break;
        case 2:
            drawApparelFloor(r, type);
            break;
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
    return r.compose();
}

}  // namespace artgen
