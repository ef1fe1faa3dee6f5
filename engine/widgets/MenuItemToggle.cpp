/*
 * Cycles through sub-items, with only the current one attached as a child. items_ holds references
 * to all of them, index_ names the current state and shown_ the attached node; setSelectedIndex
 * keeps these in step and takes over the sub-item's size.
 */
#include "engine/widgets/MenuItemToggle.h"

namespace engine {

MenuItemToggle* MenuItemToggle::create(MenuCallback callback, std::initializer_list<MenuItem*> items) {
    auto* toggle = new MenuItemToggle();
    toggle->autorelease();
    toggle->setCallback(std::move(callback));
    for (MenuItem* item : items)
        if (item) toggle->items_.emplace_back(item);
    toggle->index_ = 1;  // force the first setSelectedIndex to lay out state 0
    toggle->setSelectedIndex(0);
    return toggle;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    items_.emplace_back(item);
    // The first sub-item is shown at once; later ones wait for their turn.
    if (items_.size() == 1) {
        index_ = 1;
        setSelectedIndex(0);
    }
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= items_.size()) return;
    if (index == index_ && shown_ == items_[index].get()) return;
    index_ = index;
    // items_ still holds a reference, so the detached state survives to be shown again.
    if (shown_) removeChild(shown_, false);
    MenuItem* item = items_[index].get();
    shown_ = item;
    addChild(item, 0);
    const Size s = item->getContentSize();
    setContentSize(s);
    item->setPosition(s.width / 2, s.height / 2);
}

void MenuItemToggle::activate() {
    // Wraps round: with three states, index 2 gives (2 + 1) % 3 = 0. The empty check also prevents
    // a modulo by zero.
    if (isEnabled() && !items_.empty()) setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    // Hidden states are switched too, so whichever is shown next already matches.
    for (auto& item : items_) item->setEnabled(on);
}

}  // namespace engine
