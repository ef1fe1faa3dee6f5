/*
 * Builds autoreleased frames that hold a reference to their texture, and converts their untrimmed
 * pixel size to points by its density.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* tex, const Rect& rect, bool rotated, Vec2 offset,
                                 Size originalPixels) {
    auto* f = new SpriteFrame();
    f->texture_ = tex;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // Without an original size the cell counts as untrimmed; a rotated cell stored as 30 x 50
    // gives 50 x 30.
    if (originalPixels.width <= 0 || originalPixels.height <= 0)
        originalPixels = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
    f->original_ = originalPixels;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* tex) {
    if (!tex) return nullptr;
    SpriteFrame* f = create(tex, Rect(0, 0, (float)tex->getPixelsWide(), (float)tex->getPixelsHigh()));
    // Frames made by create alone stay non-opaque until setOpaque is called.
    f->opaque_ = tex->isOpaque();
    return f;
}

Size SpriteFrame::getOriginalSize() const {
    float d = texture_ ? texture_->getDensity() : 1.0f;
    return {original_.width / d, original_.height / d};
}

}  // namespace engine
