/*
 * Implements a software rasteriser on a plain array of straight-alpha pixels, together with colour
 * helpers and a small random generator. Shapes clip a bounding box to the canvas, test pixel
 * centres and hand the hits to plot(), which does the blending; the blits go through plot() too.
 * The whole-picture filters and the copying methods work on the pixel array directly and replace
 * values instead of blending. Reading outside the canvas gives a transparent pixel and writing
 * there does nothing, and several methods lean on that at the borders.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Clamps before adding the half that rounds to nearest, so the largest value is 255.5 and still
// truncates to 255 instead of wrapping.
uint8_t clamp8(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

// Takes 0xRRGGBB; the narrowing casts keep the low byte of each shift, so 0x8fd0f5 gives 143, 208,
// 245 and bits above the low 24 are dropped.
Col rgb(uint32_t hex) {
    return Col{uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255};
}

Col rgba(uint32_t hex, uint8_t alpha) {
    Col c = rgb(hex);
    c.a = alpha;
    return c;
}

Col withAlpha(Col c, uint8_t alpha) {
    c.a = alpha;
    return c;
}

// Below 1 the factor scales the channels; above 1 its excess is the share of the way to white. A
// channel of 100 becomes 50 at 0.5 and 178 at 1.5 (100 + 155 * 0.5, rounded). Alpha is kept.
Col shade(Col c, float f) {
    if (f <= 1) return Col{clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f), c.a};
    float t = f - 1;
    return Col{clamp8(c.r + (255 - c.r) * t), clamp8(c.g + (255 - c.g) * t), clamp8(c.b + (255 - c.b) * t),
               c.a};
}

Col mix(Col a, Col b, float t) {
    return Col{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t),
               clamp8(a.a + (b.a - a.a) * t)};
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h)) {}

// The transparent result for outside positions lets outline() and edgeShade() look past the border
// without checks of their own.
Col Canvas::get(int x, int y) const {
    return inside(x, y) ? px_[size_t(y) * w_ + x] : Col{};
}

void Canvas::set(int x, int y, Col c) {
    if (inside(x, y)) px_[size_t(y) * w_ + x] = c;
}

// Source-over blending for straight alpha: colours are weighted by coverage, then divided by the
// resulting alpha. White at alpha 128 over opaque black gives a grey of 128 at alpha 255. An
// invisible destination takes the source as it is, so its leftover colour cannot bleed in.
void Canvas::plot(int x, int y, Col c) {
    if (!inside(x, y) || c.a == 0) return;
    Col& d = px_[size_t(y) * w_ + x];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    auto ch = [&](uint8_t s, uint8_t dd) { return clamp8((s * sa + dd * da * (1 - sa)) / oa); };
    d = Col{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp8(oa * 255)};
}

void Canvas::clear(Col c) {
    std::fill(px_.begin(), px_.end(), c);
}

void Canvas::rect(float x, float y, float w, float h, Col c) {
    // A pixel belongs to the rectangle when its centre lies in [x, x + w): x = 1.5 and w = 2 fill
    // columns 1 and 2. The half-open range lets neighbouring rectangles meet without a gap or a
    // doubly blended column.
    int x0 = int(std::ceil(x - 0.5f)), x1 = int(std::ceil(x + w - 0.5f));
    int y0 = int(std::ceil(y - 0.5f)), y1 = int(std::ceil(y + h - 0.5f));
    for (int yy = std::max(0, y0); yy < std::min(h_, y1); ++yy)
        for (int xx = std::max(0, x0); xx < std::min(w_, x1); ++xx) plot(xx, yy, c);
}

void Canvas::frame(float x, float y, float w, float h, Col c, float t) {
    rect(x, y, w, t, c);
    rect(x, y + h - t, w, t, c);
    // The side bars leave out the corners already covered by the top and bottom bars; otherwise a
    // translucent colour would be blended twice there.
    rect(x, y + t, t, h - 2 * t, c);
    rect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::round(float x, float y, float w, float h, float r, Col c) {
    r = std::min({r, w / 2, h / 2});
    int y0 = std::max(0, int(std::floor(y))), y1 = std::min(h_, int(std::ceil(y + h)));
    int x0 = std::max(0, int(std::floor(x))), x1 = std::min(w_, int(std::ceil(x + w)));
    for (int yy = y0; yy < y1; ++yy) {
        float py = yy + 0.5f;
        if (py < y || py > y + h) continue;
        for (int xx = x0; xx < x1; ++xx) {
            float pxx = xx + 0.5f;
            if (pxx < x || pxx > x + w) continue;
            // Finds the nearest point of the inner rectangle, the shape shrunk by r on each side.
            // Along the straight edges the distance never exceeds r, so only the corners get cut;
            // the extra 0.25 makes them slightly fuller.
            float cx = std::clamp(pxx, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
            float dx = pxx - cx, dy = py - cy;
            if (dx * dx + dy * dy <= r * r + 0.25f) plot(xx, yy, c);
        }
    }
}

void Canvas::roundFrame(float x, float y, float w, float h, float r, Col c, float t) {
    // Draws the full shape on a scratch canvas, erases the inner shape from it and blits the rest.
    // Punching the hole in this canvas instead would also erase what was already painted there.
    Canvas tmp(w_, h_);
    tmp.round(x, y, w, h, r, c);
    Col clearCol{};
    Canvas hole(w_, h_);
    hole.round(x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0f, r - t), Col{0, 0, 0, 255});
    for (int i = 0; i < w_ * h_; ++i)
        if (hole.px_[i].a) tmp.px_[i] = clearCol;
    blit(tmp, 0, 0);
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Col c) {
    if (rx <= 0 || ry <= 0) return;
    int y0 = std::max(0, int(std::floor(cy - ry))), y1 = std::min(h_, int(std::ceil(cy + ry)) + 1);
    int x0 = std::max(0, int(std::floor(cx - rx))), x1 = std::min(w_, int(std::ceil(cx + rx)) + 1);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            float dx = (xx + 0.5f - cx) / rx, dy = (yy + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) plot(xx, yy, c);
        }
}

void Canvas::ring(float cx, float cy, float rx, float ry, float t, Col c) {
    int y0 = std::max(0, int(std::floor(cy - ry))), y1 = std::min(h_, int(std::ceil(cy + ry)) + 1);
    int x0 = std::max(0, int(std::floor(cx - rx))), x1 = std::min(w_, int(std::ceil(cx + rx)) + 1);
    // The floor of 0.01 avoids a division by zero when the ring is as thick as its radius; it then
    // comes out as a practically full disc.
    float irx = std::max(0.01f, rx - t), iry = std::max(0.01f, ry - t);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            float dx = (xx + 0.5f - cx), dy = (yy + 0.5f - cy);
            float o = (dx / rx) * (dx / rx) + (dy / ry) * (dy / ry);
            float i = (dx / irx) * (dx / irx) + (dy / iry) * (dy / iry);
            if (o <= 1.0f && i > 1.0f) plot(xx, yy, c);
        }
}

void Canvas::arc(float cx, float cy, float r, float t, float a0, float a1, Col c) {
    int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(h_, int(std::ceil(cy + r)) + 1);
    int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(w_, int(std::ceil(cx + r)) + 1);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            float dx = xx + 0.5f - cx, dy = yy + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > r || d < r - t) continue;
            // The angle is moved into [a0, a0 + 360) before it is compared with a1. Straight up is
            // -90 from atan2, so for an arc from 180 to 360 it becomes 270 and counts as inside.
            float a = std::atan2(dy, dx) * 180 / kPi;
            while (a < a0) a += 360;
            while (a >= a0 + 360) a -= 360;
            if (a <= a1) plot(xx, yy, c);
        }
}

void Canvas::pie(float cx, float cy, float r, float a0, float a1, Col c) {
    int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(h_, int(std::ceil(cy + r)) + 1);
    int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(w_, int(std::ceil(cx + r)) + 1);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            float dx = xx + 0.5f - cx, dy = yy + 0.5f - cy;
            if (dx * dx + dy * dy > r * r) continue;
            float a = std::atan2(dy, dx) * 180 / kPi;
            while (a < a0) a += 360;
            while (a >= a0 + 360) a -= 360;
            if (a <= a1) plot(xx, yy, c);
        }
}

void Canvas::line(float x0, float y0, float x1, float y1, float t, Col c) {
    float r = t / 2;
    int bx0 = std::max(0, int(std::floor(std::min(x0, x1) - r))),
        bx1 = std::min(w_, int(std::ceil(std::max(x0, x1) + r)) + 1);
    int by0 = std::max(0, int(std::floor(std::min(y0, y1) - r))),
        by1 = std::min(h_, int(std::ceil(std::max(y0, y1) + r)) + 1);
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int yy = by0; yy < by1; ++yy)
        for (int xx = bx0; xx < bx1; ++xx) {
            float px = xx + 0.5f, py = yy + 0.5f;
            // u is the position of the closest point along the segment. Clamping it to 0..1 gives
            // round ends, and a segment of zero length becomes a dot of diameter t instead of
            // dividing by zero.
            float u = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0;
            float ex = px - (x0 + u * dx), ey = py - (y0 + u * dy);
            if (ex * ex + ey * ey <= r * r + 0.1f) plot(xx, yy, c);
        }
}

void Canvas::poly(std::initializer_list<P> pts, Col c) {
    poly(std::vector<P>(pts), c);
}

void Canvas::poly(const std::vector<P>& pts, Col c) {
    if (pts.size() < 3) return;
    float miny = pts[0].y, maxy = pts[0].y;
    for (const P& p : pts) miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    int y0 = std::max(0, int(std::floor(miny))), y1 = std::min(h_, int(std::ceil(maxy)) + 1);
    std::vector<float> xs;
    for (int yy = y0; yy < y1; ++yy) {
        float py = yy + 0.5f;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            P a = pts[i], b = pts[(i + 1) % pts.size()];
            // Half-open on both sides, so a vertex lying exactly on the scan line counts once for
            // the two edges passing through it. Horizontal edges never match, which also keeps the
            // division below valid.
            if ((a.y <= py && b.y > py) || (b.y <= py && a.y > py))
                xs.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings are filled in pairs, the even-odd rule: where an outline overlaps
        // itself, the doubly covered part stays empty.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int xx = std::max(0, int(std::ceil(xs[i] - 0.5f)));
                 xx < std::min(w_, int(std::ceil(xs[i + 1] - 0.5f))); ++xx)
                plot(xx, yy, c);
    }
}

void Canvas::vgrad(float x, float y, float w, float h, Col top, Col bottom) {
    // A fractional height is cut to whole rows, at least one. Three rows take mix factors 0, 0.5
    // and 1, so both end colours appear; a single row is all top colour.
    int n = std::max(1, int(h));
    for (int i = 0; i < n; ++i) rect(x, y + i, w, 1, mix(top, bottom, n > 1 ? float(i) / (n - 1) : 0));
}

void Canvas::hgrad(float x, float y, float w, float h, Col left, Col right) {
    int n = std::max(1, int(w));
    for (int i = 0; i < n; ++i) rect(x + i, y, 1, h, mix(left, right, n > 1 ? float(i) / (n - 1) : 0));
}

void Canvas::star(float cx, float cy, float r, float inner, int points, Col c, float rotDeg) {
    std::vector<P> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate: five points give ten vertices 36 degrees apart. The default
        // rotation of -90 puts the first tip straight up.
        float a = (rotDeg + i * 180.0f / points) * kPi / 180;
        float rr = (i % 2) ? inner : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    poly(pts, c);
}

void Canvas::blit(const Canvas& src, int x, int y, float alpha) {
    for (int yy = 0; yy < src.h_; ++yy)
        for (int xx = 0; xx < src.w_; ++xx) {
            Col c = src.px_[size_t(yy) * src.w_ + xx];
            if (alpha < 1) c.a = clamp8(c.a * alpha);
            plot(x + xx, y + yy, c);
        }
}

void Canvas::blitScaled(const Canvas& src, float x, float y, float s, float alpha) {
    int dw = int(std::lround(src.w_ * s)), dh = int(std::lround(src.h_ * s));
    int ox = int(std::lround(x)), oy = int(std::lround(y));
    for (int yy = 0; yy < dh; ++yy)
        for (int xx = 0; xx < dw; ++xx) {
            Col c;
            if (s >= 1) {
                c = src.get(int(xx / s), int(yy / s));
            } else {
                // When shrinking, a target pixel averages the source box it covers; at s = 0.5,
                // column 3 reads source columns 6 and 7. The box has at least one pixel in each
                // direction.
                int sx0 = int(xx / s), sx1 = std::max(sx0 + 1, int((xx + 1) / s));
                int sy0 = int(yy / s), sy1 = std::max(sy0 + 1, int((yy + 1) / s));
                float r = 0, g = 0, b = 0, a = 0;
                int n = 0;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx) {
                        Col p = src.get(sx, sy);
                        float pa = p.a / 255.0f;
                        // Colours are summed weighted by alpha, so transparent source pixels do
                        // not darken the edge; alpha itself is averaged over all n pixels of the
                        // box.
                        r += p.r * pa, g += p.g * pa, b += p.b * pa, a += pa;
                        ++n;
                    }
                if (a > 0) c = Col{clamp8(r / a), clamp8(g / a), clamp8(b / a), clamp8(a / n * 255)};
            }
            if (alpha < 1) c.a = clamp8(c.a * alpha);
            plot(ox + xx, oy + yy, c);
        }
}

void Canvas::blitRotated(const Canvas& src, float px, float py, float deg, float x, float y) {
    float a = deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
    // The full diagonal is far enough to reach every source pixel from any pivot inside the
    // picture. Walking over target pixels and mapping them back leaves no holes, which rotating
    // source pixels forwards would.
    float rad = std::sqrt(float(src.w_ * src.w_ + src.h_ * src.h_));
    for (int yy = int(y - rad); yy <= int(y + rad); ++yy)
        for (int xx = int(x - rad); xx <= int(x + rad); ++xx) {
            float dx = xx + 0.5f - x, dy = yy + 0.5f - y;
            // inverse rotation (clockwise on screen with y down is a positive angle)
            float sx = dx * ca + dy * sa + px, sy = -dx * sa + dy * ca + py;
            if (sx < 0 || sy < 0 || sx >= src.w_ || sy >= src.h_) continue;
            plot(xx, yy, src.get(int(sx), int(sy)));
        }
}

void Canvas::outline(Col c, uint8_t threshold) {
    // Results go to a copy while the tests read the old pixels; writing in place would let fresh
    // outline pixels count as opaque and spread the line across the picture.
    std::vector<Col> out = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (px_[size_t(y) * w_ + x].a >= threshold) continue;
            bool touch = get(x - 1, y).a >= threshold || get(x + 1, y).a >= threshold ||
                         get(x, y - 1).a >= threshold || get(x, y + 1).a >= threshold;
            if (touch) out[size_t(y) * w_ + x] = c;
        }
    px_.swap(out);
}

void Canvas::edgeShade(float f) {
    std::vector<Col> out = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Col p = px_[size_t(y) * w_ + x];
            if (p.a < 128) continue;
            if (get(x + 1, y).a < 128 || get(x, y + 1).a < 128) out[size_t(y) * w_ + x] = shade(p, f);
        }
    px_.swap(out);
}

void Canvas::flipH() {
    for (int y = 0; y < h_; ++y) std::reverse(px_.begin() + size_t(y) * w_, px_.begin() + size_t(y + 1) * w_);
}

void Canvas::tint(Col c) {
    for (Col& p : px_)
        p = Col{uint8_t(p.r * c.r / 255), uint8_t(p.g * c.g / 255), uint8_t(p.b * c.b / 255), p.a};
}

void Canvas::fade(float alpha) {
    for (Col& p : px_) p.a = clamp8(p.a * alpha);
}

Canvas Canvas::scaled2() const {
    Canvas out(w_ * 2, h_ * 2);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.px_[size_t(y) * out.w_ + x] = px_[size_t(y / 2) * w_ + x / 2];
    return out;
}

// Odd sizes cannot consist of 2 x 2 blocks. Comparison is exact on all four channels, so even
// transparent pixels must agree in their hidden colour.
bool Canvas::isDoubled() const {
    if (w_ % 2 || h_ % 2) return false;
    auto same = [](Col a, Col b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (int y = 0; y < h_; y += 2)
        for (int x = 0; x < w_; x += 2) {
            const Col c = get(x, y);
            if (!same(c, get(x + 1, y)) || !same(c, get(x, y + 1)) || !same(c, get(x + 1, y + 1)))
                return false;
        }
    return true;
}

Canvas Canvas::halved() const {
    // Keeps the top-left pixel of each block, so it loses nothing only when isDoubled() holds.
    Canvas out(w_ / 2, h_ / 2);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.px_[size_t(y) * out.w_ + x] = px_[size_t(y * 2) * w_ + x * 2];
    return out;
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.set(xx, yy, get(x + xx, y + yy));
    return out;
}

Rng Rng::of(const std::string& name) {
    // FNV-1a hash of the name. Reading it as unsigned char keeps bytes above 127 from being
    // sign-extended into the hash.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return Rng(h);
}

uint32_t Rng::next() {
    // Xorshift maps zero to zero and a non-zero state never to zero, which is why the constructor
    // replaces a zero seed.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

int Rng::range(int lo, int hi) {
    // Needs hi >= lo; hi = lo - 1 would make the divisor zero. range(1, 6) is 1 plus a remainder
    // from 0 to 5.
    return lo + int(next() % uint32_t(hi - lo + 1));
}

float Rng::unit() {
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return (next() >> 8) / float(1 << 24);
}

}  // namespace artgen
