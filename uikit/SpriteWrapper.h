#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

// An empty sprite whose position drives a scroll view's horizontal offset, so move actions can
// scroll the view. It retains the view: keep it outside the view's own tree.
class SpriteWrapper : public engine::Sprite {
  public:
    static SpriteWrapper* spriteWithScrollView(engine::ScrollView* view);

    engine::ScrollView* getScrollview() const { return scrollview_.get(); }
    void setScrollview(engine::ScrollView* view) { scrollview_ = view; }
    // Moves the sprite, then sets the view's offset to (p.x, 0) at once.
    void setPosition(engine::Vec2 p) override;
    using engine::Sprite::setPosition;

  protected:
    SpriteWrapper() = default;

  private:
    engine::RefPtr<engine::ScrollView> scrollview_;
};
