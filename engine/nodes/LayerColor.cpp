#include "engine/nodes/LayerColor.h"

#include "engine/base/Director.h"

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
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
}

Color4B LayerColor::getFillColor() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

// The fill is drawn by the renderer layer, which provides this function's real body.
void LayerColor::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
