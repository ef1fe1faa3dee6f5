// The headless screen's own blit loops and their list: the same bytes as SDL's blits.
#include "engine/backend/sdl/BlitRows.h"
#include "engine/backend/sdl/RotatedBlit.h"
#include "engine/backend/sdl/ScreenBlits.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface argb(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

uint32_t& px(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

int differing(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) n += px(a, x, y) != px(b, x, y);
    return n;
}

}  // namespace

// Every source alpha against every source colour, over many destination colours and alphas: the
// blend loop gives SDL_BlitSurface's bytes in every one of its paths (rows of 255 pixels: 31 steps
// of eight where the processor has AVX2, one of four, and 3 pixels one by one).
TEST(BlitRows, BlendGivesSdlsBytesForEveryAlphaAndColour) {
    constexpr int kW = 255, kH = 256 * 256 * 8 / kW + 1;
    Surface src = argb(kW, kH), sdl = argb(kW, kH), mine = argb(kW, kH);
    uint32_t seed = 7;
    for (int i = 0; i < kW * kH; ++i) {
        const uint32_t a = i & 255, c = (i >> 8) & 255;
        seed = seed * 1103515245u + 12345u;
        const uint32_t s = a << 24 | c << 16 | (255 - c) << 8 | (seed >> 24);
        const uint32_t d =
            ((seed >> 4) & 255) << 24 | ((seed >> 12) & 255) << 16 | (c ^ 0x5a) << 8 | ((seed >> 20) & 255);
        px(src.get(), i % kW, i / kW) = s;
        px(sdl.get(), i % kW, i / kW) = d;
        px(mine.get(), i % kW, i / kW) = d;
    }
    SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, sdl.get(), nullptr), 0);
    engine::blendRows(static_cast<const uint8_t*>(src->pixels), src->pitch,
                      static_cast<uint8_t*>(mine->pixels), mine->pitch, kW, kH);
    EXPECT_EQ(differing(sdl.get(), mine.get()), 0);
    EXPECT_TRUE(engine::blendRowsMatchSdl()) << "so the screen blends with our loop";
}

// Pixels stored with their colour times their alpha, blended with exact division, the same in the
// steps of eight and four as one by one (rows of 253 pixels): c + d * (255 - a) / 255, and a pixel of alpha 0
// leaves the screen.
TEST(BlitRows, PremultipliedBlendDividesExactly) {
    constexpr int kW = 253;
    std::vector<uint32_t> src, dst, want;
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c <= a; c += (a > 16 ? 3 : 1))
            for (uint32_t d : {0u, 1u, 127u, 128u, 200u, 254u, 255u}) {
                const uint32_t p = a << 24 | c << 16 | (a - c) << 8 | (c / 2);
                const uint32_t under = d << 24 | (255 - d) << 16 | d << 8 | ((d * 7) & 255);
                auto ch = [&](int shift) {
                    const uint32_t s = (p >> shift) & 255, u = (under >> shift) & 255;
                    return a == 0 ? u : s + u * (255 - a) / 255;
                };
                src.push_back(p);
                dst.push_back(under);
                want.push_back(ch(24) << 24 | ch(16) << 16 | ch(8) << 8 | ch(0));
            }
    const int h = (int)(src.size() / kW);
    src.resize((size_t)kW * h), dst.resize(src.size()), want.resize(src.size());
    engine::blendPremultipliedRows(reinterpret_cast<const uint8_t*>(src.data()), kW * 4,
                                   reinterpret_cast<uint8_t*>(dst.data()), kW * 4, kW, h);
    int differ = 0;
    for (size_t i = 0; i < dst.size(); ++i) differ += dst[i] != want[i];
    EXPECT_EQ(differ, 0) << "of " << dst.size();
}

