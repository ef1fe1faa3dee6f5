/*
 * Scrolls as its base class does and, when an accepted touch ends, reports either a tap or a
 * finished drag to the page.
 */
#include "ui/UIAvatarScrollView.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "ui/UICustomAvatarView.h"

UIAvatarScrollView* UIAvatarScrollView::create(engine::Size viewSize, UICustomAvatarView* page) {
    auto* view = new UIAvatarScrollView(viewSize, page);
    view->autorelease();
    view->setContainer(engine::Node::create());
    return view;
}

UIAvatarScrollView::UIAvatarScrollView(engine::Size viewSize, UICustomAvatarView* page)
    : engine::ScrollView(viewSize), page_(page) {}

bool UIAvatarScrollView::onTouchBegan(engine::Touch* touch) {
    if (!engine::ScrollView::onTouchBegan(touch)) return false;
    began_ = touch->getLocation();
    return true;
}

void UIAvatarScrollView::onTouchEnded(engine::Touch* touch) {
    // The page's answer may remove the strip, so it is held until this method returns.
    engine::RefPtr<UIAvatarScrollView> keep(this);
    // Measured straight from start to end: a finger that wanders off and comes back still counts
    // as a tap.
    const bool tap = touch->getLocation().distance(began_) < kTapDistance;
    engine::ScrollView::onTouchEnded(touch);
    if (!page_) return;
    if (tap)
        page_->scrollViewInternalTapped(getContainer()->convertToNodeSpace(touch->getLocation()));
    else
        page_->scrollViewDidEndDragging();
}
