#pragma once

#include "engine/nodes/Layer.h"

// A plain layer that hands its opacity on to its direct children, so a whole page fades as one.
// Its colour is only stored.
class ContainerLayer : public engine::Layer {
  public:
    static ContainerLayer* create();
    ~ContainerLayer() override;

    void setColor(engine::Color3B c) override;
    // Stores `o`, then gives it to every direct child that takes part in opacity changes.
    void setOpacity(uint8_t o) override;
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

  protected:
    ContainerLayer();
};
