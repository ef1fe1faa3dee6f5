/*
 * Draws a string by cutting one cell per byte out of a single image. The image and cell size are
 * fixed at creation, setString stores only the text and the resulting size, and draw works out the
 * cells afresh each time.
 */
#include "engine/nodes/LabelAtlas.h"

#include "engine/render/QuadMath.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, float itemWidth,
                               float itemHeight, int startChar) {
    auto* l = new LabelAtlas();
    l->autorelease();
    l->map_ = SpriteFrameCache::instance().frameOrImage(charMapFile);
    l->itemW_ = itemWidth > 0 ? itemWidth : 0;
    l->itemH_ = itemHeight > 0 ? itemHeight : 0;
    l->start_ = startChar;
    // Comes last because the content size is computed from the cell size set above.
    l->setString(text);
    return l;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize({itemW_ * text_.size(), itemH_});
}

void LabelAtlas::draw(Renderer& r, const AffineTransform& m) {
    if (!map_ || !map_->getTexture() || map_->isRotated() || itemW_ <= 0 || itemH_ <= 0) return;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) return;
    const float d = map_->getTexture()->getDensity();
    const Rect area = map_->getRect();
    const float cw = itemW_ * d, ch = itemH_ * d;
    const int cols = (int)(area.size.width / cw), rows = (int)(area.size.height / ch);
    if (cols <= 0 || rows <= 0) return;
    for (size_t i = 0; i < text_.size(); ++i) {
        // The unsigned step keeps bytes above 127 from turning negative. With a start of 48 and 10
        // columns, 'A' (65) gives cell 17, which is column 7 of row 1.
        int cell = (int)(unsigned char)text_[i] - start_;
        if (cell < 0 || cell >= cols * rows) continue;
        Rect src(area.origin.x + (cell % cols) * cw, area.origin.y + (cell / cols) * ch, cw, ch);
        r.drawTexture(map_->getTexture(), src, makeQuad(m, Rect(i * itemW_, 0, itemW_, itemH_)), color,
                      BlendMode::Normal, map_->isOpaque());
    }
}

}  // namespace engine
