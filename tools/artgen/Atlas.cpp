/*
 * Collects named pictures in memory and, on write(), packs them onto one sheet and saves it as a
 * PNG plus a JSON description. add() may cut a picture to its visible box, but it keeps the
 * original size and the cut's offset, which write() later copies into the JSON. Packing is a
 * search: the same sorted frames are laid out at one candidate width after another, and only the
 * best layout is drawn. Nothing reaches the disk before write(), which is const and leaves the
 * collected frames as they were.
 */
#include "tools/artgen/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/artgen/Png.h"

namespace artgen {

namespace {

// Gap to the right of a frame and below a shelf. Being even, it keeps even-sized frames at even
// positions, which Canvas::isDoubled() needs to find aligned blocks.
constexpr int kPad = 2;

struct Placed {
    size_t index;
    int x, y;
};

}  // namespace

Atlas::Cut Atlas::visibleBox(const Canvas& img) {
    // The box starts inside out, so the first visible pixel sets all four edges; x1 staying at -1
    // means none was found.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.get(x, y).a != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, std::min(2, img.width()), std::min(2, img.height())};
    // Even edges keep the cut on whole points, so copies at any scale sample the same pixels.
    x0 &= ~1, y0 &= ~1;
    // x1 and y1 turn from last visible pixel into exclusive even edge: pixels 3 to 6 give x0 = 2
    // and x1 = 8, a cut 6 wide.
    x1 = std::min(img.width(), (x1 + 2) & ~1), y1 = std::min(img.height(), (y1 + 2) & ~1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Atlas::add(const std::string& frame, Canvas img, bool whole) {
    const int w = img.width(), h = img.height();
    Cut cut{0, 0, w, h};
    if (trimmed_ && !whole && !img.empty()) {
        cut = visibleBox(img);
        if (cut.w != w || cut.h != h) img = img.crop(cut.x, cut.y, cut.w, cut.h);
    }
    frames_.push_back({frame, std::move(img), cut, w, h});
}

bool Atlas::write(const std::string& dir) const {
    std::vector<size_t> order(frames_.size());
    int widest = 1;
    for (size_t i = 0; i < frames_.size(); ++i) {
        order[i] = i;
        widest = std::max(widest, frames_[i].img.width() + kPad);
    }
    // The stable sort keeps frames of equal height in the order they were added, so the same input
    // gives the same sheet.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames_[a].img.height() > frames_[b].img.height(); });
    // Shelves, tallest frames first, at the width that gives the smallest sheet.
    auto pack = [&](int width, std::vector<Placed>& out) {
        out.clear();
        int x = 0, y = 0, shelf = 0;
        for (size_t i : order) {
            const Canvas& img = frames_[i].img;
            // The gap is left out of this test, so a frame may end flush with the edge: at width
            // 16, a frame 6 wide puts the next at 8, and 8 more still fit.
            if (x + img.width() > width) {
                x = 0;
                y += shelf + kPad;
                shelf = 0;
            }
            out.push_back({i, x, y});
            x += img.width() + kPad;
            shelf = std::max(shelf, img.height());
        }
        return y + shelf;
    };
    std::vector<Placed> placed, trial;
    int width = 0, height = 0;
    long long best = -1;
    // Starts at the widest frame plus gap, rounded up to a multiple of 8 (21 becomes 24). A frame
    // too wide for kMaxSide skips the loop, and best stays -1.
    for (int w = (widest + 7) & ~7; w <= kMaxSide; w += 8) {
        const int h = pack(w, trial);
        if (h <= kMaxSide && (best < 0 || (long long)w * h < best)) {
            best = (long long)w * h, width = w, height = h;
            placed.swap(trial);
        }
    }
    if (best < 0) {
        std::fprintf(stderr, "artgen: sheet %s does not fit in %d x %d pixels\n", name_.c_str(), kMaxSide,
                     kMaxSide);
        return false;
    }

    // With no frames the packed height is 0, and this makes the sheet one row high.
    Canvas sheet(width, std::max(1, height));
    nlohmann::json frames = nlohmann::json::object();
    for (const Placed& p : placed) {
        const Frame& f = frames_[p.index];
        const Canvas& img = f.img;
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx) sheet.set(p.x + xx, p.y + yy, img.get(xx, yy));
        const int w = img.width(), h = img.height();
        frames[f.name] = {{"frame", {{"x", p.x}, {"y", p.y}, {"w", w}, {"h", h}}},
                          {"rotated", false},
                          {"trimmed", w != f.sourceW || h != f.sourceH},
                          {"spriteSourceSize", {{"x", f.cut.x}, {"y", f.cut.y}, {"w", w}, {"h", h}}},
                          {"sourceSize", {{"w", f.sourceW}, {"h", f.sourceH}}}};
    }
    // Art drawn at half size and doubled is stored as drawn: a quarter of the pixels to inflate at
    // start, doubled again as it loads. Frame rectangles and the size stay in doubled pixels.
    const bool half = sheet.isDoubled();
    nlohmann::json meta = {{"image", name_ + ".png"},
                           {"size", {{"w", width}, {"h", sheet.height()}}},
                           {"scale", "2"},
                           {"format", "RGBA8888"}};
    if (half) meta["halfSize"] = true;
    nlohmann::json doc = {{"frames", frames}, {"meta", meta}};
    if (!savePng(half ? sheet.halved() : sheet, dir + "/" + name_ + ".png", PngRows::Unfiltered))
        return false;
    std::ofstream out(dir + "/" + name_ + ".json");
    out << doc.dump(1) << "\n";
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s/%s.json\n", dir.c_str(), name_.c_str());
        return false;
    }
    return true;
}

}  // namespace artgen
