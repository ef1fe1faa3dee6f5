#pragma once

#include <SDL.h>

namespace engine {

// Source-over copy of the upright rectangle `src` of a 32-bit ARGB picture onto the quad with
// corners `tl` (the rectangle's top-left), `tr`, `bl` and `br` (destination pixels) of a 32-bit
// ARGB surface. SDL's software renderer draws such a quad as two triangles at two 64-bit
// divisions and a generic blend per pixel of their bounding boxes; this draws the same pixels
// (corners cut to whole pixels, pixel centres inside by the top-left rule, the texel SDL picks,
// SDL's integer blend of straight alpha modulated by `tint`) stepping along each row's span.
// With `store`, the covered pixels of `dst` are set to the texels as they would be blended (`tint`
// applied, the colour multiplied by the alpha) and the rest are left alone, so that blendStored of
// `dst` later gives the same pixels as blending at once.
void blitRotated(const void* srcPixels, int srcPitch, const SDL_Rect& src, SDL_Surface* dst, SDL_FPoint tl,
                 SDL_FPoint tr, SDL_FPoint bl, SDL_FPoint br, SDL_Color tint, bool store = false);

// Blends a picture stored by blitRotated over `dst` with its top-left pixel at (x, y), with the
// same integer blend as blitRotated.
void blendStored(const SDL_Surface* picture, SDL_Surface* dst, int x, int y);

}  // namespace engine
