#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

#include <string>

namespace engine {

// Text drawn from an image of equal cells (left to right, then down), the first cell showing
// `startChar`. Cell sizes are in points (pixels = points × the image's density). Characters without
// a cell leave a blank. Anchor (0, 0); content size = text length × cell width by cell height.
class LabelAtlas : public Node {
  public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, float itemWidth,
                              float itemHeight, int startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;

  private:
    LabelAtlas() = default;
    std::string text_;
    RefPtr<SpriteFrame> map_;
    float itemW_ = 0, itemH_ = 0;
    int start_ = '0';
};

}  // namespace engine
