/*
 * Keeps up to three pictures as children and makes one visible according to the enabled and
 * selected flags. The setters go through replace, which swaps the child and refreshes size and
 * visibility; state changes update the base flags first, then choose the picture again.
 */
#include "engine/widgets/MenuItemSprite.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    auto* item = new MenuItemSprite();
    item->autorelease();
    item->initWithImages(normal, selected, disabled, std::move(callback));
    return item;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(Node*& slot, Node* image) {
    if (image == slot) return;
    Node* old = slot;
    // The slot refers to one of the three members, so it must be overwritten before the test
    // below, which looks for other slots still holding the old picture.
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        // A picture already serving another state is a child by now and must not be added twice.
        if (image->getParent() != this) addChild(image, 0);
    }
    // One picture may serve two states; drop the old one only when no state shows it any more.
    if (old && old != normal_ && old != selected_ && old != disabled_ && old->getParent() == this)
        removeChild(old, true);
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(normal_, image);
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(disabled_, image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // The normal picture is the fallback. A disabled item without a disabled picture shows it even
    // while selected, because the pressed picture needs an enabled item.
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    // Compares nodes, not slots, so a picture shared by two states gets the same answer each time.
    for (Node* n : {normal_, selected_, disabled_})
        if (n) n->setVisible(n == shown);
}

}  // namespace engine
