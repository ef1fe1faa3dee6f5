/*
 * Animates press and release with one tagged scale action and then calls the matching optional
 * callback. selected() settles normalScale_ before it enlarges the item, and unselected() returns
 * to that value.
 */
#include "uikit/MenuItemScaleSprite.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"

MenuItemScaleSprite* MenuItemScaleSprite::create(engine::Node* normal, engine::Node* pressed,
                                                 engine::Node* disabled, engine::MenuCallback handler,
                                                 engine::MenuCallback selected,
                                                 engine::MenuCallback unselected) {
    auto* item = new MenuItemScaleSprite();
    item->autorelease();
    item->initWithImages(normal, pressed, disabled, std::move(handler));
    item->selectedCallback_ = std::move(selected);
    item->unselectedCallback_ = std::move(unselected);
    item->normalScale_ = item->getScale();
    return item;
}

void MenuItemScaleSprite::scaleTo(float scale) {
    engine::Action* a = engine::ScaleTo::create(kScaleDuration, scale);
    a->setTag(kScaleActionTag);
    runAction(a);
}

void MenuItemScaleSprite::selected() {
    if (!isEnabled()) return;
    // The callback below may drop the last outside reference to the item, so this one holds it
    // until the method ends.
    engine::RefPtr<MenuItemScaleSprite> keep(this);
    engine::MenuItemSprite::selected();
    // During a running scale getScale() is an in-between value: pressed again at 1.08 with a
    // resting scale of 1, the item must aim for 1.15, not 1.08 * 1.15 = 1.242.
    if (getActionByTag(kScaleActionTag))
        stopActionByTag(kScaleActionTag);  // mid-scale: the resting scale is still normalScale_
    else
        normalScale_ = getScale();
    scaleTo(normalScale_ * kPressedFactor);
    if (selectedCallback_) selectedCallback_(this);  // carries its own target
}

void MenuItemScaleSprite::unselected() {
    if (!isEnabled()) return;
    engine::RefPtr<MenuItemScaleSprite> keep(this);
    engine::MenuItemSprite::unselected();
    stopActionByTag(kScaleActionTag);
    scaleTo(normalScale_);
    if (unselectedCallback_) unselectedCallback_(this);
}
