/*
 * Assembles button items in two steps: titles and icons are first added as children of the
 * pictures, then the pictures are handed to MenuItemScaleSprite. The variants differ in which
 * picture slot the second holder fills and in whether icons are added. The icon variants add their
 * icons and then call the matching title variant, so titles are always added after icons.
 */
#include "uikit/BrixButtonItem.h"

using engine::MenuCallback;
using engine::Node;
using engine::Vec2;

void BrixButtonItem::place(Node* holder, Node* part, Vec2 pos) {
    // Lets callers pass null for a missing title, icon or picture; that part is simply not added.
    if (!holder || !part) return;
    part->setAnchorPoint({0.5f, 0.5f});
    part->setPosition(pos);
    holder->addChild(part);
}

MenuItemScaleSprite* BrixButtonItem::buttonWithSpriteTargetSelector(Node* holder, MenuCallback handler) {
    // The two empty slots mean the button has no separate second or disabled picture.
    return MenuItemScaleSprite::create(holder, nullptr, nullptr, std::move(handler));
}

MenuItemScaleSprite* BrixButtonItem::buttonWithTitleTargetSelector(Node* title1, Node* title2, Vec2 titlePos,
                                                                   Node* holder1, Node* holder2,
                                                                   MenuCallback handler) {
    // A node can have only one parent, so the two pictures need two separate title nodes even when
    // the text is the same.
    place(holder1, title1, titlePos);
    place(holder2, title2, titlePos);
    // The second picture goes into the second slot, and the disabled slot stays empty.
    return MenuItemScaleSprite::create(holder1, holder2, nullptr, std::move(handler));
}

MenuItemScaleSprite* BrixButtonItem::buttonWithTitleIconTargetSelector(Node* title1, Node* title2,
                                                                       Vec2 titlePos, Node* icon1,
                                                                       Node* icon2, Vec2 iconPos,
                                                                       Node* holder1, Node* holder2,
                                                                       MenuCallback handler) {
    // Icons go on before the titles, which the call below adds at titlePos.
    place(holder1, icon1, iconPos);
    place(holder2, icon2, iconPos);
    return buttonWithTitleTargetSelector(title1, title2, titlePos, holder1, holder2, std::move(handler));
}

MenuItemScaleSprite* BrixButtonItem::buttonWithTitleSupportDisabled(Node* title1, Node* title2, Vec2 titlePos,
                                                                    Node* holder1, Node* holder2,
                                                                    MenuCallback handler) {
    place(holder1, title1, titlePos);
    place(holder2, title2, titlePos);
    // The second picture goes into the third slot, for the disabled state, so title2 is seen on
    // the disabled button.
    return MenuItemScaleSprite::create(holder1, nullptr, holder2, std::move(handler));
}

MenuItemScaleSprite* BrixButtonItem::buttonWithTitleIconSupportDisabled(Node* title1, Node* title2,
                                                                        Vec2 titlePos, Node* icon1,
                                                                        Node* icon2, Vec2 iconPos,
                                                                        Node* holder1, Node* holder2,
                                                                        MenuCallback handler) {
    // icon2 belongs to the disabled picture here, together with title2.
    place(holder1, icon1, iconPos);
    place(holder2, icon2, iconPos);
    return buttonWithTitleSupportDisabled(title1, title2, titlePos, holder1, holder2, std::move(handler));
}

MenuItemScaleSprite* BrixButtonItem::buttonWithImageTrackSelected(Node* holder, Vec2, MenuCallback handler,
                                                                  MenuCallback selected,
                                                                  MenuCallback unselected) {
    // Besides the main handler, this passes two more callbacks for the press and the release; the
    // unnamed point plays no part.
    return MenuItemScaleSprite::create(holder, nullptr, nullptr, std::move(handler), std::move(selected),
                                       std::move(unselected));
}
