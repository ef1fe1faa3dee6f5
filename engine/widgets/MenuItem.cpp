#include "engine/widgets/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback) {
    auto* item = new MenuItem();
    item->autorelease();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);  // the handler may remove the item
    MenuCallback cb = callback_;  // and may replace the call-back
    cb(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool on) {
    enabled_ = on;
}

}  // namespace engine
