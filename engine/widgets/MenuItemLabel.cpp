/*
 * Shows press and disable states by changing the item's scale and the label's colour, saving the
 * earlier value of each so it can be put back.
 */
#include "engine/widgets/MenuItemLabel.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, MenuCallback callback) {
    auto* item = new MenuItemLabel();
    item->autorelease();
    item->setCallback(std::move(callback));
    item->setLabel(label);
    return item;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label_) return;
    label_->setAnchorPoint({0, 0});
    label_->setPosition(0, 0);
    addChild(label_);
    setContentSize(label_->getContentSize());
    enabledColor_ = label_->getColor();
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // Saved only on the first press; a repeated call would otherwise save the enlarged scale and
    // grow it to 1.44.
    if (!isSelected()) restScale_ = getScale();
    MenuItem::selected();
    setScale(restScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    if (isSelected()) setScale(restScale_);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool on) {
    // Compared before the base class stores the new flag, so disabling twice cannot save the
    // disabled colour as the enabled one.
    if (on != isEnabled() && label_) {
        if (!on) enabledColor_ = label_->getColor();
        label_->setColor(on ? enabledColor_ : disabledColor_);
    }
    MenuItem::setEnabled(on);
}

}  // namespace engine
