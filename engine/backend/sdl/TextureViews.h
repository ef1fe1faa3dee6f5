#pragma once

#include <SDL.h>

#include <unordered_map>

namespace engine {

class Texture;

// Surfaces over the pixels of headless textures (streaming ARGB8888, whose memory SDL's software
// renderer never moves), one that blends and one that copies. Blitting from them puts the same
// pixels on the screen as SDL_Renderer would, without its queue and without it setting the
// texture's colour, alpha and blend mode at every draw (a changed blend mode rebuilds the blit).
// Views of textures not drawn for a while are let go.
class TextureViews {
  public:
    TextureViews() = default;
    ~TextureViews();
    TextureViews(const TextureViews&) = delete;
    TextureViews& operator=(const TextureViews&) = delete;

    // The view of `tex` that copies (`copy`) or blends; null when its pixels cannot be read.
    SDL_Surface* view(const Texture& tex, bool copy);
    // Called once a frame: lets go of views not used lately.
    void endFrame();
    void clear();
    size_t size() const { return views_.size(); }

  private:
    struct Entry {
        SDL_Surface* blend = nullptr;
        SDL_Surface* copy = nullptr;
        long long lastUsed = 0;
    };
    std::unordered_map<unsigned long long, Entry> views_;  // by texture serial
    unsigned long long lastSerial_ = 0;                    // most draws in a row share a sheet
    Entry* last_ = nullptr;
    long long frame_ = 0;
};

}  // namespace engine
