#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"

namespace engine {

// A named picture inside a texture (a sheet cell, or a whole image). Rects are texture pixels.
class SpriteFrame : public Ref {
  public:
    // `rect` is the cell in the texture as stored (w × h swapped when `rotated`, which means stored
    // turned 90° clockwise). `offset` is where the trimmed cell sits in the untrimmed picture.
    static SpriteFrame* create(Texture* tex, const Rect& rect, bool rotated = false, Vec2 offset = {},
                               Size originalPixels = {});
    static SpriteFrame* createWithTexture(Texture* tex);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSizeInPixels() const { return original_; }
    // Untrimmed size in points.
    Size getOriginalSize() const;
    // Every pixel of the cell is fully opaque (found when its sheet loads), so it can be copied
    // onto the screen instead of blended.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

  private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    bool opaque_ = false;
    Vec2 offset_;
    Size original_;
};

}  // namespace engine
