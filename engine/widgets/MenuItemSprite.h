#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

// A menu item showing one of three pictures: normal, pressed (selected) and disabled. Missing
// pressed or disabled pictures fall back to the normal one. The pictures are children anchored
// at (0, 0); the item takes the normal picture's size.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  MenuCallback callback = {});

    // Replacing a picture removes the old one.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

  protected:
    MenuItemSprite() = default;
    bool initWithImages(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

  private:
    void replace(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Children of this item (held through the tree).
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
