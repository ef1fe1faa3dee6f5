#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// Building blocks of the furnished floor pictures (254 x 132 at half size, y down). The back wall
// runs down to kFloorTop, the floor strip below it; the top kBand rows sit under the floor's header.
namespace room {

constexpr int kW = 254;
constexpr int kH = 132;
constexpr int kBand = 22;
constexpr int kFloorTop = 120;
constexpr int kStand = kFloorTop + 6;  // where the feet of furniture stand

enum class Wallpaper { Plain, Stripes, Dots, Bricks, Stone, Planks, Tiles, Clouds, Hearts, Panels, Diamonds };
enum class Floor { Wood, Tiles, Checker, Carpet, Tatami, Stone, Metal };

void wall(Canvas& c, Col base, Wallpaper kind);
void floor(Canvas& c, Col base, Floor kind);
void wainscot(Canvas& c, Col base, int top = 96);

// Furniture; x is the left edge, bottom edges stand on the floor unless a y is given.
void window(Canvas& c, int x, int y, int w, int h, bool night = false);
void archWindow(Canvas& c, int x, int y, int w, int h);
void painting(Canvas& c, int x, int y, int w, int h, Col frame, int kind);
void shelf(Canvas& c, int x, int y, int w, Col wood);
void counter(Canvas& c, int x, int w, int h, Col front, Col top);
void register_(Canvas& c, int x, int y);
void pendant(Canvas& c, int x, int len, Col shade);
void plant(Canvas& c, int x, int h);
// Head ends that tell the beds of different rooms apart.
enum class Headboard { Post, Arch, Heart, Low, Metal, Cloud, Shell };
// A bed 64 wide with its head on the left.
void bed(Canvas& c, int x, Col blanket, Headboard head = Headboard::Post,
         Col frame = Col{0x8a, 0x5a, 0x34, 255});
void canopyBed(Canvas& c, int x, Col blanket, Col drape);
void bunkBed(Canvas& c, int x, Col blanket);
void sofa(Canvas& c, int x, int w, Col col);
void armchair(Canvas& c, int x, Col col);
void table(Canvas& c, int x, int w, Col col, bool cloth = false, Col clothCol = Col{});
void stool(Canvas& c, int x, Col seat);
void chair(Canvas& c, int x, Col col);
void floorLamp(Canvas& c, int x, Col shade);
void tv(Canvas& c, int x, int y, int w);
void bookshelf(Canvas& c, int x, int w, int h, Col wood);
void wardrobe(Canvas& c, int x, Col col);
void mirror(Canvas& c, int x, int y, int w, int h, Col frame);
void rug(Canvas& c, int cx, int w, Col col);
void fireplace(Canvas& c, int x, Col stone);
void xmasTree(Canvas& c, int x);
void present(Canvas& c, int x, int w, Col box, Col ribbon);
void shoji(Canvas& c, int x, int w);
void lantern(Canvas& c, int x, int y, Col col);
void column(Canvas& c, int x, int h);
void desk(Canvas& c, int x, bool computer);
void pod(Canvas& c, int x, int y, Col col);
void piano(Canvas& c, int x);
void gramophone(Canvas& c, int x);
void beanbag(Canvas& c, int x, Col col);
void hammock(Canvas& c, int x, int w, Col col);
void palm(Canvas& c, int x);
void surfboard(Canvas& c, int x, Col col);
void shell(Canvas& c, int cx, int cy, int r, Col col);
void chandelier(Canvas& c, int cx);
void antlers(Canvas& c, int cx, int y);
void hayBale(Canvas& c, int x);
void speaker(Canvas& c, int x, int h);
void clothesRack(Canvas& c, int x, int w, const Col* cols, int n);
void mannequin(Canvas& c, int x, const Canvas& outfit);
void glassCase(Canvas& c, int x, int w, int h);
void fridge(Canvas& c, int x, Col col);
void washer(Canvas& c, int x);
void heartDeco(Canvas& c, int cx, int cy, int r, Col col);
void signBoard(Canvas& c, int x, int y, int w, int h, Col col);
void star(Canvas& c, int cx, int cy, int r, Col col);
// A string from x0 to x1 sagging below y with small pennants in the given colours.
void bunting(Canvas& c, int x0, int x1, int y, const Col* cols, int n);
// A sagging wire of bulbs.
void stringLights(Canvas& c, int x0, int x1, int y, Col bulb);
// Drapes on both sides of a window area and a valance over it.
void curtains(Canvas& c, int x, int y, int w, int h, Col col);
void wallClock(Canvas& c, int cx, int cy, int r, Col rim);
void vase(Canvas& c, int x, int h, Col col);
// A hanging scroll with a painted mountain.
void scroll(Canvas& c, int x, int y, int w, int h);
void poster(Canvas& c, int x, int y, int w, int h, Col col, int kind);
void drumKit(Canvas& c, int x);
void guitar(Canvas& c, int cx, int y, Col body);
void canoe(Canvas& c, int x, int y, int w, Col col);
void stove(Canvas& c, int x);
void deckChair(Canvas& c, int x, Col stripe);
void parasol(Canvas& c, int x, Col a, Col b);
void robot(Canvas& c, int x);
void pipes(Canvas& c, int y, Col col);
void vending(Canvas& c, int x, Col col);
void cat(Canvas& c, int x, int y, Col fur);
void starfish(Canvas& c, int cx, int cy, int r, Col col);
void coral(Canvas& c, int x, Col col);
void candle(Canvas& c, int x, int y, int h);
void hatBox(Canvas& c, int x, int y, int w, int h, Col col, Col band);
void bench(Canvas& c, int x, int w, Col seat);
void fittingRoom(Canvas& c, int x, int w, Col curtain);
void bust(Canvas& c, int x, Col velvet);
void spotlight(Canvas& c, int x, int len);

// Shades and outlines a layer of furniture, then composites it over base.
void settle(Canvas& base, Canvas& layer);
// Places a picture so that its bottom centre lands on (cx, bottom), scaled by s.
void standOn(Canvas& c, const Canvas& item, float cx, float bottom, float s);
// A row of product pictures on a shelf board at height y.
void shelfWithItems(Canvas& c, int x, int y, int w, const Canvas* items, int n, float s, Col wood);

}  // namespace room
}  // namespace artgen
