#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Renderer* Renderer::current_ = nullptr;

Renderer::~Renderer() {
    if (current_ == this) current_ = nullptr;
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    SDL_Surface* s = readScreen();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
