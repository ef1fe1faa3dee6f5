/*
 * Wraps a single button item in a menu of its own, so that it can be added to a dialog or page
 * directly. BrixButtonItem builds the item from its pictures, titles and handlers, and the methods
 * here only add the menu and, in some cases, its position. Handlers are taken by value and moved
 * along to the item.
 */
#include "uikit/BrixButton.h"

#include "engine/widgets/Menu.h"

using engine::Menu;
using engine::MenuCallback;
using engine::Node;
using engine::Vec2;

Menu* BrixButton::buttonWithSpriteatPositionTargetSelector(Node* holder, Vec2 position,
                                                           MenuCallback handler) {
    Menu* menu = Menu::create({BrixButtonItem::buttonWithSpriteTargetSelector(holder, std::move(handler))});
    menu->setPosition(position);
    return menu;
}

Menu* BrixButton::buttonWithTitleSpriteatPositionTargetSelector(Node* title1, Node* title2, Vec2 titlePos,
                                                                Node* holder1, Node* holder2,
                                                                MenuCallback handler) {
    // Here titlePos places the titles inside the pictures and does not move the menu.
    return Menu::create({BrixButtonItem::buttonWithTitleTargetSelector(title1, title2, titlePos, holder1,
                                                                       holder2, std::move(handler))});
}

Menu* BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(Node* title1, Node* title2, Vec2 titlePos,
                                                                    Node* icon1, Node* icon2, Vec2 iconPos,
                                                                    Node* holder1, Node* holder2,
                                                                    MenuCallback handler) {
    // Both titlePos and iconPos are measured in the space of the pictures, so the caller still has
    // to position the returned menu.
    return Menu::create({BrixButtonItem::buttonWithTitleIconTargetSelector(
        title1, title2, titlePos, icon1, icon2, iconPos, holder1, holder2, std::move(handler))});
}

Menu* BrixButton::buttonWithImageTrackSelected(Node* holder, Vec2 position, MenuCallback handler,
                                               MenuCallback selected, MenuCallback unselected) {
    // The item ignores the position it is given; the button is placed by the setPosition call on
    // the menu below.
    Menu* menu = Menu::create({BrixButtonItem::buttonWithImageTrackSelected(
        holder, position, std::move(handler), std::move(selected), std::move(unselected))});
    menu->setPosition(position);
    return menu;
}

// Sets the menu's flag and the flag of each item directly inside it, because an item carries its
// own enabled state apart from the menu's. Children that are not menu items are left alone.
void BrixButton::updateMenuEnableState(Menu* menu, bool enabled) {
    if (!menu) return;
    menu->setEnabled(enabled);
    for (Node* child : menu->getChildren())
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) item->setEnabled(enabled);
}
