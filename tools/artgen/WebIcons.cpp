// The pictures the browser shows for the game outside its page: the home-screen icons (192 and
// 512 pixels, and a 512 one for launchers that cut their own shape out of it) and the favicon.
// They are made of the game's own art: a tower of furnished floors under a blue sky with the
// elevator car beside it.
#include <filesystem>
#include <string>

#include "tools/artgen/FloorArt.h"
#include "tools/artgen/Generators.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Png.h"
#include "tools/artgen/UiKit.h"

namespace artgen {

namespace {

using namespace pal;

const Col kSkyTop = rgb(0x5aaee8);
const Col kSkyLow = rgb(0xcdeefc);
const Col kFacade = rgb(0xe9d3a8);

// The tower, 200 wide: a roof line, three furnished floors in their frames and the elevator
// shaft with its car on the left.
Canvas tower() {
    const int shaftW = 44, roomX = shaftW + 6, roomW = 200 - roomX - 6;
    const float s = roomW / 254.0f;
    const int roomH = int(132 * s + 0.5f), bandH = 10, storey = bandH + roomH + 4;
    const int H = 24 + 3 * storey;
    Canvas c(200, H);
    // shaft and facade
    c.rect(0, 22, shaftW, H - 22, rgb(0x4a5468));
    c.rect(3, 22, 3, H - 22, kSteel);
    c.rect(shaftW - 6, 22, 3, H - 22, kSteel);
    c.rect(shaftW, 22, 200 - shaftW, H - 22, kFacade);
    // roof parapet with a gold star
    c.rect(0, 14, 200, 10, rgb(0xb9a27a));
    c.rect(0, 12, 200, 3, rgb(0xd8c39a));
    for (int x = 0; x < 200; x += 14) c.rect(x, 15, 1, 9, rgb(0x9a8560));
    c.line(170, 12, 170, 0, 2, kSteel);
    c.circle(170, 2, 2.5f, kRed);
    const int genres[3][2] = {{5, 2}, {2, 1}, {1, 3}};  // restaurant, apparel, apartment
    int y = 24;
    for (const auto& g : genres) {
        const Col band = genreColour(g[0]);
        c.rect(shaftW, y, 200 - shaftW, bandH, shade(band, 0.7f));
        c.rect(roomX, y + 2, roomW, bandH - 4, shade(band, 0.55f));
        y += bandH;
        c.blitScaled(drawFloorPicture(g[0], g[1]), roomX, y, s);
        y += roomH;
        c.rect(shaftW, y, 200 - shaftW, 4, shade(band, 0.5f));
        y += 4;
    }
    // the car, stopped at the middle floor
    Canvas car = elevatorCar(3);
    const float cs = (shaftW - 8) / float(car.width());
    c.blitScaled(car, 4, 24 + storey + bandH + (roomH - car.height() * cs) / 2, cs);
    return c;
}

// A square of `size` half-size pixels: sky, a few clouds and the tower standing on the bottom
// edge, scaled to `towerShare` of the height.
Canvas icon(int size, float towerShare) {
    Canvas c(size, size);
    c.vgrad(0, 0, size, size, kSkyTop, kSkyLow);
    const float s = size / 256.0f;
    for (const auto& cl : {P{40, 60}, P{214, 40}, P{200, 150}}) {
        c.ellipse(cl.x * s, cl.y * s, 22 * s, 9 * s, withAlpha(kWhite, 200));
        c.ellipse((cl.x + 12) * s, (cl.y - 6) * s, 14 * s, 9 * s, withAlpha(kWhite, 200));
    }
    Canvas t = tower();
    t.outline(kInk);
    const float ts = size * towerShare / t.height();
    const float x = (size - t.width() * ts) / 2, y = size - t.height() * ts;
    c.blitScaled(t, x, y, ts);
    return c;
}

// The favicon is too small for furniture: the tower as three coloured floors with lit windows.
Canvas favicon(int size) {
    Canvas c(size, size);
    const float u = size / 16.0f;
    c.round(0, 0, size, size, 3 * u, kSkyTop);
    const Col floors[3] = {genreColour(5), genreColour(2), genreColour(1)};
    for (int i = 0; i < 3; ++i) {
        const float y = (3 + i * 4) * u;
        c.rect(3 * u, y, 10 * u, 4 * u, floors[i]);
        c.rect(3 * u, y + 3 * u, 10 * u, 1 * u, shade(floors[i], 0.6f));
        c.rect(5 * u, y + 1 * u, 2 * u, 2 * u, kYellow);
        c.rect(9 * u, y + 1 * u, 2 * u, 2 * u, kYellow);
    }
    c.rect(3 * u, 1.5f * u, 10 * u, 1.5f * u, rgb(0xb9a27a));
    c.rect(0, 15 * u, size, 1 * u, kGreen);
    return c;
}

}  // namespace

bool drawWebIcons(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Drawn at half size like all the art, then doubled; the 192 one is the 512 one scaled down.
    const Canvas big = icon(256, 0.92f).scaled2();
    Canvas small(192, 192);
    small.blitScaled(big, 0, 0, 192.0f / 512);
    // Launchers may cut a circle of 80 % of the width out of the middle: the tower stays inside.
    const Canvas maskable = icon(256, 0.62f).scaled2();
    bool ok = savePng(big, dir + "/icon-512.png");
    ok = savePng(small, dir + "/icon-192.png") && ok;
    ok = savePng(maskable, dir + "/icon-maskable-512.png") && ok;
    ok = savePng(favicon(16), dir + "/favicon-16.png") && ok;
    ok = savePng(favicon(32), dir + "/favicon-32.png") && ok;
    return ok;
}

}  // namespace artgen
