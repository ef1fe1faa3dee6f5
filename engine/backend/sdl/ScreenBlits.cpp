/*
 * Gathers blits as steps and draws them together in flush, leaving out pixels that a later copy or
 * fill would replace anyway. add clips a step to its source and the screen and stores a raw pixel
 * pointer; addSdl keeps the surface for SDL to blit whole. flush walks the steps in order, and run
 * or runUncovered draws what is left of each. Source pixels must therefore stay alive until flush;
 * a step's hold, where given, is a texture retained from queuing until releaseHolds.
 */
#include "engine/backend/sdl/ScreenBlits.h"

#include "engine/backend/sdl/BlitRows.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// Steps still waiting are dropped undrawn, but the textures they hold are released.
ScreenBlits::~ScreenBlits() {
    discard();
}

void ScreenBlits::add(Kind kind, const SDL_Surface* from, SDL_Rect part, int x, int y, Texture* hold) {
    // Each cut moves the other rectangle along: part.x = -3 with w = 10 becomes x + 3 and w = 7,
    // and x = -5 skips five source columns. run does no clipping, so a step must lie inside both
    // surfaces.
    if (part.x < 0) x -= part.x, part.w += part.x, part.x = 0;
    if (part.y < 0) y -= part.y, part.h += part.y, part.y = 0;
    part.w = std::min(part.w, from->w - part.x);
    part.h = std::min(part.h, from->h - part.y);
    if (x < 0) part.x -= x, part.w += x, x = 0;
    if (y < 0) part.y -= y, part.h += y, y = 0;
    part.w = std::min(part.w, screen_->w - x);
    part.h = std::min(part.h, screen_->h - y);
    if (part.w <= 0 || part.h <= 0) return;
    Step s{};
    s.kind = kind;
    s.x = x, s.y = y, s.w = part.w, s.h = part.h;
    s.src = static_cast<const uint8_t*>(from->pixels) + part.y * from->pitch + part.x * 4;
    s.srcPitch = from->pitch;
    s.hold = hold;
    if (hold) hold->retain();
    steps_.push_back(s);
}

void ScreenBlits::addSdl(SDL_Surface* from, const SDL_Rect& part, int x, int y, uint8_t alpha,
                         Texture* hold) {
    Step s{};
    s.kind = Kind::Sdl;
    s.alpha = alpha;
    s.surface = from;
    s.part = part;
    s.x = x, s.y = y, s.w = part.w, s.h = part.h;
    s.hold = hold;
    if (hold) hold->retain();
    steps_.push_back(s);
}

void ScreenBlits::copy(SDL_Surface* from, const SDL_Rect& part, int x, int y, Texture* hold) {
    add(Kind::Copy, from, part, x, y, hold);
}

void ScreenBlits::blend(SDL_Surface* from, const SDL_Rect& part, int x, int y, Texture* hold) {
    if (blendRowsMatchSdl())
        add(Kind::Blend, from, part, x, y, hold);
    else
        addSdl(from, part, x, y, 255, hold);
}

void ScreenBlits::blendFaded(SDL_Surface* from, int x, int y, uint8_t alpha) {
    addSdl(from, {0, 0, from->w, from->h}, x, y, alpha, nullptr);
}

void ScreenBlits::blendPremultiplied(const SDL_Surface* from, int x, int y) {
    add(Kind::BlendPremultiplied, from, {0, 0, from->w, from->h}, x, y, nullptr);
}

// Covers the whole screen, so flush skips every earlier step except those left to SDL.
void ScreenBlits::fill(uint32_t pixel) {
    Step s{};
    s.kind = Kind::Fill;
    s.pixel = pixel;
    s.w = screen_->w, s.h = screen_->h;
    steps_.push_back(s);
}

void ScreenBlits::run(const Step& s, const Box& box) {
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    uint8_t* dst = static_cast<uint8_t*>(screen_->pixels) + box.y0 * screen_->pitch + box.x0 * 4;
    // The box's offset from the step's corner picks the source: a step at x = 10 and a box at 14
    // start 4 pixels, 16 bytes, in.
    const uint8_t* src = s.src + (box.y0 - s.y) * s.srcPitch + (box.x0 - s.x) * 4;
    switch (s.kind) {
        case Kind::Copy:
            copyRows(src, s.srcPitch, dst, screen_->pitch, w, h);
            break;
        case Kind::Blend:
            blendRows(src, s.srcPitch, dst, screen_->pitch, w, h);
            break;
        case Kind::BlendPremultiplied:
            blendPremultipliedRows(src, s.srcPitch, dst, screen_->pitch, w, h);
            break;
        case Kind::Fill:
            fillRows(dst, screen_->pitch, w, h, s.pixel);
            break;
        case Kind::Sdl:
            break;
    }
    drawn_ += (long long)w * h;
}

