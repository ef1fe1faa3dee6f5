/*
 * Keeps ready-made ARGB surfaces keyed by texture serial, source rectangle, shape and tint, so a
 * repeated draw finds one instead of making it again. stretched and turned build a key, ask find,
 * and on a miss lock the texture, draw into a new surface and hand it to keep. Finds and keeps are
 * noted in recent_; endFrame turns that list into last_, where the next frame's lookups start,
 * then advances frame_ and frees old pictures. Returned surfaces stay owned here and outlive the
 * endFrame of the frame that drew them, unless clear runs.
 */
#include "engine/backend/sdl/PreparedPictures.h"

#include "engine/backend/sdl/RotatedBlit.h"
#include "engine/render/SurfaceOpacity.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Frames a picture may go undrawn before it is let go, and the pixels kept at most.
constexpr long long kIdleFrames = 600;
// Checked only in endFrame, so a frame may run past it, and pictures drawn in the frame just ended
// stay even when they alone exceed it.
constexpr long long kMaxPixels = 4'000'000;  // 16 MB
// Frames between looks for idle pictures: each look touches every kept picture.
constexpr long long kSweepFrames = 120;

// The zero fill makes every pixel transparent, which turned relies on: blitRotated writes only
// inside the quad, and blending skips alpha 0 outside it.
SDL_Surface* argb(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_memset(s->pixels, 0, (size_t)s->pitch * s->h);
    return s;
}

}  // namespace

bool PreparedPictures::Key::operator==(const Key& o) const {
    return serial == o.serial && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && a == o.a &&
           b == o.b && c == o.c && d == o.d && e == o.e && f == o.f && g == o.g && h == o.h &&
           tint == o.tint && turned == o.turned;
}

// Covers the same fields as operator==, so equal keys hash alike; a new field of Key must join the
// comparison, or different pictures would be taken for one.
size_t PreparedPictures::KeyHash::operator()(const Key& k) const {
    size_t x = std::hash<unsigned long long>()(k.serial);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.a, k.b, k.c, k.d, k.e, k.f, k.g, k.h, (int)k.tint, (int)k.turned})
        x = x * 1000003u ^ (size_t)(unsigned)v;
    return x;
}

PreparedPictures::~PreparedPictures() {
    clear();
}

void PreparedPictures::clear() {
    for (auto& [key, entry] : pictures_) SDL_FreeSurface(entry.surface);
    pictures_.clear();
    recent_.clear();
    last_.clear();
    lastAt_ = 0;
    alphas_.clear();
    pixels_ = 0;
}

