#include "uikit/ContainerLayer.h"

#include "uikit/ColorOpacity.h"

ContainerLayer* ContainerLayer::create() {
    auto* layer = new ContainerLayer();
    layer->autorelease();
    return layer;
}

ContainerLayer::ContainerLayer() {
    // Children get the opacity handed to them, not multiplied by this layer's as well.
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
}

ContainerLayer::~ContainerLayer() = default;

void ContainerLayer::setColor(engine::Color3B c) {
    engine::Layer::setColor(c);
}

void ContainerLayer::setOpacity(uint8_t o) {
    engine::Layer::setOpacity(o);
    const auto children = getChildren();  // a child may change the tree
    for (engine::Node* child : children)
        if (hasColorOpacityProtocol(child)) child->setOpacity(o);
}
