#include "tools/artgen/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace artgen {

bool savePng(const Canvas& img, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width(), img.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "artgen: cannot make a %dx%d surface: %s\n", img.width(), img.height(),
                     SDL_GetError());
        return false;
    }
    const auto& px = img.pixels();
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, &px[size_t(y) * img.width()],
                    size_t(img.width()) * 4);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Canvas takeSurface(SDL_Surface* raw) {
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return {};
    Canvas out(s->w, s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4;
            out.set(x, y, Col{p[0], p[1], p[2], p[3]});
        }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace artgen
