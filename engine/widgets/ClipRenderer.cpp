/*
 * Passes drawing on to another renderer after cutting it to a rectangle. drawTexture() and
 * fillQuad() ask cutQuad() which part of a quad is visible. Upright and quarter-turned quads are
 * cut exactly; at other angles a quad is drawn whole, or dropped when its bounding box misses the
 * clip. Between a successful pushTarget() and its popTarget() drawing goes through uncut.
 */
#include "engine/widgets/ClipRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Serves both as a distance in coordinates and, in cutQuad(), as a share of the quad's side.
constexpr float kEps = 1e-3f;

bool isZero(float v) {
    return std::fabs(v) < kEps;
}

// The range of t in [0, 1] for which origin + t × step stays within [lo, hi].
bool clipRange(float origin, float step, float lo, float hi, float& t0, float& t1) {
    // Without a step t has no influence, and dividing by it must be avoided: the origin is either
    // inside or not.
    if (isZero(step)) return origin >= lo - kEps && origin <= hi + kEps;
    // Origin 10, step 20 and limits 15 to 25 give t from 0.25 to 0.75. A mirrored quad has a
    // negative step, so the two ends may need swapping. t0 and t1 are only narrowed, so the caller
    // sets them to 0 and 1 first.
    float a = (lo - origin) / step, b = (hi - origin) / step;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t1 > t0;
}

Vec2 at(const Quad& q, float u, float v) {
    return q.bl + (q.br - q.bl) * u + (q.tl - q.bl) * v;
}

}  // namespace

ClipRenderer::ClipRenderer(Renderer& inner, const Rect& clip) : inner_(inner), clip_(clip) {
    // Looking one level down is enough, because the outer clip was already narrowed by its own
    // outer one.
    if (auto* outer = dynamic_cast<ClipRenderer*>(&inner)) clip_ = intersect(clip_, outer->clip_);
}

// Returns false when nothing is to be drawn. When out.exact is false the caller has to draw the
// original quad, since u0 to v1 were not worked out.
bool ClipRenderer::cutQuad(const Quad& where, const Rect& clip, Cut& out) {
    const Vec2 eu = where.br - where.bl, ev = where.tl - where.bl;
    out = Cut{};
    out.quad = where;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    bool ok = true;
    if (isZero(eu.y) && isZero(ev.x)) {  // u runs along x, v along y
        ok = clipRange(where.bl.x, eu.x, clip.getMinX(), clip.getMaxX(), u0, u1) &&
             clipRange(where.bl.y, ev.y, clip.getMinY(), clip.getMaxY(), v0, v1);
    } else if (isZero(eu.x) && isZero(ev.y)) {  // quarter turn: u along y, v along x
        ok = clipRange(where.bl.y, eu.y, clip.getMinY(), clip.getMaxY(), u0, u1) &&
             clipRange(where.bl.x, ev.x, clip.getMinX(), clip.getMaxX(), v0, v1);
    } else {
        const float xs[] = {where.bl.x, where.br.x, where.tl.x, where.tr.x};
        const float ys[] = {where.bl.y, where.br.y, where.tl.y, where.tr.y};
        const Rect box{*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), 0, 0};
        const Rect full{box.origin.x, box.origin.y, *std::max_element(xs, xs + 4) - box.origin.x,
                        *std::max_element(ys, ys + 4) - box.origin.y};
        out.exact = false;
        return full.intersectsRect(clip);
    }
    // Slivers thinner than a thousandth of the quad in either direction are dropped.
    if (!ok || u1 - u0 <= kEps || v1 - v0 <= kEps) return false;
    out.u0 = u0, out.u1 = u1, out.v0 = v0, out.v1 = v1;
    out.quad = Quad{at(where, u0, v0), at(where, u1, v0), at(where, u0, v1), at(where, u1, v1)};
    return true;
}

void ClipRenderer::drawTexture(Texture* tex, const Rect& src, const Quad& where, Color4B tint,
                               BlendMode blend, bool opaque) {
    if (targetDepth_ > 0) return inner_.drawTexture(tex, src, where, tint, blend, opaque);
    Cut cut;
    if (!cutQuad(where, clip_, cut)) return;
    if (!cut.exact) return inner_.drawTexture(tex, src, where, tint, blend, opaque);
    // u runs left to right across src; v runs from its bottom row (v 0) up to its top row (v 1).
    const Rect part{src.origin.x + cut.u0 * src.size.width, src.origin.y + (1 - cut.v1) * src.size.height,
                    (cut.u1 - cut.u0) * src.size.width, (cut.v1 - cut.v0) * src.size.height};
    inner_.drawTexture(tex, part, cut.quad, tint, blend, opaque);  // a part of an opaque cell is opaque
}

void ClipRenderer::fillQuad(const Quad& where, Color4B color, BlendMode blend) {
    if (targetDepth_ > 0) return inner_.fillQuad(where, color, blend);
    Cut cut;
    if (!cutQuad(where, clip_, cut)) return;
    inner_.fillQuad(cut.exact ? cut.quad : where, color, blend);
}

bool ClipRenderer::pushTarget(Texture* target) {
    // Only a successful push is counted, so a failed one must not be paired with popTarget().
    if (!inner_.pushTarget(target)) return false;
    ++targetDepth_;
    return true;
}

void ClipRenderer::popTarget() {
    if (targetDepth_ > 0) --targetDepth_;
    inner_.popTarget();
}

}  // namespace engine
