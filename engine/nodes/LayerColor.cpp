/*
 * Paints one rectangle over the layer's content size, with the node's displayed colour and opacity
 * as the fill.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/base/Director.h"
#include "engine/render/QuadMath.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = new LayerColor(color, Size{width, height});
    layer->autorelease();
    return layer;
}

LayerColor::LayerColor(Color4B color, Size size) {
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(size);
    // With cascading off, the walk in Node stops at this layer: children of a shade with alpha 128
    // stay at their own 255, and a fade of the layer's parent does not reach them either.
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
}

Color4B LayerColor::getFillColor() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

void LayerColor::draw(Renderer& r, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    r.fillQuad(makeQuad(nodeToWorld, Rect{0, 0, s.width, s.height}), getFillColor(), BlendMode::Normal);
}

}  // namespace engine
