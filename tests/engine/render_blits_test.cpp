// The headless screen's own blit loops and their list: the same bytes as SDL's blits.
#include "engine/backend/sdl/BlitRows.h"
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
// blend loop gives SDL_BlitSurface's bytes, in the four-pixel steps and in the row ends (the odd
// width leaves 3 pixels a row to the one-pixel loop).
TEST(BlitRows, BlendGivesSdlsBytesForEveryAlphaAndColour) {
    constexpr int kW = 251, kH = 256 * 256 * 8 / kW + 1;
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
// four-pixel steps as one by one: c + d * (255 - a) / 255, and a pixel of alpha 0 leaves the screen.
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
