#pragma once

#include "engine/base/Types.h"
#include "engine/widgets/MenuCallback.h"
#include "uikit/MenuItemScaleSprite.h"

class TarnSpriteHolder;

// Factories for the game's buttons: a picture per state with optional titles and icons put on
// the pictures (anchor (0.5, 0.5) at the given point in the picture's own space). Missing titles
// or icons are skipped, and so is anything whose picture is missing. Each returns an
// autoreleased item.
class BrixButtonItem {
  public:
    static MenuItemScaleSprite* buttonWithSpriteTargetSelector(engine::Node* holder,
                                                               engine::MenuCallback handler);
    static MenuItemScaleSprite* buttonWithTitleTargetSelector(engine::Node* title1, engine::Node* title2,
                                                              engine::Vec2 titlePos, engine::Node* holder1,
                                                              engine::Node* holder2,
                                                              engine::MenuCallback handler);
    static MenuItemScaleSprite* buttonWithTitleIconTargetSelector(engine::Node* title1, engine::Node* title2,
                                                                  engine::Vec2 titlePos, engine::Node* icon1,
                                                                  engine::Node* icon2, engine::Vec2 iconPos,
                                                                  engine::Node* holder1,
                                                                  engine::Node* holder2,
                                                                  engine::MenuCallback handler);
    // holder2 is the disabled picture here.
    static MenuItemScaleSprite* buttonWithTitleSupportDisabled(engine::Node* title1, engine::Node* title2,
                                                               engine::Vec2 titlePos, engine::Node* holder1,
                                                               engine::Node* holder2,
                                                               engine::MenuCallback handler);
    static MenuItemScaleSprite* buttonWithTitleIconSupportDisabled(engine::Node* title1, engine::Node* title2,
                                                                   engine::Vec2 titlePos, engine::Node* icon1,
                                                                   engine::Node* icon2, engine::Vec2 iconPos,
                                                                   engine::Node* holder1,
                                                                   engine::Node* holder2,
                                                                   engine::MenuCallback handler);
    // `position` is not used; the selected/unselected handlers run on press and release.
    static MenuItemScaleSprite* buttonWithImageTrackSelected(engine::Node* holder, engine::Vec2 position,
                                                             engine::MenuCallback handler,
                                                             engine::MenuCallback selected,
                                                             engine::MenuCallback unselected);

    // Puts `part` at `pos` on `holder` (both present), anchored at its centre.
    static void place(engine::Node* holder, engine::Node* part, engine::Vec2 pos);
};
