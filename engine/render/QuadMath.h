#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

// The corners of `r` (node space) mapped to world points.
inline Quad makeQuad(const AffineTransform& m, const Rect& r) {
    return {m.apply(Vec2{r.getMinX(), r.getMinY()}), m.apply(Vec2{r.getMaxX(), r.getMinY()}),
            m.apply(Vec2{r.getMinX(), r.getMaxY()}), m.apply(Vec2{r.getMaxX(), r.getMaxY()})};
}

}  // namespace engine
