/*
 * Makes an autoreleased, vertical-only scroll view around the given container; keeping it is the
 * caller's job.
 */
#include "scene/HomeScrollView.h"

HomeScrollView* HomeScrollView::create(engine::Size viewSize, engine::Node* container) {
    auto* view = new HomeScrollView(viewSize);
    view->autorelease();
    view->setContainer(container);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    return view;
}
