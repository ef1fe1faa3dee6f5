#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

// A layer filled with one colour over its content size. Its opacity is the fill's alpha, so it
// does not pass opacity or colour on to its children.
class LayerColor : public Layer {
  public:
    LayerColor(Color4B color, Size size);
    // Default size: the window.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    // Colour and opacity as displayed (after what the parents pass on).
    Color4B getFillColor() const;
    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
