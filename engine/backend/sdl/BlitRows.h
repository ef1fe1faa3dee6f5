#pragma once

#include <cstdint>

namespace engine {

// The row loops of the headless screen's blits: 32-bit ARGB pixels onto 32-bit ARGB pixels, `w`
// pixels a row for `h` rows, pitches in bytes. Eight pixels at a time where the processor has AVX2,
// four where it has SSE2.

// A plain copy.
void copyRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h);
// Every pixel set to `pixel`.
void fillRows(uint8_t* dst, int dstPitch, int w, int h, uint32_t pixel);

// Source over by the source's straight alpha a, with the integer blend of SDL 2's ARGB8888 blitter:
// every channel c, alpha included, becomes (s * m >> 8) + (d * (255 - a) >> 8), with m = a for the
// colours and 255 for the alpha; a pixel of alpha 0 is left alone and one of alpha 255 is copied.
void blendRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h);

// Source over from pixels whose colour is already multiplied by their alpha (see blitRotated's
// `store`), with exact division: every channel becomes s + d * (255 - a) / 255; a pixel of alpha 0
// is left alone.
void blendPremultipliedRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h);

// One pixel of blendPremultipliedRows: `p` (colour already times alpha) over `d`.
inline uint32_t blendPremultipliedPixel(uint32_t p, uint32_t d) {
    const uint32_t sa = p >> 24;
    if (sa == 0) return d;
    if (sa == 255) return p;
    const uint32_t k = 255 - sa;
    const uint32_t r = ((p >> 16) & 0xff) + k * ((d >> 16) & 0xff) / 255;
    const uint32_t g = ((p >> 8) & 0xff) + k * ((d >> 8) & 0xff) / 255;
    const uint32_t b = (p & 0xff) + k * (d & 0xff) / 255;
    const uint32_t da = sa + k * (d >> 24) / 255;
    return da << 24 | r << 16 | g << 8 | b;
}

// Whether blendRows gives the same bytes as SDL_BlitSurface does with the SDL this runs on,
// checked once on a table of pixels (every alpha against many colours). Where it does not, the
// screen's blends are left to SDL.
bool blendRowsMatchSdl();

}  // namespace engine
