#pragma once

#include "engine/widgets/ScrollView.h"

class UICustomAvatarView;

// The sideways strip of looks on the avatar page. Besides scrolling it tells the page, when a
// touch ends, whether that touch was a tap (it moved less than kTapDistance from where it began)
// at a point of the content, or the end of a drag, so the page can snap to a cell.
class UIAvatarScrollView : public engine::ScrollView {
  public:
    // `page` is borrowed: the page owns the strip.
    static UIAvatarScrollView* create(engine::Size viewSize, UICustomAvatarView* page);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // The page is going away; the strip tells it nothing more.
    void forgetPage() { page_ = nullptr; }

  protected:
    UIAvatarScrollView(engine::Size viewSize, UICustomAvatarView* page);

  private:
    UICustomAvatarView* page_;
    engine::Vec2 began_;
};
