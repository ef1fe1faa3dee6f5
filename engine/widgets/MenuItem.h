#pragma once

#include "engine/nodes/Node.h"
#include "engine/widgets/MenuCallback.h"

namespace engine {

// One entry of a Menu: knows whether it is enabled and pressed and what to call when activated.
// Anchor (0.5, 0.5); the hit area is its bounding box in the menu's space.
class MenuItem : public Node {
  public:
    static MenuItem* create(MenuCallback callback = {});

    // Runs the call-back with this item as the sender (only while enabled).
    virtual void activate();
    // The finger went down on the item / left it or was lifted.
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // Hit area in the parent's space.
    Rect rect() const { return getBoundingBox(); }

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    template <typename T>
    void setTarget(T* target, void (T::*method)(Ref*)) {
        callback_ = MenuCallback(target, method);
    }
    const MenuCallback& getCallback() const { return callback_; }

  protected:
    MenuItem();

  private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
