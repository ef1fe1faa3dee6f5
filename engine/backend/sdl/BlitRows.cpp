/*
 * Copies, fills and blends rectangles of 32-bit pixels whose alpha is the top byte. The two
 * blending entry points take a row at a time and pass one index x through successively narrower
 * loops: eight pixels with AVX2, four with SSE2, then single pixels, each continuing where the one
 * before stopped. The loops must therefore agree on rounding, or a pixel's colour would depend on
 * its column. A separate check blends a test image both here and with SDL and reports whether the
 * results are identical.
 */
#include "engine/backend/sdl/BlitRows.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace engine {

namespace {

// Straight-alpha blend that shifts by 8 instead of dividing by 255, cutting off each product
// before the sum. Source 200 over destination 100 at alpha 128 gives (25600 >> 8) + (12700 >> 8) =
// 100 + 49 = 149. Alphas 0 and 255 must return early, because 255 * 255 >> 8 is 254 and even an
// opaque white would lose a step.
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t k = 255 - a;
    const uint32_t r = (((s >> 16) & 0xff) * a >> 8) + (((d >> 16) & 0xff) * k >> 8);
    const uint32_t g = (((s >> 8) & 0xff) * a >> 8) + (((d >> 8) & 0xff) * k >> 8);
    const uint32_t b = ((s & 0xff) * a >> 8) + ((d & 0xff) * k >> 8);
    const uint32_t da = (a * 255 >> 8) + ((d >> 24) * k >> 8);
    return da << 24 | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)

// Each pixel's alpha in all four of its 16-bit channel lanes, for the low (`high` false) or high
// two pixels of `a32` (alphas in the low byte of each 32-bit lane).
inline __m128i alphaLanes(__m128i a32, bool high) {
    // Copies the alpha into the upper half of its 32-bit lane, so 0x80 becomes 0x00800080;
    // unpacking the result with itself then fills all four channels of a pixel.
    const __m128i pairs = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    return high ? _mm_unpackhi_epi32(pairs, pairs) : _mm_unpacklo_epi32(pairs, pairs);
}

// Blends two pixels widened to 16-bit lanes, as blendPixel does for alphas 1 to 254.
inline __m128i blendWide(__m128i s, __m128i d, __m128i a) {
    const __m128i alphaLane = _mm_set1_epi64x(0x00ff000000000000LL);  // the alpha's lane of a pixel
    // OR-ing 0xff into the alpha lane makes the source's alpha multiply by 255 rather than by
    // itself, matching da in blendPixel. The XOR equals 255 - a because a never exceeds 8 bits.
    const __m128i m = _mm_or_si128(a, alphaLane), k = _mm_xor_si128(a, _mm_set1_epi16(0xff));
    // Products reach at most 65025, which fits an unsigned 16-bit lane, so the low half is the
    // whole product. The two shifts come before the addition to cut off each term as blendPixel
    // does.
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, m), 8), _mm_srli_epi16(_mm_mullo_epi16(d, k), 8));
}

// d * k / 255 for d * k up to 255 * 255, exactly: (x + 1 + (x >> 8)) >> 8.
inline __m128i div255(__m128i x) {
    // For x = 12700 this is (12700 + 1 + 49) >> 8 = 49, the whole part of 12700 / 255. At the top,
    // 65025 + 1 + 254 = 65280 still fits 16 bits and gives 255.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BLIT_ROWS_AVX2 1

// The same loops eight pixels at a time, where the processor has AVX2 (checked once). Each
// returns how many pixels of the row it did, a multiple of eight; the rest is left to the others.
bool hasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

// The 256-bit unpacks work inside each 128-bit half, so "low" here means pixels 0, 1, 4 and 5, and
// "high" 2, 3, 6 and 7. The byte unpacks and the final pack split the same way, which restores the
// pixel order.
__attribute__((target("avx2"))) inline __m256i alphaLanes8(__m256i a32, bool high) {
    const __m256i pairs = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
    return high ? _mm256_unpackhi_epi32(pairs, pairs) : _mm256_unpacklo_epi32(pairs, pairs);
}

// Must keep the same arithmetic as blendWide, since one row can pass through both.
__attribute__((target("avx2"))) inline __m256i blendWide8(__m256i s, __m256i d, __m256i a) {
    const __m256i alphaLane = _mm256_set1_epi64x(0x00ff000000000000LL);
    const __m256i m = _mm256_or_si256(a, alphaLane), k = _mm256_xor_si256(a, _mm256_set1_epi16(0xff));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, m), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, k), 8));
}

