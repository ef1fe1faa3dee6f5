#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>

struct SDL_Surface;

namespace engine {

// Images loaded with SDL2_image through the resource search paths, cached by the name asked for.
// Art is made at 2× density.
class TextureCache {
  public:
    static constexpr float kArtDensity = 2.0f;
    static TextureCache& instance();

    // The cached or newly loaded texture; null (one warning) when the file is missing or unreadable.
    Texture* addImage(const std::string& name);
    // Null without loading or warning when `name` is not a readable image. A name that failed is
    // not looked up on disk again until the search paths change or the cache is emptied.
    Texture* tryAddImage(const std::string& name);
    Texture* getTexture(const std::string& name) const;
    // Caches `surface` (decoded elsewhere, e.g. on a worker thread) as the image `name`; the
    // caller keeps and frees the surface. `doubled`: the surface is the picture at half size, and
    // the texture holds it doubled. Null when there is no drawing target or upload fails.
    Texture* addSurface(const std::string& name, SDL_Surface* surface, bool doubled = false);
    void removeAll();

  private:
    std::map<std::string, RefPtr<Texture>> textures_;
    std::map<std::string, std::string> missing_;  // name -> why it is no picture
    unsigned missingPathsVersion_ = 0;            // search paths the missing names were looked up in
    const void* missingRenderer_ = nullptr;
};

}  // namespace engine
