#include "engine/backend/sdl/ScreenBlits.h"

#include "engine/backend/sdl/BlitRows.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

ScreenBlits::~ScreenBlits() {
    discard();
}

void ScreenBlits::add(Kind kind, const SDL_Surface* from, SDL_Rect part, int x, int y, Texture* hold) {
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
    s.w = part.w;
    s.h = part.h;
    s.src = static_cast<const uint8_t*>(from->pixels) + part.y * from->pitch + part.x * 4;
    s.srcPitch = from->pitch;
    s.dst = static_cast<uint8_t*>(screen_->pixels) + y * screen_->pitch + x * 4;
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
    s.at = {x, y, part.w, part.h};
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

void ScreenBlits::flush() {
    if (steps_.empty()) return;
    for (const Step& s : steps_) {
        switch (s.kind) {
            case Kind::Copy:
                copyRows(s.src, s.srcPitch, s.dst, screen_->pitch, s.w, s.h);
                break;
            case Kind::Blend:
                blendRows(s.src, s.srcPitch, s.dst, screen_->pitch, s.w, s.h);
                break;
            case Kind::BlendPremultiplied:
                blendPremultipliedRows(s.src, s.srcPitch, s.dst, screen_->pitch, s.w, s.h);
                break;
            case Kind::Sdl: {
                SDL_Rect part = s.part, at = s.at;
                SDL_SetClipRect(screen_, nullptr);
                SDL_SetSurfaceBlendMode(s.surface, SDL_BLENDMODE_BLEND);
                if (s.alpha != 255) SDL_SetSurfaceAlphaMod(s.surface, s.alpha);
                SDL_BlitSurface(s.surface, &part, screen_, &at);
                if (s.alpha != 255) SDL_SetSurfaceAlphaMod(s.surface, 255);
                break;
            }
        }
    }
    releaseHolds();
}

void ScreenBlits::discard() {
    releaseHolds();
}

void ScreenBlits::releaseHolds() {
    // Releasing may free a texture, and with it a texture view's pixels: only once nothing refers to them.
    std::vector<Step> done;
    done.swap(steps_);
    for (const Step& s : done)
        if (s.hold) s.hold->release();
    done.clear();
    steps_.swap(done);  // keeps the list's memory for the next frame
}

}  // namespace engine