// div255 eight pixels at a time.
__attribute__((target("avx2"))) inline __m256i div255x8(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// The target attribute permits AVX2 instructions in this function alone, so it may be called only
// after hasAvx2() has returned true.
__attribute__((target("avx2"))) int blendRowAvx2(const uint32_t* s, uint32_t* d, int w) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(255);
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        const __m256i a32 = _mm256_srli_epi32(sp, 24);
        const __m256i clear = _mm256_cmpeq_epi32(a32, zero), solid = _mm256_cmpeq_epi32(a32, full);
        // Eight fully transparent pixels leave the destination as it is, without reading or
        // writing it.
        if (_mm256_movemask_epi8(clear) == -1) continue;
        // Eight opaque pixels replace the destination, so it need not be read.
        if (_mm256_movemask_epi8(solid) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), sp);
            continue;
        }
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i lo = blendWide8(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero),
                                      alphaLanes8(a32, false));
        const __m256i hi = blendWide8(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero),
                                      alphaLanes8(a32, true));
        // In a mixed group the formula is also computed for clear and solid pixels, where it would
        // be off by the rounding described at blendPixel. Their results are masked out here and
        // replaced by the untouched destination or source below.
        __m256i out = _mm256_andnot_si256(_mm256_or_si256(clear, solid), _mm256_packus_epi16(lo, hi));
        out = _mm256_or_si256(out, _mm256_or_si256(_mm256_and_si256(clear, dp), _mm256_and_si256(solid, sp)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
    }
    // For w = 21 this is 16, leaving five pixels to the caller; for w below 8 it is 0.
    return x;
}

// The source colours already contain their alpha, so only the destination is scaled, by 255 -
// alpha. Opaque pixels need no case of their own: their factor is 0, div255x8 gives 0, and the
// source comes through unchanged.
__attribute__((target("avx2"))) int blendPremultipliedRowAvx2(const uint32_t* s, uint32_t* d, int w) {
    const __m256i zero = _mm256_setzero_si256(), ff = _mm256_set1_epi16(0xff);
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        const __m256i a32 = _mm256_srli_epi32(sp, 24);
        const __m256i clear = _mm256_cmpeq_epi32(a32, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i klo = _mm256_xor_si256(alphaLanes8(a32, false), ff),
                      khi = _mm256_xor_si256(alphaLanes8(a32, true), ff);
        // The sum can pass 255 when a source channel is larger than its alpha: 200 at alpha 100
        // over 255 gives 200 + 155 = 355. The lane holds that, and the saturating pack below
        // limits it to 255.
        const __m256i lo =
            _mm256_add_epi16(_mm256_unpacklo_epi8(sp, zero),
                             div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dp, zero), klo)));
        const __m256i hi =
            _mm256_add_epi16(_mm256_unpackhi_epi8(sp, zero),
                             div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dp, zero), khi)));
        // Pixels with alpha 0 keep the destination even if their colour bytes are not zero;
        // without the mask those bytes would be added. This matches the skip of wholly clear
        // groups above.
        const __m256i out = _mm256_or_si256(_mm256_andnot_si256(clear, _mm256_packus_epi16(lo, hi)),
                                            _mm256_and_si256(clear, dp));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
    }
    return x;
}
#endif

}  // namespace

// Pitches are in bytes and w is in pixels. Going row by row lets the two pitches differ and leaves
// any padding after a row untouched; source and destination must not overlap, as memcpy requires.
void copyRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y) std::memcpy(dst + y * dstPitch, src + y * srcPitch, (size_t)w * 4);
}

// Stores the pixel as given, alpha included, with no blending.
void fillRows(uint8_t* dst, int dstPitch, int w, int h, uint32_t pixel) {
    for (int y = 0; y < h; ++y) std::fill_n(reinterpret_cast<uint32_t*>(dst + y * dstPitch), w, pixel);
}

// Expects straight, not premultiplied, alpha in the source, and writes the blended alpha to the
// destination too.
void blendRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h) {
#if defined(BLIT_ROWS_AVX2)
    const bool avx2 = hasAvx2();
#endif
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(src + y * srcPitch);
        auto* d = reinterpret_cast<uint32_t*>(dst + y * dstPitch);
        int x = 0;
#if defined(BLIT_ROWS_AVX2)
        // With w = 23, AVX2 does 16 pixels, the SSE2 loop the next 4, and the scalar loop the last
        // 3.
        if (avx2) x = blendRowAvx2(s, d, w);
#endif
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255);
        for (; x + 4 <= w; x += 4) {
            const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            const __m128i a32 = _mm_srli_epi32(sp, 24);
            const __m128i clear = _mm_cmpeq_epi32(a32, zero), solid = _mm_cmpeq_epi32(a32, full);
            if (_mm_movemask_epi8(clear) == 0xffff) continue;
            if (_mm_movemask_epi8(solid) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sp);
                continue;
            }
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i lo =
                blendWide(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), alphaLanes(a32, false));
            const __m128i hi =
                blendWide(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), alphaLanes(a32, true));
            // Same selection as in blendRowAvx2: blended values only where alpha is 1 to 254.
            __m128i out = _mm_andnot_si128(_mm_or_si128(clear, solid), _mm_packus_epi16(lo, hi));
            out = _mm_or_si128(out, _mm_or_si128(_mm_and_si128(clear, dp), _mm_and_si128(solid, sp)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
        }
#endif
        // Finishes the row's remainder, or does the whole row in a build without SSE2.
        for (; x < w; ++x) d[x] = blendPixel(s[x], d[x]);
    }
}

