/*
 * Builds autoreleased picture nodes from a sheet frame or an image file and hands opacity changes
 * down to their direct children. Set the picture before centring a child, because the centre comes
 * from the holder's size at that moment.
 */
#include "uikit/TarnSpriteHolder.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "uikit/ColorOpacity.h"

TarnSpriteHolder::TarnSpriteHolder() {
    setCascadeOpacityEnabled(false);  // children get the value handed to them, once
}

TarnSpriteHolder* TarnSpriteHolder::create() {
    auto* h = new TarnSpriteHolder();
    h->autorelease();
    return h;
}

TarnSpriteHolder* TarnSpriteHolder::create(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    TarnSpriteHolder* h = create();
    h->setSpriteFrame(frame);
    return h;
}

TarnSpriteHolder* TarnSpriteHolder::create(const std::string& fileName) {
    engine::Texture* tex = engine::TextureCache::instance().addImage(fileName);
    if (!tex) return nullptr;
    TarnSpriteHolder* h = create();
    h->setTexture(tex);
    return h;
}

TarnSpriteHolder* TarnSpriteHolder::spriteHolderWithFrameOrFile(const std::string& name) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrame(name)) {
        TarnSpriteHolder* h = create(frame);
        h->setDisplayFrameByName(name);
        return h;
    }
    return create(name);
}

// A 100 by 40 holder puts the child at (50, 20); it isn't moved if the size changes later, and it
// keeps its own opacity until the next setOpacity.
void TarnSpriteHolder::addChildAtCenter(engine::Node* child) {
    if (!child) return;
    const engine::Size s = getContentSize();
    child->setPosition(s.width / 2, s.height / 2);
    addChild(child);
}

void TarnSpriteHolder::setOpacity(uint8_t o) {
    engine::Sprite::setOpacity(o);
    const auto children = getChildren();
    for (engine::Node* child : children) {
        // Sprites take the value read back from the holder, other colour nodes the requested one;
        // the rest are skipped.
        if (dynamic_cast<engine::Sprite*>(child))
            child->setOpacity(getOpacity());
        else if (hasColorOpacityProtocol(child))
            child->setOpacity(o);
    }
}
