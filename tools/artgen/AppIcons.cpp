// The application icon, for the desktop's menus and the browser's home screen.
#include "tools/artgen/AppIcons.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Png.h"

namespace artgen {

namespace {

using namespace pal;

// Describes the icon once, as an ordered list of flat shapes on a square of 512 units, and renders
// that list in two ways. drawAppIcon scales the shapes onto a pixel canvas, and appIconSvg writes
// the same shapes as SVG elements, so the two stay alike. Later shapes cover earlier ones, so the
// order of calls in iconDrawing is part of the picture. writeAppIcons saves a PNG for each listed
// size and one SVG in a hicolor icon tree. The SVG header spells out 512 itself and has to change
// together with this constant.
constexpr float kUnits = 512;

// One record serves all kinds, and the kind decides which fields count: r is a corner radius for
// Round, and pts is used by Poly alone. Drawing fills the records by position, so the order of the
// fields matters. A new kind needs a case both in drawShape and in appIconSvg.
struct Shape {
    enum class Kind { Rect, Round, Circle, Poly } kind;
    float x = 0, y = 0, w = 0, h = 0, r = 0;  // a circle: centre (x, y), radius r
    std::vector<P> pts;
    Col c;
};

// Collects shapes in painting order and knows nothing of pixels or SVG.
class Drawing {
  public:
    void rect(float x, float y, float w, float h, Col c) {
        shapes_.push_back({Shape::Kind::Rect, x, y, w, h, 0, {}, c});
    }
    void round(float x, float y, float w, float h, float r, Col c) {
        shapes_.push_back({Shape::Kind::Round, x, y, w, h, r, {}, c});
    }
    void circle(float x, float y, float r, Col c) {
        shapes_.push_back({Shape::Kind::Circle, x, y, 0, 0, r, {}, c});
    }
    void poly(std::vector<P> pts, Col c) {
        shapes_.push_back({Shape::Kind::Poly, 0, 0, 0, 0, 0, std::move(pts), c});
    }
    const std::vector<Shape>& shapes() const { return shapes_; }

