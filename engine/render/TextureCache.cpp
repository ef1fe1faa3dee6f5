#include "engine/render/TextureCache.h"

#include "engine/render/AssetWarnings.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

TextureCache& TextureCache::instance() {
    // Never destroyed: nothing is freed during static destruction, after SDL has shut down.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture* TextureCache::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture* TextureCache::tryAddImage(const std::string& name) {
    if (Texture* t = getTexture(name)) return t;
    Renderer* r = Renderer::current();
    std::string path = FileUtils::instance().fullPathForFilename(name);
    if (!r || path.empty()) return nullptr;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    RefPtr<Texture> tex = r->createTexture(s, kArtDensity);
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    textures_[name] = tex;
    return tex.get();
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* t = tryAddImage(name)) return t;
    if (!Renderer::current()) return nullptr;
    std::string path = FileUtils::instance().fullPathForFilename(name);
    AssetWarnings::warnOnce(
        name, path.empty() ? "image not found" : std::string("cannot load image: ") + IMG_GetError());
    return nullptr;
}

void TextureCache::removeAll() {
    textures_.clear();
}

}  // namespace engine
