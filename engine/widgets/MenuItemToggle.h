#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

// An item that cycles through sub-items (its states); activation shows the next state, then runs
// the call-back, so the handler reads the new state. State 0 is shown at first.
class MenuItemToggle : public MenuItem {
  public:
    static MenuItemToggle* create(MenuCallback callback, std::initializer_list<MenuItem*> items);

    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return items_; }
    MenuItem* getSelectedItem() const;
    // Shows state `index` without running the call-back; out-of-range indexes are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return index_; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

  protected:
    MenuItemToggle() = default;

  private:
    std::vector<RefPtr<MenuItem>> items_;
    unsigned index_ = 0;
    Node* shown_ = nullptr;
};

}  // namespace engine