void ScreenBlits::runUncovered(const Step& s, const std::vector<Box>& over) {
    // Bands of rows in which the same covers lie across the step, and in each the spans between them.
    bands_.assign({s.y, s.y + s.h});
    // A 10 by 10 step at (0, 0) with a cover from (4, 2) to (8, 6) gives bands 0-2, 2-6 and 6-10;
    // the middle one draws columns 0-4 and 8-10, 84 pixels in all.
    for (const Box& b : over) bands_.push_back(b.y0), bands_.push_back(b.y1);
    std::sort(bands_.begin(), bands_.end());
    bands_.erase(std::unique(bands_.begin(), bands_.end()), bands_.end());
    for (size_t k = 0; k + 1 < bands_.size(); ++k) {
        const int y0 = bands_[k], y1 = bands_[k + 1];
        spans_.clear();
        for (const Box& b : over)
            if (b.y0 <= y0 && b.y1 >= y1) spans_.push_back(b);
        std::sort(spans_.begin(), spans_.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
        int x = s.x;
        for (const Box& b : spans_) {
            if (b.x0 > x) run(s, {x, y0, b.x0, y1});
            // max keeps a cover nested in a wider one from moving x back: after 2-8, a span 3-5
            // leaves x at 8.
            x = std::max(x, b.x1);
        }
        if (x < s.x + s.w) run(s, {x, y0, s.x + s.w, y1});
    }
}

void ScreenBlits::flush() {
    if (steps_.empty()) return;
    const long long drawnBefore = drawn_;
    long long area = 0;
    // The copies and fills, in order: each covers what the steps before it drew where it lies.
    covers_.clear();
    // Blends do not count as covers, since they need the pixels beneath. One between a step and
    // its cover may read unfinished pixels there, but the cover then replaces that result too.
    for (int i = 0; i < (int)steps_.size(); ++i)
        if (steps_[i].kind == Kind::Copy || steps_[i].kind == Kind::Fill) covers_.push_back(i);
    size_t firstCover = 0;
    for (int i = 0; i < (int)steps_.size(); ++i) {
        const Step& s = steps_[i];
        area += (long long)s.w * s.h;
        if (s.kind == Kind::Sdl) {
            SDL_Rect part = s.part, at{s.x, s.y, s.w, s.h};
            SDL_SetClipRect(screen_, nullptr);
            SDL_SetSurfaceBlendMode(s.surface, SDL_BLENDMODE_BLEND);
            // Put back to 255 after the blit, as other steps may use the same surface at full
            // alpha.
            if (s.alpha != 255) SDL_SetSurfaceAlphaMod(s.surface, s.alpha);
            SDL_BlitSurface(s.surface, &part, screen_, &at);
            if (s.alpha != 255) SDL_SetSurfaceAlphaMod(s.surface, 255);
            drawn_ += (long long)s.w * s.h;
            continue;
        }
        while (firstCover < covers_.size() && covers_[firstCover] <= i) ++firstCover;
        const Box whole{s.x, s.y, s.x + s.w, s.y + s.h};
        over_.clear();
        bool hidden = false;
        for (size_t c = firstCover; c < covers_.size() && !hidden; ++c) {
            const Step& o = steps_[covers_[c]];
            const Box b{std::max(whole.x0, o.x), std::max(whole.y0, o.y), std::min(whole.x1, o.x + o.w),
                        std::min(whole.y1, o.y + o.h)};
            if (b.x0 >= b.x1 || b.y0 >= b.y1) continue;
            // Only a single cover hiding the whole step is caught here; several that hide it
            // together leave runUncovered nothing to draw.
            hidden = b.x0 == whole.x0 && b.y0 == whole.y0 && b.x1 == whole.x1 && b.y1 == whole.y1;
            over_.push_back(b);
        }
        if (hidden) continue;
        if (over_.empty())
            run(s, whole);
        else
            runUncovered(s, over_);
    }
    hidden_ += area - (drawn_ - drawnBefore);
    releaseHolds();
}

void ScreenBlits::discard() {
    releaseHolds();
}

void ScreenBlits::releaseHolds() {
    // Releasing may free a texture, and with it a texture view's pixels: only once nothing refers to them.
    std::vector<Step> done;
    done.swap(steps_);
    // add and addSdl retained once per step, so a texture held by several steps is released as
    // many times.
    for (const Step& s : done)
        if (s.hold) s.hold->release();
    done.clear();
    steps_.swap(done);  // keeps the list's memory for the next frame
}

}  // namespace engine
