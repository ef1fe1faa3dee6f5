/*
 * Copies the sprite's x to the scroll view's offset on each position change, without animation and
 * with y at 0.
 */
#include "uikit/SpriteWrapper.h"

SpriteWrapper* SpriteWrapper::spriteWithScrollView(engine::ScrollView* view) {
    auto* s = new SpriteWrapper();
    s->autorelease();
    s->setScrollview(view);
    return s;
}

void SpriteWrapper::setPosition(engine::Vec2 p) {
    engine::Sprite::setPosition(p);
    if (scrollview_) scrollview_->setContentOffset({p.x, 0}, false);
}
