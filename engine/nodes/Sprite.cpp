/*
 * Turns a sprite frame, which may be trimmed or stored turned in its sheet, into one textured
 * quad. Pictures reach the sprite through setSpriteFrame, which also takes the content size from
 * the frame. draw and drawClipped share drawPart: it places the cell in node space, cuts it by the
 * clip, maps the rest back to pixels of the upright picture and from there to the sheet.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/QuadMath.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    auto* s = new Sprite();
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = create();
    if (Texture* t = TextureCache::instance().addImage(file)) s->setTexture(t);
    // Kept even when the image did not load, so getDisplayFrameName still returns the name asked
    // for.
    s->frameName_ = file;
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* s = create();
    s->setDisplayFrameByName(name);
    // Needed as well, because setDisplayFrameByName leaves the name alone when it finds nothing.
    s->frameName_ = name;
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = create();
    s->setSpriteFrame(frame);
    return s;
}

Sprite* Sprite::createWithTexture(Texture* tex) {
    Sprite* s = create();
    s->setTexture(tex);
    return s;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size{});
}

void Sprite::setTexture(Texture* tex) {
    setSpriteFrame(tex ? SpriteFrame::createWithTexture(tex) : nullptr);
}

void Sprite::setDisplayFrameByName(const std::string& name) {
    if (SpriteFrame* f = SpriteFrameCache::instance().frameOrImage(name)) {
        setSpriteFrame(f);
        frameName_ = name;
    }
}

void Sprite::draw(Renderer& r, const AffineTransform& m) {
    drawPart(r, m, nullptr);
}

void Sprite::drawClipped(Renderer& r, const AffineTransform& m, const Rect& clip) {
    drawPart(r, m, &clip);
}

void Sprite::drawPart(Renderer& r, const AffineTransform& m, const Rect* clip) {
    if (!frame_ || !frame_->getTexture()) return;
    Color4B color = tint();
    if (color.a == 0) return;
    const float d = frame_->getTexture()->getDensity();
    const Rect cell = frame_->getRect();
    const bool rot = frame_->isRotated();
    // A turned cell has its sides exchanged: 30 by 50 in the sheet is a picture 50 wide and 30
    // high.
    const float imgW = rot ? cell.size.height : cell.size.width;  // pixels, upright
    const float imgH = rot ? cell.size.width : cell.size.height;
    const Size content = getContentSize();
    const Size orig = frame_->getOriginalSize();

    // Where the (possibly trimmed) cell sits in node space, after flips.
    Rect c(frame_->getOffset().x / d, orig.height - (frame_->getOffset().y + imgH) / d, imgW / d, imgH / d);
    // Mirrored within the whole content box, not the trimmed cell, so the trimmed margins change
    // sides. With content 100 wide, a cell from 10 to 40 moves to 60 to 90.
    if (flipX_) c.origin.x = content.width - c.getMaxX();
    if (flipY_) c.origin.y = content.height - c.getMaxY();
    Rect shown = c;
    if (clip) {
        float x0 = std::max(c.getMinX(), clip->getMinX()), x1 = std::min(c.getMaxX(), clip->getMaxX());
        float y0 = std::max(c.getMinY(), clip->getMinY()), y1 = std::min(c.getMaxY(), clip->getMaxY());
        if (x1 <= x0 || y1 <= y0) return;
        shown = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // Fractions of the upright picture that are shown (x right, y down).
    float fx0 = (shown.getMinX() - c.getMinX()) / c.size.width,
          fx1 = (shown.getMaxX() - c.getMinX()) / c.size.width;
    float fy0 = (c.getMaxY() - shown.getMaxY()) / c.size.height,
          fy1 = (c.getMaxY() - shown.getMinY()) / c.size.height;
    // A flipped sprite shows the opposite part of its picture: if the clip leaves the left
    // quarter, 0 to 0.25, the pixels come from 0.75 to 1.
    if (flipX_) std::tie(fx0, fx1) = std::make_pair(1 - fx1, 1 - fx0);
    if (flipY_) std::tie(fy0, fy1) = std::make_pair(1 - fy1, 1 - fy0);
    float ix0 = fx0 * imgW, ix1 = fx1 * imgW, iy0 = fy0 * imgH, iy1 = fy1 * imgH;

    Quad q = makeQuad(m, shown);  // upright picture corners as displayed
    // The fractions only choose which pixels are used; exchanging the corners makes them run the
    // other way.
    if (flipX_) std::swap(q.tl, q.tr), std::swap(q.bl, q.br);
    if (flipY_) std::swap(q.tl, q.bl), std::swap(q.tr, q.br);
    Rect src;
    if (!rot) {
        src = Rect(cell.origin.x + ix0, cell.origin.y + iy0, ix1 - ix0, iy1 - iy0);
    } else {
        // Stored turned clockwise: stored top-left is the picture's bottom-left.
        src = Rect(cell.origin.x + imgH - iy1, cell.origin.y + ix0, iy1 - iy0, ix1 - ix0);
        // src follows the stored orientation, so the corners turn with it. With imgH 30, the
        // picture's top ten rows come from stored columns 20 to 30.
        q = Quad{q.br, q.tr, q.bl, q.tl};
    }
    r.drawTexture(frame_->getTexture(), src, q, color, blend_, frame_->isOpaque());
}

// The second parameter, the capacity, is ignored.
SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int) {
    auto* b = new SpriteBatchNode();
    b->texture_ = TextureCache::instance().addImage(file);
    b->autorelease();
    return b;
}

}  // namespace engine