// Premultiplied counterpart of blendRows, with the same hand-over of x between loops. Giving it
// straight-alpha pixels would make translucent areas too bright, as the source is added unscaled.
void blendPremultipliedRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h) {
#if defined(BLIT_ROWS_AVX2)
    const bool avx2 = hasAvx2();
#endif
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(src + y * srcPitch);
        auto* d = reinterpret_cast<uint32_t*>(dst + y * dstPitch);
        int x = 0;
#if defined(BLIT_ROWS_AVX2)
        if (avx2) x = blendPremultipliedRowAvx2(s, d, w);
#endif
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(0xff);
        for (; x + 4 <= w; x += 4) {
            const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            const __m128i a32 = _mm_srli_epi32(sp, 24);
            const __m128i clear = _mm_cmpeq_epi32(a32, zero);
            if (_mm_movemask_epi8(clear) == 0xffff) continue;
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i klo = _mm_xor_si128(alphaLanes(a32, false), ff),
                          khi = _mm_xor_si128(alphaLanes(a32, true), ff);
            const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(sp, zero),
                                             div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), klo)));
            const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(sp, zero),
                                             div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), khi)));
            const __m128i out =
                _mm_or_si128(_mm_andnot_si128(clear, _mm_packus_epi16(lo, hi)), _mm_and_si128(clear, dp));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
        }
#endif
        // blendPremultipliedPixel has to round and limit as the vector loops do, or the last
        // columns of a row would differ from the rest.
        for (; x < w; ++x) d[x] = blendPremultipliedPixel(s[x], d[x]);
    }
}

// The comparison runs on the first call and its answer is kept for later ones. False can also mean
// that the test surfaces could not be created or need locking, so it does not prove a difference
// in pixels.
bool blendRowsMatchSdl() {
    static const bool same = [] {
        // Every alpha against 256 source colours, over destinations of many colours and alphas.
        constexpr int kW = 256, kH = 256;
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!src || !sdl || SDL_MUSTLOCK(src) || SDL_MUSTLOCK(sdl)) {
            // SDL_FreeSurface accepts null, so this also covers the case where just one surface
            // was created.
            SDL_FreeSurface(src);
            SDL_FreeSurface(sdl);
            return false;
        }
        std::vector<uint32_t> mine((size_t)kW * kH);
        for (uint32_t y = 0; y < kH; ++y)
            for (uint32_t x = 0; x < kW; ++x) {
                // The column is the alpha, so neighbouring pixels differ in it: the first group of
                // a row mixes a clear pixel with blended ones, and the last mixes an opaque one
                // with blended ones.
                const uint32_t s = x << 24 | y << 16 | (255 - y) << 8 | ((x * 7 + y * 3) & 0xff);
                const uint32_t d =
                    ((x * 37 + y) & 0xff) << 24 | ((y * 13 + x * 5) & 0xff) << 16 | x << 8 | (255 - y);
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch)[x] = s;
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch)[x] = d;
                // Both blends must start from the same destination, since each overwrites its own
                // copy.
                mine[y * kW + x] = d;
            }
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
        bool ok = SDL_BlitSurface(src, nullptr, sdl, nullptr) == 0;
        blendRows(static_cast<const uint8_t*>(src->pixels), src->pitch,
                  reinterpret_cast<uint8_t*>(mine.data()), kW * 4, kW, kH);
        // Compares row by row because SDL's pitch may include padding while `mine` has none. All
        // four bytes count, alpha included, and the first differing row ends the loop.
        for (int y = 0; ok && y < kH; ++y)
            ok = std::memcmp(static_cast<const uint8_t*>(sdl->pixels) + y * sdl->pitch, &mine[(size_t)y * kW],
                             kW * 4) == 0;
        SDL_FreeSurface(src);
        SDL_FreeSurface(sdl);
        return ok;
    }();
    return same;
}

}  // namespace engine
