#pragma once

#include "uikit/BrixButtonItem.h"

namespace engine {
class Menu;
}

// One-item menus around the items of BrixButtonItem.
class BrixButton {
  public:
    // The menu is placed at `position`.
    static engine::Menu* buttonWithSpriteatPositionTargetSelector(engine::Node* holder, engine::Vec2 position,
                                                                  engine::MenuCallback handler);
    // The menu keeps its default place; the caller places it.
    static engine::Menu* buttonWithTitleSpriteatPositionTargetSelector(
        engine::Node* title1, engine::Node* title2, engine::Vec2 titlePos, engine::Node* holder1,
        engine::Node* holder2, engine::MenuCallback handler);
    static engine::Menu* buttonWithTitleIconSpriteatPositionTargetSelector(
        engine::Node* title1, engine::Node* title2, engine::Vec2 titlePos, engine::Node* icon1,
        engine::Node* icon2, engine::Vec2 iconPos, engine::Node* holder1, engine::Node* holder2,
        engine::MenuCallback handler);
    // The menu is placed at `position`.
    static engine::Menu* buttonWithImageTrackSelected(engine::Node* holder, engine::Vec2 position,
                                                      engine::MenuCallback handler,
                                                      engine::MenuCallback selected,
                                                      engine::MenuCallback unselected);

    // Switches the menu's touch handling and every item in it; nothing for no menu.
    static void updateMenuEnableState(engine::Menu* menu, bool enabled);
};
