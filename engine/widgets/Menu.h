#pragma once

#include <initializer_list>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

// Holds menu items and serves their touches ahead of the ordinary handlers (priority -128,
// swallowing): a touch that begins on an enabled, visible item selects it, moving follows the
// finger from item to item, lifting it activates the item under it. The menu sits at the centre
// of the window unless placed; its origin (anchor (0, 0)) is where items at (0, 0) appear.
class Menu : public Layer {
  public:
    static constexpr int kHandlerPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);

    // Switches the menu's touch handling (its items keep their own enabled state).
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isTracking() const { return tracking_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    // Lays the items out in a row or a column centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    // The enabled, visible item under a touch (topmost first), or null.
    MenuItem* itemForTouch(const Touch* touch) const;

  protected:
    Menu();
    bool initWithItems(std::initializer_list<MenuItem*> items);

  private:
    void select(MenuItem* item);
    bool enabled_ = true;
    bool tracking_ = false;
    int touchId_ = -1;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
