#pragma once

namespace engine {
class Node;
}

// What the kit needs from the application: the open-dialog counter and the layer alerts are
// shown in. The application registers itself at start-up; without a host the counter is not
// kept and there is no game layer.
class KitHost {
  public:
    virtual ~KitHost() = default;
    // Both return the count before the change.
    virtual unsigned increaseDialogLayerCount() = 0;
    virtual unsigned decreaseDialogLayerCount() = 0;
    // The tower scene's main layer (alerts live there), or null before it exists.
    virtual engine::Node* gameLayer() = 0;
    // The layout scale every length is multiplied by.
    virtual float getShopScale() const { return 1; }

    static KitHost* get();
    static void set(KitHost* host);

    // Shorthands that tolerate a missing host.
    static unsigned increaseDialogs();
    static unsigned decreaseDialogs();
    static engine::Node* currentGameLayer();
    static float shopScale();
};
