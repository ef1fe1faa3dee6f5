/*
 * Settles the question with the cheapest test that can: unusable input and colour keys first, then
 * the palette, then the pixel format, and only then a scan of the pixels.
 */
#include "engine/render/SurfaceOpacity.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool SurfaceOpacity::isOpaque(const SDL_Surface* s, const SDL_Rect* area) {
    if (!s || !s->pixels || !s->format) return false;
    SDL_Rect r = area ? *area : SDL_Rect{0, 0, s->w, s->h};
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > s->w || r.y + r.h > s->h) return false;
    const SDL_PixelFormat* f = s->format;
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(s))) return false;
    // The whole palette is judged, not the entries the area uses, so a see-through entry that no
    // pixel refers to still gives false.
    if (f->palette) {
        for (int i = 0; i < f->palette->ncolors; ++i)
            if (f->palette->colors[i].a != 255) return false;
        return true;
    }
    if (f->Amask == 0) return true;
    // The scan reads each pixel as one Uint32, so alpha formats of another size, such as 16-bit
    // ones, count as not opaque.
    if (f->BytesPerPixel != 4) return false;
    const Uint32 mask = f->Amask;
    for (int y = r.y; y < r.y + r.h; ++y) {
        // The pitch is in bytes and may include padding, so the row is found in bytes before the
        // cast; r.x then counts pixels.
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch) + r.x;
        // Whole row at once: the and of all pixels keeps the alpha bits only if every pixel has them.
        Uint32 all = mask;
        for (int x = 0; x < r.w; ++x) all &= row[x];
        if ((all & mask) != mask) return false;
    }
    return true;
}

}  // namespace engine
