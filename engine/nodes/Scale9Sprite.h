#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

#include <string>

namespace engine {

// A picture cut into nine parts by its cap insets (the centre part, in points of the picture):
// corners keep their size, edges stretch along one axis, the centre both ways, to fill the
// content size. Without insets the centre third is the stretchable part. A content size smaller
// than the corners shrinks the corners to fit.
class Scale9Sprite : public Node {
  public:
    // From the loaded frame of that name, else the image file; an empty node when neither exists.
    static Scale9Sprite* create(const std::string& name, Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, Rect capInsets = {});

    void setPreferredSize(Size s) { setContentSize(s); }
    Size getPreferredSize() const { return getContentSize(); }
    void setCapInsets(Rect insets);
    Rect getCapInsets() const { return insets_; }
    Size getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size{}; }

    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;

  private:
    Scale9Sprite() = default;
    RefPtr<SpriteFrame> frame_;
    Rect insets_;
};

}  // namespace engine
