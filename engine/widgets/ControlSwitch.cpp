/*
 * Turns touches into the position of one thumb and derives the rest of the switch's layout from
 * it. layoutAt clamps the thumb's centre, stores it in thumbX_ and places the pictures and labels
 * around it. A touch accepted by onTouchBegan is followed by its id until it ends or is cancelled,
 * and both outcomes go through setOn, which snaps the thumb to an end. Only finish, on a touch's
 * normal end, can run the call-back. Drawing is clipped to the switch's own rectangle, which hides
 * whatever has slid out.
 */
#include "engine/widgets/ControlSwitch.h"

#include <algorithm>
#include <cmath>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/widgets/ClipRenderer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/WidgetUtil.h"

namespace engine {

ControlSwitch* ControlSwitch::create(Node* mask, Node* on, Node* off, Node* thumb, Node* onLabel,
                                     Node* offLabel) {
    auto* s = new ControlSwitch();
    s->autorelease();
    if (!s->init(mask, on, off, thumb, onLabel, offLabel)) return nullptr;
    return s;
}

bool ControlSwitch::init(Node* mask, Node* on, Node* off, Node* thumb, Node* onLabel, Node* offLabel) {
    // Checked before any member is set or child added, so a failed init leaves nothing attached;
    // the labels may be null.
    if (!mask || !on || !off || !thumb) return false;
    mask_ = mask, on_img_ = on, off_img_ = off, thumb_ = thumb, onLabel_ = onLabel, offLabel_ = offLabel;
    setAnchorPoint({0.5f, 0.5f});
    // The end positions and the layout are computed from this size, so it must be set before
    // layoutAt runs.
    setContentSize(mask->getContentSize());
    const float h = getContentSize().height;
    mask_->setAnchorPoint({0, 0});
    mask_->setPosition(0, 0);
    addChild(mask_, -1);
    // The on picture hangs by its right edge and the off picture by its left, so giving both the
    // thumb's x makes them meet beneath the thumb.
    on_img_->setAnchorPoint({1, 0.5f});
    off_img_->setAnchorPoint({0, 0.5f});
    addChild(on_img_);
    addChild(off_img_);
    for (Node* l : {onLabel_, offLabel_})
        if (l) {
            l->setAnchorPoint({0.5f, 0.5f});
            addChild(l, 1);
        }
    thumb_->setAnchorPoint({0.5f, 0.5f});
    addChild(thumb_, 2);
    for (Node* n : {on_img_, off_img_, thumb_}) n->setPositionY(h / 2);
    setTouchPriority(Menu::kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // on_ starts as true, so the first layout puts the thumb at the on end to match.
    layoutAt(onX());
    return true;
}

float ControlSwitch::onX() const {
    return getContentSize().width - thumb_->getContentSize().width / 2;
}

float ControlSwitch::offX() const {
    return thumb_->getContentSize().width / 2;
}

void ControlSwitch::layoutAt(float x) {
    // std::clamp needs its lower bound not to exceed the upper one. With a thumb 30 wide in a
    // switch 20 wide, offX is 15 and onX 5, so max pins the thumb at 15.
    thumbX_ = std::clamp(x, offX(), std::max(offX(), onX()));
    const float h = getContentSize().height, half = thumb_->getContentSize().width / 2;
    const float track = getContentSize().width - 2 * half;  // visible part beside the thumb
    thumb_->setPositionX(thumbX_);
    on_img_->setPositionX(thumbX_);
    off_img_->setPositionX(thumbX_);
    // Each label is centred in the track on its side. With width 100 and thumb 30 the track is 70;
    // at x = 85 the on label sits at 35, while the off label sits at 135, outside the clip.
    if (onLabel_) onLabel_->setPosition(thumbX_ - half - track / 2, h / 2);
    if (offLabel_) offLabel_->setPosition(thumbX_ + half + track / 2, h / 2);
}

void ControlSwitch::setOn(bool on, bool) {
    on_ = on;
    layoutAt(on ? onX() : offX());
}

void ControlSwitch::finish(bool newState) {
    // The call-back may drop the last outside reference to the switch.
    RefPtr<ControlSwitch> keep(this);
    // Compared before setOn overwrites on_; otherwise no change would ever be seen.
    const bool changed = newState != on_;
    setOn(newState);
    if (changed && changed_) changed_(this);
}

bool ControlSwitch::onTouchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isRunning() || !isVisibleInTree(this)) return false;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const Size s = getContentSize();
    if (!Rect(0, 0, s.width, s.height).containsPoint(p)) return false;
    tracking_ = true;
    moved_ = false;
    touchId_ = touch->getId();
    touchStartX_ = p.x;
    thumbStartX_ = thumbX_;
    return true;
}

void ControlSwitch::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    const float dx = convertToNodeSpace(touch->getLocation()).x - touchStartX_;
    // Less than 3 points of travel still counts as a tap. Once moved_ is set it stays set for this
    // touch, so sliding back to the start does not turn a drag into a tap.
    if (!moved_ && std::fabs(dx) < 3) return;
    moved_ = true;
    layoutAt(thumbStartX_ + dx);
}

void ControlSwitch::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    // Tracking ends before finish, so the call-back finds the switch ready for a new touch.
    tracking_ = false;
    touchId_ = -1;
    // A drag picks the side by the thumb's centre, and the exact middle counts as off: at width
    // 100, 50 gives off and 51 gives on. A tap flips the state.
    finish(moved_ ? thumbX_ > getContentSize().width / 2 : !on_);
}

void ControlSwitch::onTouchCancelled(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    tracking_ = false;
    touchId_ = -1;
    // The state did not change during the drag, so this only puts the thumb back at its end,
    // without a call-back.
    setOn(on_);
}

void ControlSwitch::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform toWorld = AffineTransform::concat(nodeToParentTransform(), parentToWorld);
    const Size s = getContentSize();
    ClipRenderer clipped(r, toWorld.apply(Rect{0, 0, s.width, s.height}));
    Layer::visit(clipped, parentToWorld);
}

}  // namespace engine
