#include "engine/backend/sdl/RotatedBlit.h"

#include "engine/backend/sdl/BlitRows.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Points in half pixels, as SDL rasterises: corners on whole pixels, pixel centres in between.
struct P {
    int64_t x, y;
};

int64_t cross(P a, P b, P c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Floor of a / b for b > 0: a double division cut towards zero (within one of the answer at these
// magnitudes, and quicker than a 64-bit division), then put right by the remainder.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = (int64_t)((double)a / (double)b);
    const int64_t r = a - q * b;
    if (r < 0) --q;
    if (r >= b) ++q;
    return q;
}

// Whether pixels on edge a→b belong to the triangle (the top-left rule, so that the two halves of
// a quad share their diagonal without drawing it twice).
bool topLeft(P a, P b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A straight-alpha pixel with its colour multiplied by its alpha, as SDL's blend first does.
uint32_t premultiplied(uint32_t s) {
    const uint32_t sa = s >> 24;
    if (sa == 255) return s;
    return sa << 24 | (((s >> 16) & 0xff) * sa / 255) << 16 | (((s >> 8) & 0xff) * sa / 255) << 8 |
           (s & 0xff) * sa / 255;
}

// SDL's integer blend of a straight-alpha pixel over another.
void over(uint32_t* out, uint32_t s) {
    if ((s >> 24) != 0) *out = blendPremultipliedPixel(premultiplied(s), *out);
}

struct Blend {
    const uint8_t* base;
    int pitch, w, h;
    SDL_Color tint;
    bool modColor, modAlpha;
    bool store;  // write the texel as it would be blended (colour times alpha) instead of blending it

    void pixel(uint32_t* out, int u, int v) const {
        u = std::clamp(u, 0, w - 1), v = std::clamp(v, 0, h - 1);
        const uint32_t s = reinterpret_cast<const uint32_t*>(base + v * pitch)[u];
        uint32_t sa = s >> 24;
        if (modAlpha) sa = sa * tint.a / 255;
        uint32_t sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
        if (modColor) sr = sr * tint.r / 255, sg = sg * tint.g / 255, sb = sb * tint.b / 255;
        const uint32_t texel = sa << 24 | sr << 16 | sg << 8 | sb;
        if (store)
            *out = sa ? premultiplied(texel) : 0;
        else
            over(out, texel);
    }
};

// A texel coordinate along a span: exactly num / area, stepped without dividing.
struct Stepper {
    int64_t q, r, dq, dr, area;
    // The step per pixel, the same for every row.
    Stepper(int64_t step, int64_t a) : q(0), r(0), area(a) { dq = floorDiv(step, a), dr = step - dq * a; }
    void start(int64_t num) { q = floorDiv(num, area), r = num - q * area; }
    void next() {
        q += dq, r += dr;
        if (r >= area) r -= area, ++q;
    }
};

// One triangle: destination corners d (half pixels), texel corners s (whole texels).
void triangle(const Blend& b, SDL_Surface* dst, P d0, P d1, P d2, P s0, P s1, P s2) {
    int64_t area = cross(d0, d1, d2);
    if (area == 0) return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    // Edge functions w0 (d1→d2), w1 (d2→d0), w2 (d0→d1); inside where each w + bias >= 0.
    const P e[3][2] = {{d1, d2}, {d2, d0}, {d0, d1}};
    int64_t bias[3], stepX[3];
    for (int i = 0; i < 3; ++i) {
        bias[i] = topLeft(e[i][0], e[i][1], clockwise) ? 0 : -1;
        stepX[i] = -2 * (e[i][1].y - e[i][0].y) * sign;
    }
    const int64_t ux0 = s0.x - s2.x, ux1 = s1.x - s2.x, uy0 = s0.y - s2.y, uy1 = s1.y - s2.y;
    const int64_t minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    const int64_t minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int y0 = (int)std::max<int64_t>(0, minY >> 1), y1 = (int)std::min<int64_t>(dst->h, maxY >> 1);
    const int xa = (int)std::max<int64_t>(0, minX >> 1), xb = (int)std::min<int64_t>(dst->w, maxX >> 1);
    Stepper u(stepX[0] * ux0 + stepX[1] * ux1, area), v(stepX[0] * uy0 + stepX[1] * uy1, area);
    for (int y = y0; y < y1; ++y) {
        const P start{2 * (int64_t)xa + 1, 2 * (int64_t)y + 1};
        int64_t w[3];
        int lo = xa, hi = xb;
        for (int i = 0; i < 3; ++i) {
            w[i] = cross(e[i][0], e[i][1], start) * sign;
            const int64_t in = w[i] + bias[i], d = stepX[i];  // inside while in + t * d >= 0
            if (d > 0)
                lo = (int)std::max<int64_t>(lo, xa + floorDiv(-in + d - 1, d));
            else if (d < 0)
                hi = (int)std::min<int64_t>(hi, xa + floorDiv(in, -d) + 1);
            else if (in < 0)
                hi = lo;
        }
        if (lo >= hi) continue;
        const int64_t t = lo - xa;
        const int64_t w0 = w[0] + t * stepX[0], w1 = w[1] + t * stepX[1];
        u.start(w0 * ux0 + w1 * ux1 + s2.x * area);
        v.start(w0 * uy0 + w1 * uy1 + s2.y * area);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
        for (int x = lo; x < hi; ++x, u.next(), v.next()) b.pixel(out + x, (int)u.q, (int)v.q);
    }
}

}  // namespace

void blitRotated(const void* srcPixels, int srcPitch, const SDL_Rect& src, SDL_Surface* dst, SDL_FPoint tl,
                 SDL_FPoint tr, SDL_FPoint bl, SDL_FPoint br, SDL_Color tint, bool store) {
    if (!srcPixels || !dst || src.w <= 0 || src.h <= 0 || tint.a == 0) return;
    const Blend b{static_cast<const uint8_t*>(srcPixels) + src.y * srcPitch + src.x * 4,
                  srcPitch,
                  src.w,
                  src.h,
                  tint,
                  tint.r != 255 || tint.g != 255 || tint.b != 255,
                  tint.a != 255,
                  store};
    auto half = [](SDL_FPoint p) { return P{2 * (int64_t)(int)p.x, 2 * (int64_t)(int)p.y}; };
    // Texels run up to the last one included on the far edges.
    const int64_t u1 = src.w - 1, v1 = src.h - 1;
    triangle(b, dst, half(tl), half(tr), half(bl), P{0, 0}, P{u1, 0}, P{0, v1});
    triangle(b, dst, half(tr), half(br), half(bl), P{u1, 0}, P{u1, v1}, P{0, v1});
}

void blendStored(const SDL_Surface* picture, SDL_Surface* dst, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + picture->w), y1 = std::min(dst->h, y + picture->h);
    if (x1 <= x0 || y1 <= y0) return;
    blendPremultipliedRows(
        static_cast<const uint8_t*>(picture->pixels) + (y0 - y) * picture->pitch + (x0 - x) * 4,
        picture->pitch, static_cast<uint8_t*>(dst->pixels) + y0 * dst->pitch + x0 * 4, dst->pitch, x1 - x0,
        y1 - y0);
}

}  // namespace engine
