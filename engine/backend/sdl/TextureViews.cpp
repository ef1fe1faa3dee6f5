/*
 * Keeps, per texture serial, a pair of SDL surfaces laid over the texture's own pixel memory, so a
 * draw can blit from them without copying the pixels first. view() makes the pair on the first
 * request and stamps it with the current frame; endFrame() advances the frame count and frees
 * pairs left unstamped too long. The last entry found is remembered so that a run of draws from
 * one texture skips the map lookup, and whatever erases entries has to forget it.
 */
#include "engine/backend/sdl/TextureViews.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Frames a view may go unused before it is let go.
constexpr long long kIdleFrames = 120;

}  // namespace

TextureViews::~TextureViews() {
    clear();
}

void TextureViews::clear() {
    for (auto& [serial, e] : views_) {
        SDL_FreeSurface(e.blend);
        SDL_FreeSurface(e.copy);
    }
    views_.clear();
    last_ = nullptr;
    lastSerial_ = 0;
}

SDL_Surface* TextureViews::view(const Texture& tex, bool copy) {
    if (!last_ || lastSerial_ != tex.getSerial()) {
        auto it = views_.find(tex.getSerial());
        if (it == views_.end()) {
            SDL_Texture* t = tex.getHandle();
            Uint32 format = 0;
            int access = 0, w = 0, h = 0;
            if (!t || SDL_QueryTexture(t, &format, &access, &w, &h) != 0 ||
                format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
                return nullptr;
            void* pixels = nullptr;
            int pitch = 0;
            // Locked only to learn the address and pitch; the surfaces go on using that address
            // after the unlock.
            if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return nullptr;
            SDL_UnlockTexture(t);
            Entry e;
            e.blend = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
            e.copy = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
            if (!e.blend || !e.copy) {
                SDL_FreeSurface(e.blend);
                SDL_FreeSurface(e.copy);
                return nullptr;
            }
            SDL_SetSurfaceBlendMode(e.blend, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceBlendMode(e.copy, SDL_BLENDMODE_NONE);
            it = views_.emplace(tex.getSerial(), e).first;
        }
        // An unordered_map never moves its elements, even on a rehash, so this pointer holds until
        // the entry is erased.
        last_ = &it->second;
        lastSerial_ = tex.getSerial();
    }
    last_->lastUsed = frame_;
    return copy ? last_->copy : last_->blend;
}

void TextureViews::endFrame() {
    ++frame_;
    // A view last used at frame 10 is 110 frames idle at the sweep of frame 120 and stays; at
    // frame 180 it is 170 idle and goes.
    if (frame_ % 60 != 0) return;
    for (auto it = views_.begin(); it != views_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            SDL_FreeSurface(it->second.blend);
            SDL_FreeSurface(it->second.copy);
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    last_ = nullptr;
    lastSerial_ = 0;
}

}  // namespace engine
