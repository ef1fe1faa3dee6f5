#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

// An item made of one label (any node): it grows by a fifth while pressed and turns grey while
// disabled.
class MenuItemLabel : public MenuItem {
  public:
    static MenuItemLabel* create(Node* label, MenuCallback callback = {});

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    void setDisabledColor(Color3B c) { disabledColor_ = c; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

  protected:
    MenuItemLabel() = default;

  private:
    Node* label_ = nullptr;  // child
    Color3B disabledColor_{126, 126, 126};
    Color3B enabledColor_ = Color3B::white();
    float restScale_ = 1;
};

}  // namespace engine
