#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// A picture from a loaded sheet frame, or else from the image file of that name, that hands its
// opacity on to its children (titles and icons put on buttons).
class TarnSpriteHolder : public engine::Sprite {
  public:
    // Null when the name is neither a loaded frame nor a readable image.
    static TarnSpriteHolder* spriteHolderWithFrameOrFile(const std::string& name);
    static TarnSpriteHolder* spriteWithFrameOrFile(const std::string& name) {
        return spriteHolderWithFrameOrFile(name);
    }
    static TarnSpriteHolder* create(engine::SpriteFrame* frame);
    static TarnSpriteHolder* create(const std::string& fileName);
    static TarnSpriteHolder* create();

    // Places the child at the centre of the holder and adds it.
    void addChildAtCenter(engine::Node* child);
    // Own opacity, then the same for every direct child that takes part in opacity changes.
    void setOpacity(uint8_t o) override;

  protected:
    TarnSpriteHolder();
};