bool PreparedPictures::lock(const Texture& tex, void*& pixels, int& pitch) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_Texture* t = tex.getHandle();
    if (!t || SDL_QueryTexture(t, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    return SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
}

SDL_Surface* PreparedPictures::find(const Key& key) {
    // Looks at up to four entries from where the last hit ended, so a few pictures dropped since
    // the last frame do not force a hash. With A B C D last frame and A D now, A sets lastAt_ to 1
    // and D is found at index 3. lastUsed is left to endFrame.
    for (size_t i = lastAt_; i < last_.size() && i < lastAt_ + 4; ++i)
        if (last_[i].key == key) {
            lastAt_ = i + 1;
            recent_.push_back(last_[i]);
            return last_[i].surface;
        }
    auto it = pictures_.find(key);
    if (it == pictures_.end()) return nullptr;
    it->second.lastUsed = frame_;
    // Found where the last frame's order did not say: the look goes on from there.
    const size_t at = it->second.order;
    // order may date from an earlier frame, so it counts only if last_ really has this entry at
    // that place.
    if (at < last_.size() && last_[at].entry == &it->second) lastAt_ = at + 1;
    recent_.push_back({key, &it->second, it->second.surface});
    return it->second.surface;
}

SDL_Surface* PreparedPictures::keep(const Key& key, SDL_Surface* s) {
    if (!s) return nullptr;
    // Reached only after find missed, so no older surface is overwritten unfreed. The entry's
    // address can be stored because an unordered_map keeps its elements in place when it grows;
    // only erasing ends it.
    Entry& entry = pictures_[key];
    entry = {s, frame_};
    recent_.push_back({key, &entry, s});
    ++made_;
    pixels_ += (long long)s->w * s->h;
    return s;
}

// Alpha 128 in frame 10 is new, so false; 128 again in frame 11 is steady, while 120 there is not.
// Forcing the key's alpha to 255 lets all steps of one fade share a single record.
bool PreparedPictures::steadyAlpha(const Key& key) {
    Key base = key;
    base.tint |= 0xff000000u;
    auto [it, added] = alphas_.try_emplace(base, Seen{key.tint >> 24, frame_});
    if (added) return false;
    const bool steady = it->second.alpha == key.tint >> 24 && it->second.frame >= frame_ - 1;
    it->second = {key.tint >> 24, frame_};
    return steady;
}

SDL_Surface* PreparedPictures::stretched(const Texture& tex, SDL_Rect src, int w, int h, int flip,
                                         SDL_Color tint, Uint8& alphaMod) {
    alphaMod = 255;
    if (w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return nullptr;
    Key key{tex.getSerial(),
            src.x,
            src.y,
            src.w,
            src.h,
            w,
            h,
            flip,
            0,
            0,
            0,
            0,
            0,
            (uint32_t)tint.a << 24 | (uint32_t)tint.r << 16 | (uint32_t)tint.g << 8 | tint.b,
            false};
    if (SDL_Surface* s = find(key)) return s;
    if (tint.a != 255 && !steadyAlpha(key)) {
        // Fading: the picture at full alpha, faded as it is blitted, rather than one made per step.
        alphaMod = tint.a;
        tint.a = 255;
        key.tint |= 0xff000000u;
        if (SDL_Surface* s = find(key)) return s;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (src.x < 0 || src.y < 0 || src.x + src.w > tex.getPixelsWide() ||
        src.y + src.h > tex.getPixelsHigh() || !lock(tex, pixels, pitch))
        return nullptr;
    // This surface only wraps the locked pixels, so it is freed before the texture is unlocked.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, tex.getPixelsWide(), tex.getPixelsHigh(),
                                                           32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* out = argb(w, h);
    if (from && out) {
        // Without this the blit would blend by alpha onto the transparent surface instead of
        // copying the texels unchanged.
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_Rect all{0, 0, w, h};
        if (w == src.w && h == src.h)
            SDL_BlitSurface(from, &src, out, &all);
        else
            SDL_BlitScaled(from, &src, out, &all);
    }
    if (from) SDL_FreeSurface(from);
    SDL_UnlockTexture(tex.getHandle());
    if (!out) return nullptr;
    auto* px = static_cast<uint32_t*>(out->pixels);
    const int stride = out->pitch / 4;
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < h; ++y) std::reverse(px + y * stride, px + y * stride + w);
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(px + y * stride, px + y * stride + w, px + (h - 1 - y) * stride);
    if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) {
        for (int y = 0; y < h; ++y)
            for (uint32_t* p = px + y * stride; p < px + y * stride + w; ++p) {
                // Alpha stays straight: colour is scaled by the tint alone. Divisions cut down, so
                // 200 under a tint of 128 gives 25600 / 255 = 100.
                const uint32_t v = *p;
                *p = ((v >> 24) * tint.a / 255) << 24 | (((v >> 16) & 0xff) * tint.r / 255) << 16 |
                     (((v >> 8) & 0xff) * tint.g / 255) << 8 | (v & 0xff) * tint.b / 255;
            }
    }
    static int opaqueMark;
    out->userdata = SurfaceOpacity::isOpaque(out) ? &opaqueMark : nullptr;
    return keep(key, out);
}

SDL_Surface* PreparedPictures::turned(const Texture& tex, SDL_Rect src, SDL_FPoint tl, SDL_FPoint tr,
                                      SDL_FPoint bl, SDL_FPoint br, SDL_Color tint, SDL_Point& origin) {
    if (src.w <= 0 || src.h <= 0) return nullptr;
    const double ux = tr.x - tl.x, uy = tr.y - tl.y, vx = bl.x - tl.x, vy = bl.y - tl.y;
    const long quarterW = std::lround(std::hypot(ux, uy)) * 4, quarterH = std::lround(std::hypot(vx, vy)) * 4;
    if (quarterW <= 0 || quarterH <= 0) return nullptr;
    // The sign of the cross product tells a mirrored quad, whose left side runs the other way from
    // its top; the angle alone would not show it.
    const bool mirrored = ux * vy - uy * vx < 0;
    const long degree = std::lround(std::atan2(uy, ux) * 180 / M_PI);
    const SDL_Point centre{(int)std::lround((tl.x + br.x) / 2), (int)std::lround((tl.y + br.y) / 2)};
    // The quad again from the kept values, around its centre; whole pixels as blitRotated cuts them
    // (`far` keeps them positive, so cutting is flooring).
    constexpr int far = 4096;
    const double angle = degree * M_PI / 180, w = quarterW / 4.0, h = quarterH / 4.0;
    const double ax = std::cos(angle), ay = std::sin(angle);
    const double bx = mirrored ? ay : -ay, by = mirrored ? -ax : ax;
    // Corners are laid out around (far, far). A 10 by 4 quad at 0 degrees starts at (4091, 4094),
    // so origin becomes the centre minus (5, 2).
    const double x0 = -ax * w / 2 - bx * h / 2 + far, y0 = -ay * w / 2 - by * h / 2 + far;
    const SDL_Point c[4] = {{(int)x0, (int)y0},
                            {(int)(x0 + ax * w), (int)(y0 + ay * w)},
                            {(int)(x0 + bx * h), (int)(y0 + by * h)},
                            {(int)(x0 + ax * w + bx * h), (int)(y0 + ay * w + by * h)}};
    const int minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
              minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const int pw = std::max({c[0].x, c[1].x, c[2].x, c[3].x}) - minX;
    const int ph = std::max({c[0].y, c[1].y, c[2].y, c[3].y}) - minY;
    // Set before the lookup, because the centre is not in the key: one kept picture serves every
    // position, and only origin differs.
    origin = {centre.x + minX - far, centre.y + minY - far};
    if (pw <= 0 || ph <= 0) return nullptr;
    const Key key{tex.getSerial(),
                  src.x,
                  src.y,
                  src.w,
                  src.h,
                  (int)degree,
                  (int)quarterW,
                  (int)quarterH,
                  mirrored,
                  0,
                  0,
                  0,
                  0,
                  (uint32_t)tint.a << 24 | (uint32_t)tint.r << 16 | (uint32_t)tint.g << 8 | tint.b,
                  true};
    if (SDL_Surface* s = find(key)) return s;
    if (tint.a != 255 && !steadyAlpha(key)) return nullptr;  // fading: turned at once, not kept
    void* pixels = nullptr;
    int pitch = 0;
    if (src.x < 0 || src.y < 0 || src.x + src.w > tex.getPixelsWide() ||
        src.y + src.h > tex.getPixelsHigh() || !lock(tex, pixels, pitch))
        return nullptr;
    SDL_Surface* out = argb(pw, ph);
    auto at = [&](int i) { return SDL_FPoint{(float)(c[i].x - minX), (float)(c[i].y - minY)}; };
    if (out) blitRotated(pixels, pitch, src, out, at(0), at(1), at(2), at(3), tint, true);
    SDL_UnlockTexture(tex.getHandle());
    return keep(key, out);
}

void PreparedPictures::endFrame() {
    // List hits in find left lastUsed alone; it is set here, while frame_ still names the frame
    // just drawn. A picture drawn twice keeps its later place.
    for (size_t i = 0; i < recent_.size(); ++i)
        recent_[i].entry->lastUsed = frame_, recent_[i].entry->order = i;
    last_.swap(recent_);
    recent_.clear();
    lastAt_ = 0;
    ++frame_;
    std::erase_if(alphas_, [this](const auto& seen) { return seen.second.frame < frame_ - 1; });
    if (frame_ % kSweepFrames != 0 && pixels_ <= kMaxPixels) return;
    if (pixels_ <= kMaxPixels) {
        // Within the budget only the idle go, in one pass.
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            // A picture last drawn in frame 0 has an age of just 600 at the sweep of frame 600 and
            // stays; it goes at the next, 720.
            if (frame_ - it->second.lastUsed > kIdleFrames) {
                last_.clear();  // it may be in the list
                pixels_ -= (long long)it->second.surface->w * it->second.surface->h;
                SDL_FreeSurface(it->second.surface);
                it = pictures_.erase(it);
            } else {
                ++it;
            }
        }
        return;
    }
    // Over it: oldest first, while too many pixels are kept; this frame's stay.
    std::vector<std::pair<long long, Key>> byAge;
    byAge.reserve(pictures_.size());
    for (const auto& [key, entry] : pictures_) byAge.push_back({entry.lastUsed, key});
    std::sort(byAge.begin(), byAge.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [used, key] : byAge) {
        // The list is sorted by age, so the first picture to keep ends the loop. Those idle for
        // over 600 frames go even once the budget is met.
        if (used >= frame_ - 1 || (frame_ - used <= kIdleFrames && pixels_ <= kMaxPixels)) break;
        auto it = pictures_.find(key);
        // last_ may point at the entry about to go; with it empty the next frame's lookups fall
        // back to the map.
        last_.clear();
        pixels_ -= (long long)it->second.surface->w * it->second.surface->h;
        SDL_FreeSurface(it->second.surface);
        pictures_.erase(it);
    }
}

}  // namespace engine
