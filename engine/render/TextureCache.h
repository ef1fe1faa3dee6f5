#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace engine {

// Images loaded with SDL2_image through the resource search paths, cached by the name asked for.
// Art is made at 2× density.
class TextureCache {
  public:
    static constexpr float kArtDensity = 2.0f;
    static TextureCache& instance();

    // The cached or newly loaded texture; null (one warning) when the file is missing or unreadable.
    Texture* addImage(const std::string& name);
    // Null without loading or warning when `name` is not a readable image.
    Texture* tryAddImage(const std::string& name);
    Texture* getTexture(const std::string& name) const;
    void removeAll();

  private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