  private:
    std::vector<Shape> shapes_;
};

// One storey: its wall, the darker band and slab of the game's wall pictures, and two windows,
// one lit.
void storey(Drawing& d, float y, int genre, bool litLeft) {
    const Col wall = genreColour(genre);
    // A storey is 64 units high, so those at 148, 212 and 276 meet without gaps and end at 340,
    // where the lobby begins.
    d.rect(190, y, 188, 64, wall);
    d.rect(190, y, 188, 10, shade(wall, 0.62f));
    // The slab takes the last 6 units, from y + 58 to y + 64, right above the next storey.
    d.rect(190, y + 58, 188, 6, shade(wall, 0.7f));
    for (int i = 0; i < 2; ++i) {
        const float x = 212 + i * 88.0f;
        // The frame is drawn first, 4 units larger than the pane on each side, and the pane then
        // covers its middle.
        d.rect(x - 4, y + 18, 64, 34, shade(wall, 0.55f));
        // Exactly one window is lit: with litLeft the comparison holds for i = 0, without it for i
        // = 1.
        d.rect(x, y + 22, 56, 26, (i == 0) == litLeft ? rgb(0xfff3b0) : rgb(0xcfeefc));
        d.rect(x + 26, y + 22, 4, 26, shade(wall, 0.55f));
    }
}

Drawing iconDrawing() {
    Drawing d;
    // Sky, clouds and lawn on a rounded tile.
    d.round(32, 32, 448, 448, 88, kSky);
    // Three circles over a flat bar make the cloud; the bar ends at 148, level with the bottoms of
    // the outer circles.
    d.circle(108, 122, 26, kWhite);
    d.circle(140, 108, 34, kWhite);
    d.circle(174, 124, 24, kWhite);
    d.rect(96, 124, 96, 24, kWhite);
    // The lawn needs the tile's rounded bottom corners, so a full rounded shape is laid down and
    // the sky is painted back over its top. The sky ends at 280 + 112 = 392, just where the
    // corners start to curve (480 - 88), so its square edges do not stick out of the tile.
    d.round(32, 280, 448, 200, 88, kGreen);
    d.rect(32, 280, 448, 112, kSky);
    d.rect(32, 392, 448, 8, kLeaf);

    // Roof: the price board on its posts and the water tank.
    d.rect(210, 96, 8, 44, kSteel);
    d.rect(280, 90, 8, 50, kSteel);
    // Three slanted shapes, each inside the one before, leave an ink outline and a red border
    // around the cream face.
    d.poly({{186, 62}, {306, 50}, {310, 100}, {190, 112}}, kInk);
    d.poly({{192, 66}, {300, 56}, {304, 96}, {196, 106}}, kRed);
    d.poly({{200, 72}, {294, 63}, {297, 90}, {203, 99}}, kCream);
    d.circle(222, 84, 11, kGoldDark);
    // Smaller and shifted up and left by one unit, so the darker disc shows as a rim, thicker at
    // the lower right.
    d.circle(221, 83, 8, kGold);
    d.rect(328, 96, 8, 44, kWoodDark);
    d.rect(360, 96, 8, 44, kWoodDark);
    d.round(318, 64, 60, 40, 8, rgb(0x9a6a4a));
    d.rect(318, 76, 60, 3, rgb(0x7a4a2a));
    d.rect(318, 88, 60, 3, rgb(0x7a4a2a));
    d.poly({{314, 66}, {382, 66}, {348, 44}}, rgb(0x6a4a3a));

    // The tower: an ink outline, the parapet, three storeys, the lobby and its awning.
    d.rect(128, 128, 256, 272, kInk);
    d.rect(134, 134, 244, 14, rgb(0xb9a27a));
    d.rect(134, 134, 244, 4, rgb(0xd8c39a));
    storey(d, 148, 3, false);
    storey(d, 212, 5, true);
    storey(d, 276, 2, false);
    d.rect(190, 340, 188, 56, rgb(0xf6ead2));
    d.rect(190, 382, 188, 14, rgb(0xd8c8b0));
    // Twelve stripes share the 188 units of the front, about 15.67 each, so they end exactly at
    // the right edge, 378.
    constexpr float kStripe = 188.0f / 12;
    for (int i = 0; i < 12; ++i) {
        const float x = 190 + i * kStripe;
        const Col c = i % 2 == 0 ? kRed : kWhite;
        d.rect(x, 340, kStripe, 16, c);
        // Centred on the stripe's lower edge with half its width as radius, so the awning ends in
        // a row of scallops.
        d.circle(x + kStripe / 2, 356, kStripe / 2, c);
    }
    d.rect(318, 366, 40, 30, kSteel);
    // The two door panes are 15 wide and leave 2 units of the steel frame between them as the
    // middle post.
    d.rect(322, 370, 15, 26, rgb(0xcfeefc));
    d.rect(339, 370, 15, 26, rgb(0xcfeefc));

    // The elevator shaft with its rails, and the gold car at the middle storey.
    d.rect(134, 148, 56, 248, rgb(0x4a5468));
    d.rect(140, 148, 5, 248, kSteel);
    d.rect(179, 148, 5, 248, kSteel);
    // The car fits between the rails, which end at 145 and start at 179, and its span from 222 to
    // 268 lies within the middle storey, 212 to 276.
    d.rect(146, 222, 32, 46, kGoldDark);
    d.rect(149, 225, 26, 40, kGold);
    d.rect(153, 230, 18, 16, rgb(0xcfeefc));

    // Pavement under the tower.
    d.rect(112, 396, 288, 10, rgb(0xb0b4bc));
    d.rect(112, 406, 288, 5, rgb(0x7a7e88));
    return d;
}

// Multiplies positions, sizes and radii by the same k, the number of canvas pixels per drawing
// unit.
void drawShape(Canvas& c, const Shape& s, float k) {
    switch (s.kind) {
        case Shape::Kind::Rect:
            c.rect(s.x * k, s.y * k, s.w * k, s.h * k, s.c);
            break;
        case Shape::Kind::Round:
            c.round(s.x * k, s.y * k, s.w * k, s.h * k, s.r * k, s.c);
            break;
        case Shape::Kind::Circle:
            c.circle(s.x * k, s.y * k, s.r * k, s.c);
            break;
        case Shape::Kind::Poly: {
            // The points are scaled into a copy, because the shape itself is const and stays in
            // drawing units.
            std::vector<P> pts;
            for (const P& p : s.pts) pts.push_back({p.x * k, p.y * k});
            c.poly(pts, s.c);
            break;
        }
    }
}

std::string svgColour(Col c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "fill=\"#%02x%02x%02x\"", c.r, c.g, c.b);
    // Copied out before buf is used again for the opacity.
    std::string out = buf;
    // Opacity is written only for colours that are not fully opaque; an alpha of 128 gives 0.502.
    if (c.a != 255) {
        std::snprintf(buf, sizeof buf, " fill-opacity=\"%.3f\"", c.a / 255.0);
        out += buf;
    }
    return out;
}

// %g drops trailing zeros and keeps six significant digits: 190 stays "190", and the second awning
// stripe starts at "205.667".
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// Draws at four times the size and scales down, which smooths the edges. For size 16 the large
// canvas is 64 wide and k is 64 / 512 = 0.125, so a post 8 units wide covers one large pixel, a
// quarter of a final one.
Canvas drawAppIcon(int size) {
    constexpr int kSuper = 4;
    Canvas big(size * kSuper, size * kSuper);
    const float k = static_cast<float>(size * kSuper) / kUnits;
    const Drawing drawing = iconDrawing();
    for (const Shape& s : drawing.shapes()) drawShape(big, s, k);
    Canvas out(size, size);
    out.blitScaled(big, 0, 0, 1.0f / kSuper);
    return out;
}

std::string appIconSvg() {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n";
    const Drawing drawing = iconDrawing();
    for (const Shape& s : drawing.shapes()) {
        switch (s.kind) {
            case Shape::Kind::Rect:
                svg += "  <rect x=\"" + num(s.x) + "\" y=\"" + num(s.y) + "\" width=\"" + num(s.w) +
                       "\" height=\"" + num(s.h) + "\" " + svgColour(s.c) + "/>\n";
                break;
            case Shape::Kind::Round:
                // Only rx is given; SVG then uses the same radius for ry.
                svg += "  <rect x=\"" + num(s.x) + "\" y=\"" + num(s.y) + "\" width=\"" + num(s.w) +
                       "\" height=\"" + num(s.h) + "\" rx=\"" + num(s.r) + "\" " + svgColour(s.c) + "/>\n";
                break;
            case Shape::Kind::Circle:
                svg += "  <circle cx=\"" + num(s.x) + "\" cy=\"" + num(s.y) + "\" r=\"" + num(s.r) + "\" " +
                       svgColour(s.c) + "/>\n";
                break;
            case Shape::Kind::Poly: {
                std::string pts;
                // Writes "x,y" pairs with a blank between them, and none before the first.
                for (const P& p : s.pts) pts += (pts.empty() ? "" : " ") + num(p.x) + "," + num(p.y);
                svg += "  <polygon points=\"" + pts + "\" " + svgColour(s.c) + "/>\n";
                break;
            }
        }
    }
    return svg + "</svg>\n";
}

const std::vector<int>& appIconSizes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

// Carries on after a failure, so one bad file does not stop the others, and returns false if any
// could not be written.
bool writeAppIcons(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    bool ok = true;
    for (int n : appIconSizes()) {
        const fs::path folder =
            fs::path(dir) / "hicolor" / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
        std::error_code ec;
        // With an error code the call does not throw; a folder that could not be made shows up
        // when the file in it fails to save.
        fs::create_directories(folder, ec);
        // savePng stands to the left of &&, so it runs for each size even when ok is already
        // false.
        ok = savePng(drawAppIcon(n), (folder / (name + ".png")).string()) && ok;
    }
    const fs::path scalable = fs::path(dir) / "hicolor" / "scalable" / "apps";
    std::error_code ec;
    fs::create_directories(scalable, ec);
    // Binary mode keeps the line ends as plain newlines on each platform.
    std::ofstream svg(scalable / (name + ".svg"), std::ios::binary);
    svg << appIconSvg();
    // Written text may still sit in the buffer, so the stream is flushed before its state is
    // tested; a failed open is caught here as well.
    if (!svg.flush()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", (scalable / (name + ".svg")).string().c_str());
        ok = false;
    }
    return ok;
}

}  // namespace artgen
