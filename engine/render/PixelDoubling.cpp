/*
 * Doubles four-byte pixels row by row into memory the caller provides, or into a new surface after
 * converting to ARGB8888 where needed, and maps rectangles back to the stored half-size picture.
 */
#include "engine/render/PixelDoubling.h"

#include <SDL.h>

#include <cstring>

namespace engine {

bool PixelDoubling::doubleInto(const SDL_Surface* half, void* dst, int dstPitch) {
    if (!half || !half->pixels || !half->format || half->format->BytesPerPixel != 4 || !dst) return false;
    // A doubled row takes 2 x 4 bytes per stored pixel, so a smaller pitch would make rows
    // overlap.
    if (SDL_MUSTLOCK(half) || dstPitch < half->w * 8) return false;
    const size_t rowBytes = size_t(half->w) * 8;
    for (int y = 0; y < half->h; ++y) {
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(half->pixels) + y * half->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst) + size_t(2 * y) * dstPitch);
        for (int x = 0; x < half->w; ++x) {
            // 0x11223344 becomes 0x1122334411223344; both halves are equal, so byte order does not
            // matter.
            const Uint64 pair = in[x] * 0x100000001ull;  // the pixel twice, one store
            std::memcpy(out + 2 * x, &pair, sizeof pair);
        }
        // The lower row of each block repeats the finished upper one.
        std::memcpy(static_cast<Uint8*>(dst) + size_t(2 * y + 1) * dstPitch, out, rowBytes);
    }
    return true;
}

SDL_Surface* PixelDoubling::doubled(const SDL_Surface* half) {
    if (!half || half->w <= 0 || half->h <= 0 || half->w > 0x3fffffff / 2 || half->h > 0x3fffffff / 2)
        return nullptr;
    SDL_Surface* argb =
        half->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(half)
            ? nullptr
            : SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(half), SDL_PIXELFORMAT_ARGB8888, 0);
    // When conversion fails this falls back to `half`, which then yields null through the format
    // check below or the lock check in doubleInto.
    const SDL_Surface* from = argb ? argb : half;
    SDL_Surface* out =
        from->format->format == SDL_PIXELFORMAT_ARGB8888
            ? SDL_CreateRGBSurfaceWithFormat(0, half->w * 2, half->h * 2, 32, SDL_PIXELFORMAT_ARGB8888)
            : nullptr;
    if (out && !doubleInto(from, out->pixels, out->pitch)) SDL_FreeSurface(out), out = nullptr;
    if (argb) SDL_FreeSurface(argb);
    return out;
}

SDL_Rect PixelDoubling::halfOf(const SDL_Rect& full) {
    // Every pixel the rectangle touches: its left and top edges rounded down, right and bottom up.
    const int x0 = full.x >> 1, y0 = full.y >> 1;
    // For x 3 and w 4, pixels 3 to 6 are shown: x0 is 1 and x1 is 4, so stored pixels 1 to 3.
    const int x1 = (full.x + full.w + 1) >> 1, y1 = (full.y + full.h + 1) >> 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
