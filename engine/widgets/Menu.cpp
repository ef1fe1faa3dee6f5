/*
 * Tracks one finger across the menu's children and activates the item it is on when lifted.
 * itemForTouch does the hit test, and select moves the pressed state from one item to the next,
 * keeping selectedItem_ in step. tracking_ and touchId_ are set together when a touch is accepted
 * and cleared together when it ends, is cancelled or the menu leaves the scene. The align methods
 * place the children around the menu's origin, in child order.
 */
#include "engine/widgets/Menu.h"

#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/widgets/WidgetUtil.h"

namespace engine {

Menu* Menu::create() {
    return create({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = new Menu();
    menu->autorelease();
    menu->initWithItems(items);
    return menu;
}

Menu::Menu() {
    const Size win = Director::getInstance()->getWinSize();
    setAnchorPoint({0, 0});
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

bool Menu::initWithItems(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items)
        if (item) addChild(item);
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const auto& kids = getChildren();
    // Runs backwards so that, where items overlap, the later child wins. Children that are not
    // menu items are passed over.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Repeated moves over the same item stop here, so selected() runs once per entry. A null item
    // just clears the selection.
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

bool Menu::onTouchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isRunning() || !isVisibleInTree(this)) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    RefPtr<Menu> keep(this);
    tracking_ = true;
    touchId_ = touch->getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    RefPtr<Menu> keep(this);
    // Off the items this selects null, but tracking goes on, so sliding back on to an item presses
    // it again.
    select(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    RefPtr<Menu> keep(this);
    tracking_ = false;
    touchId_ = -1;
    // The selection is taken out of the menu before the handler runs, since the handler may remove
    // the item or touch the menu again; the local reference keeps the item alive meanwhile.
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_ = nullptr;
    if (item) {
        // Must come before activate: a toggle swaps its sub-item there, and the pressed state has
        // to be taken off the one that received it.
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    RefPtr<Menu> keep(this);
    tracking_ = false;
    touchId_ = -1;
    select(nullptr);
}

void Menu::onExit() {
    // A touch cut short by leaving the scene releases its item without activating it, so the menu
    // can take touches when it returns.
    if (tracking_) {
        tracking_ = false;
        touchId_ = -1;
        select(nullptr);
    }
    Layer::onExit();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at -padding cancels the one gap too many added by the loop. Widths 40 and 60 with
    // padding 10 total 110, so x starts at -55 and the centres fall at -35 and 25.
    float width = -padding;
    for (Node* n : getChildren()) width += n->getContentSize().width * n->getScaleX() + padding;
    float x = -width / 2;
    for (Node* n : getChildren()) {
        const float w = n->getContentSize().width * n->getScaleX();
        n->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* n : getChildren()) height += n->getContentSize().height * n->getScaleY() + padding;
    // Goes from the top down, so the first child is highest. Heights 20 and 40 with padding 10
    // total 70, giving centres at 25 and -15.
    float y = height / 2;
    for (Node* n : getChildren()) {
        const float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

}  // namespace engine
