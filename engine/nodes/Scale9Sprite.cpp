/*
 * Draws a picture as a grid of three by three cells, whose outer cells keep their size while the
 * middle ones take the rest of the content size. setCapInsets keeps the centre rectangle within
 * the picture; draw derives the source cuts from it, then the matching destination cuts, and sends
 * one quad for each cell that has an area. Rows are counted from the top, as in the image.
 */
#include "engine/nodes/Scale9Sprite.h"

#include "engine/render/QuadMath.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& name, Rect capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::instance().frameOrImage(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
    auto* s = new Scale9Sprite();
    s->autorelease();
    s->setAnchorPoint({0.5f, 0.5f});
    // Set before the two calls below, since both depend on the frame's original size.
    s->frame_ = frame;
    s->setContentSize(s->getOriginalSize());
    s->setCapInsets(capInsets);
    return s;
}

void Scale9Sprite::setCapInsets(Rect insets) {
    Size o = getOriginalSize();
    if (insets.size.width <= 0 || insets.size.height <= 0)
        insets = Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
    // keep the centre inside the picture
    float x0 = std::clamp(insets.getMinX(), 0.0f, o.width), x1 = std::clamp(insets.getMaxX(), x0, o.width);
    float y0 = std::clamp(insets.getMinY(), 0.0f, o.height), y1 = std::clamp(insets.getMaxY(), y0, o.height);
    insets_ = Rect(x0, y0, x1 - x0, y1 - y0);
}

void Scale9Sprite::draw(Renderer& r, const AffineTransform& m) {
    if (!frame_ || !frame_->getTexture() || frame_->isRotated()) return;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) return;
    const float d = frame_->getTexture()->getDensity();
    const Rect cell = frame_->getRect();
    const Size o = getOriginalSize(), s = getContentSize();
    // Source columns and rows in picture points, top-down for rows as the image is stored.
    const float sx[4] = {0, insets_.getMinX(), insets_.getMaxX(), o.width};
    const float sy[4] = {0, insets_.getMinY(), insets_.getMaxY(), o.height};
    // Destination: fixed borders, the rest to the centre; borders shrink when they do not fit.
    auto split = [](float a, float b, float total, float out[4]) {
        // With borders of 20 and 30 in a total of 25, fx is 0.5: both inner cuts fall at 10, and
        // the centre gets no width.
        float fx = a + b > total && a + b > 0 ? total / (a + b) : 1;
        out[0] = 0;
        out[1] = a * fx;
        out[3] = total;
        out[2] = total - b * fx;
    };
    float dx[4], dyTop[4];
    split(sx[1], o.width - sx[2], s.width, dx);
    split(sy[1], o.height - sy[2], s.height, dyTop);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float w = dx[col + 1] - dx[col], h = dyTop[row + 1] - dyTop[row];
            float sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) continue;
            // The cuts are in points and the texture cell in pixels, hence the factor d.
            Rect src(cell.origin.x + sx[col] * d, cell.origin.y + sy[row] * d, sw * d, sh * d);
            // Node y runs upwards, so the row is turned over: with height 100, a top row of 20
            // spans y 80 to 100.
            Rect dst(dx[col], s.height - dyTop[row + 1], w, h);
            r.drawTexture(frame_->getTexture(), src, makeQuad(m, dst), color, BlendMode::Normal,
                          frame_->isOpaque());
        }
    }
}

}  // namespace engine
