/*
 * Loads pictures by name and keeps their textures in one map, with a second map for names that
 * failed and the reason. A request looks in the textures, then in the failures, and only then on
 * disk; addImage runs that same path and adds the warning. Returned pointers are borrowed: the map
 * holds the reference, so emptying the cache or replacing a name can end the texture's life.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/AssetWarnings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceOpacity.h"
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
    if (!r) return nullptr;
    auto& files = FileUtils::instance();
    // A failure counts only for the search paths and renderer it was seen with: a new path may
    // hold the file, and another renderer may manage the upload.
    if (missingPathsVersion_ != files.getSearchPathsVersion() || missingRenderer_ != r) {
        missing_.clear();
        missingPathsVersion_ = files.getSearchPathsVersion();
        missingRenderer_ = r;
    }
    if (missing_.count(name)) return nullptr;
    std::string path = files.fullPathForFilename(name);
    SDL_Surface* s = path.empty() ? nullptr : IMG_Load(path.c_str());
    RefPtr<Texture> tex = s ? r->createTexture(s, kArtDensity) : nullptr;
    // The check reads the surface's pixels, so it has to come before the surface is freed.
    if (tex) tex->setOpaque(SurfaceOpacity::isOpaque(s));
    if (s) SDL_FreeSurface(s);
    if (!tex) {
        missing_[name] =
            path.empty() ? "image not found" : std::string("cannot load image: ") + IMG_GetError();
        return nullptr;
    }
    textures_[name] = tex;
    return tex.get();
}

Texture* TextureCache::addSurface(const std::string& name, SDL_Surface* surface, bool doubled) {
    Renderer* r = Renderer::current();
    if (!r || !surface) return nullptr;
    RefPtr<Texture> tex =
        doubled ? r->createDoubledTexture(surface, kArtDensity) : r->createTexture(surface, kArtDensity);
    if (!tex) return nullptr;
    // Unlike tryAddImage, this replaces a texture already cached under the name. An older failure
    // recorded for it does no harm, because the textures are looked through first.
    textures_[name] = tex;
    return tex.get();
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* t = tryAddImage(name)) return t;
    // Without a current renderer no failure is recorded, so a name that has not failed before
    // gives null with no warning.
    if (auto it = missing_.find(name); it != missing_.end()) AssetWarnings::warnOnce(name, it->second);
    return nullptr;
}

void TextureCache::removeAll() {
    textures_.clear();
    missing_.clear();
}

}  // namespace engine
