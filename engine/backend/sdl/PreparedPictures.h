#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// Pictures made once at the size, mirroring, colour and angle they are drawn at on the headless
// screen, so that drawing them each frame is a plain blit instead of SDL's scaled, flipped or
// colour-modulated paths or our rotated rasteriser. Kept while they are drawn; those not drawn
// for a while, or the oldest when too many pixels are kept, are let go.
class PreparedPictures {
  public:
    PreparedPictures() = default;
    ~PreparedPictures();
    PreparedPictures(const PreparedPictures&) = delete;
    PreparedPictures& operator=(const PreparedPictures&) = delete;

    // `src` of `tex` stretched (nearest texel) to w × h, mirrored by `flip` (SDL_RendererFlip
    // bits) and its colour and alpha multiplied by `tint`. Null when the
    // texture cannot be read. The surface's `userdata` is set when every pixel is opaque.
    // A picture whose alpha changes from frame to frame (a fade) is not made at every step: it
    // comes at full alpha, with `alphaMod` (otherwise 255) to blit it with.
    SDL_Surface* stretched(const Texture& tex, SDL_Rect src, int w, int h, int flip, SDL_Color tint,
                           Uint8& alphaMod);
    // `src` of `tex` turned onto the quad with corners `tl`, `tr`, `bl`, `br` (screen pixels), as
    // blitRotated stores it; blend it with blendStored at `origin`. The turn is taken to the
    // nearest degree, the sides to a quarter pixel and the centre to a whole pixel, so a swinging
    // limb is made once for each angle it passes wherever it is. Null for a fade in progress (an
    // alpha other than the last frame's), which is cheaper turned at once than kept.
    SDL_Surface* turned(const Texture& tex, SDL_Rect src, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl,
                        SDL_FPoint br, SDL_Color tint, SDL_Point& origin);

    // Called once a frame: lets go of pictures not drawn lately.
    void endFrame();
    void clear();
    size_t size() const { return pictures_.size(); }
    long long pixels() const { return pixels_; }
    // Pictures made so far (a draw that found none ready).
    long long made() const { return made_; }

  private:
    struct Key {
        unsigned long long serial;
        int sx, sy, sw, sh;
        int a, b, c, d, e, f, g, h;  // size and flip, or the turned corners
        uint32_t tint;
        bool turned;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Surface* surface;
        long long lastUsed;
        size_t order = 0;  // where it stands in last_
    };
    SDL_Surface* find(const Key& key);
    // Whether the picture of `key` was drawn at the same alpha the frame before (and is worth
    // keeping at that alpha), rather than fading.
    bool steadyAlpha(const Key& key);
    SDL_Surface* keep(const Key& key, SDL_Surface* s);
    // The texture's pixels, locked for reading (headless textures are streaming ARGB8888).
    static bool lock(const Texture& tex, void*& pixels, int& pitch);

    std::unordered_map<Key, Entry, KeyHash> pictures_;
    // A frame draws its pictures in nearly the order of the frame before: the pictures found or
    // made in this frame, in order, and those of the last, where a look starts before it hashes
    // (a hit reads only this list, not the map's scattered entries).
    struct Recent {
        Key key;
        Entry* entry;
        SDL_Surface* surface;
    };
    std::vector<Recent> recent_, last_;
    size_t lastAt_ = 0;
    struct Seen {
        uint32_t alpha;
        long long frame;
    };
    std::unordered_map<Key, Seen, KeyHash>
        alphas_;  // the last alpha of faded draws, by picture at full alpha
    long long frame_ = 0;
    long long pixels_ = 0;
    long long made_ = 0;
};

}  // namespace engine
