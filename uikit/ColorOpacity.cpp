/*
 * Decides by runtime type which nodes accept opacity from a container, as ContainerLayer does for
 * its direct children.
 */
#include "uikit/ColorOpacity.h"

#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ControlSwitch.h"
#include "engine/widgets/MenuItem.h"
#include "uikit/ContainerLayer.h"
#include "uikit/DialogLayer.h"

bool hasColorOpacityProtocol(const engine::Node* n) {
    using namespace engine;
    // The casts also match subclasses, so MenuItem covers the sprite items as well. A null node
    // matches none of them and gives false.
    return dynamic_cast<const Sprite*>(n) || dynamic_cast<const LabelAtlas*>(n) ||
           dynamic_cast<const Scale9Sprite*>(n) || dynamic_cast<const LayerColor*>(n) ||
           dynamic_cast<const ProgressTimer*>(n) || dynamic_cast<const MenuItem*>(n) ||
           dynamic_cast<const ControlSwitch*>(n) || dynamic_cast<const ContainerLayer*>(n) ||
           dynamic_cast<const DialogLayer*>(n);
}
