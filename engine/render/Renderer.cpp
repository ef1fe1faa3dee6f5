/*
 * Holds the parts of the renderer shared by its targets: the current pointer, texture doubling
 * through a temporary surface, and saving the screen as PNG.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/PixelDoubling.h"

namespace engine {

Renderer* Renderer::current_ = nullptr;

Renderer::~Renderer() {
    // A renderer destroyed after another became current must not clear that one.
    if (current_ == this) current_ = nullptr;
}

RefPtr<Texture> Renderer::createDoubledTexture(SDL_Surface* half, float density) {
    SDL_Surface* full = PixelDoubling::doubled(half);
    if (!full) return nullptr;
    RefPtr<Texture> tex = createTexture(full, density);
    SDL_FreeSurface(full);
    return tex;
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    SDL_Surface* s = readScreen();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
