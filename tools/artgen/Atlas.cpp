#include "tools/artgen/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/artgen/Png.h"

namespace artgen {

namespace {

constexpr int kPad = 2;

struct Placed {
    size_t index;
    int x, y;
};

}  // namespace

void Atlas::add(const std::string& frame, Canvas img) {
    frames_.emplace_back(frame, std::move(img));
}

bool Atlas::write(const std::string& dir) const {
    std::vector<size_t> order(frames_.size());
    long long area = 0;
    int widest = 1;
    for (size_t i = 0; i < frames_.size(); ++i) {
        order[i] = i;
        area += (long long)(frames_[i].second.width() + kPad) * (frames_[i].second.height() + kPad);
        widest = std::max(widest, frames_[i].second.width() + kPad);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return frames_[a].second.height() > frames_[b].second.height();
    });
    int width = 256;
    while (width < kMaxSide && (width < widest || (long long)width * width < area * 1.15)) width *= 2;

    std::vector<Placed> placed;
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Canvas& img = frames_[i].second;
        if (x + img.width() > width) {
            x = 0;
            y += shelf + kPad;
            shelf = 0;
        }
        placed.push_back({i, x, y});
        x += img.width() + kPad;
        shelf = std::max(shelf, img.height());
    }
    int height = y + shelf;
    if (width > kMaxSide || height > kMaxSide) {
        std::fprintf(stderr, "artgen: sheet %s needs %dx%d pixels, more than %d\n", name_.c_str(), width,
                     height, kMaxSide);
        return false;
    }

    Canvas sheet(width, std::max(1, height));
    nlohmann::json frames = nlohmann::json::object();
    for (const Placed& p : placed) {
        const auto& [frameName, img] = frames_[p.index];
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx) sheet.set(p.x + xx, p.y + yy, img.get(xx, yy));
        int w = img.width(), h = img.height();
        frames[frameName] = {{"frame", {{"x", p.x}, {"y", p.y}, {"w", w}, {"h", h}}},
                             {"rotated", false},
                             {"trimmed", false},
                             {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", w}, {"h", h}}},
                             {"sourceSize", {{"w", w}, {"h", h}}}};
    }
    nlohmann::json doc = {{"frames", frames},
                          {"meta",
                           {{"image", name_ + ".png"},
                            {"size", {{"w", width}, {"h", sheet.height()}}},
                            {"scale", "2"},
                            {"format", "RGBA8888"}}}};
    if (!savePng(sheet, dir + "/" + name_ + ".png")) return false;
    std::ofstream out(dir + "/" + name_ + ".json");
    out << doc.dump(1) << "\n";
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s/%s.json\n", dir.c_str(), name_.c_str());
        return false;
    }
    return true;
}

}  // namespace artgen
