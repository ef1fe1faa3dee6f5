// The pictures the browser shows for the game outside its page, all made from the application's
// icon: the home-screen icons (192 and 512 pixels, and a 512 one for launchers that cut their own
// shape out of it) and the favicon.
#include <filesystem>
#include <string>

#include "tools/artgen/AppIcons.h"
#include "tools/artgen/Generators.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Png.h"

namespace artgen {

namespace {

// Launchers may cut any shape that holds the middle circle of 80 % of the width: the icon, shrunk
// to stay inside it, on the sky colour reaching every edge.
Canvas maskableIcon(int size) {
    Canvas c(size, size);
    c.clear(pal::kSky);
    const int inner = size * 7 / 10;
    c.blit(drawAppIcon(inner), (size - inner) / 2, (size - inner) / 2);
    return c;
}

}  // namespace

bool drawWebIcons(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = savePng(drawAppIcon(512), dir + "/icon-512.png");
    ok = savePng(drawAppIcon(192), dir + "/icon-192.png") && ok;
    ok = savePng(maskableIcon(512), dir + "/icon-maskable-512.png") && ok;
    ok = savePng(drawAppIcon(16), dir + "/favicon-16.png") && ok;
    ok = savePng(drawAppIcon(32), dir + "/favicon-32.png") && ok;
    return ok;
}

}  // namespace artgen