// A frame's blits noted in a list and done together, with the parts later copies and fills cover
// left out, leave the screen byte for byte as the same blits done one by one with SDL: copies,
// blends, faded blends, stored pictures and clears over one another, many cut by the screen's edges.
TEST(ScreenBlits, CoveredPartsLeftOutGiveTheSameScreen) {
    constexpr int kW = 60, kH = 50;
    Surface solid = argb(30, 20), seeThrough = argb(25, 30), stored = argb(12, 12);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            if (y < 20)
                px(solid.get(), x, y) = 0xff000000u | (uint32_t)(x * 8) << 16 | (uint32_t)(y * 12) << 8 | 77;
            if (x < 25) {
                const uint32_t a = (x * 11 + y * 17) % 256;
                px(seeThrough.get(), x, y) =
                    a << 24 | (uint32_t)(y * 8) << 16 | (uint32_t)(x * 10) << 8 | (a ^ 0x33);
            }
            if (x < 12 && y < 12) {
                const uint32_t a = x < 2 ? 0 : (x * 20 + y * 3) % 256, c = a * (y + 1) / 13;
                px(stored.get(), x, y) = a << 24 | c << 16 | (a - c) << 8 | c / 2;
            }
        }
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Surface mine = argb(kW, kH), ref = argb(kW, kH);
        engine::ScreenBlits blits(mine.get());
        uint32_t r = seed;
        auto next = [&](int n) {
            r = r * 1103515245u + 12345u;
            return (int)((r >> 12) % (uint32_t)n);
        };
        for (int i = 0; i < 40; ++i) {
            const int kind = i == 0 ? 4 : next(6), x = next(kW + 30) - 20, y = next(kH + 30) - 20;
            SDL_Rect part{next(8), next(8), 8 + next(20), 6 + next(20)}, at{x, y, 0, 0};
            switch (kind) {
                case 0:
                case 1:
                    blits.copy(solid.get(), part, x, y, nullptr);
                    SDL_SetSurfaceBlendMode(solid.get(), SDL_BLENDMODE_NONE);
                    SDL_BlitSurface(solid.get(), &part, ref.get(), &at);
                    break;
                case 2:
                    blits.blend(seeThrough.get(), part, x, y, nullptr);
                    SDL_SetSurfaceBlendMode(seeThrough.get(), SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(seeThrough.get(), &part, ref.get(), &at);
                    break;
                case 3: {
                    const uint8_t alpha = (uint8_t)(40 + next(200));
                    blits.blendFaded(seeThrough.get(), x, y, alpha);
                    SDL_SetSurfaceBlendMode(seeThrough.get(), SDL_BLENDMODE_BLEND);
                    SDL_SetSurfaceAlphaMod(seeThrough.get(), alpha);
                    SDL_BlitSurface(seeThrough.get(), nullptr, ref.get(), &at);
                    SDL_SetSurfaceAlphaMod(seeThrough.get(), 255);
                    break;
                }
                case 4: {
                    const uint32_t pixel = (uint32_t)next(256) << 24 | (uint32_t)next(1 << 24);
                    blits.fill(pixel);
                    SDL_FillRect(ref.get(), nullptr, pixel);
                    break;
                }
                default:
                    blits.blendPremultiplied(stored.get(), x, y);
                    engine::blendStored(stored.get(), ref.get(), x, y);
            }
            if (i == 25) blits.flush();  // flushing in between changes nothing
        }
        blits.flush();
        EXPECT_EQ(differing(mine.get(), ref.get()), 0);
        EXPECT_GT(blits.pixelsHidden(), 0);
    }
}

// A clear followed by a copy over the whole screen: the clear is not done at all, and a copy that
// covers part of another leaves only that part out.
TEST(ScreenBlits, WhatACopyCoversIsNotDrawn) {
    Surface screen = argb(40, 30), sky = argb(40, 30), room = argb(10, 10);
    SDL_FillRect(sky.get(), nullptr, 0xff2080c0u);
    SDL_FillRect(room.get(), nullptr, 0xff804020u);
    engine::ScreenBlits blits(screen.get());
    blits.fill(0xff000000u);
    blits.copy(sky.get(), {0, 0, 40, 30}, 0, 0, nullptr);
    blits.copy(room.get(), {0, 0, 10, 10}, 35, 5, nullptr);  // 5 of its 10 columns on the screen
    blits.flush();
    EXPECT_EQ(blits.pixelsHidden(), 40 * 30 + 5 * 10) << "the clear, and the sky under the room";
    EXPECT_EQ(blits.pixelsDrawn(), 40 * 30 - 5 * 10 + 5 * 10);
    EXPECT_EQ(px(screen.get(), 36, 6), 0xff804020u);
    EXPECT_EQ(px(screen.get(), 34, 6), 0xff2080c0u);
}
