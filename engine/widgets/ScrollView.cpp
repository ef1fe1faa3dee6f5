/*
 * Moves a container node behind a fixed view rectangle by dragging, gliding and timed animation.
 * The offset is the container's position, and these motions change it through moveTo, which also
 * tells the delegate. A touch stops running motion, drags the container and records a velocity; on
 * release decelerate carries on from that velocity, or relocateContainer brings the content back
 * within its limits. stopMotion runs before a new motion starts, so that glide and animation do
 * not both drive the container. clampOffset defines the limits for all of them.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/widgets/ClipRenderer.h"
#include "engine/widgets/WidgetUtil.h"

namespace engine {

namespace {
const std::string kGlideKey = "scrollview.glide";
const std::string kAnimateKey = "scrollview.animate";
// After one second of gliding, 0.95 to the power of 60, about 5%, of the speed is left.
constexpr float kDeceleration = 0.95f;  // velocity kept per 1/60 s of gliding
constexpr float kMinVelocity = 1.0f;    // points per frame
constexpr uint64_t kStillFrames = 3;    // a release this many frames after the last move does not glide
}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = new ScrollView(viewSize);
    view->autorelease();
    // A null container is replaced by an empty node, so a created view has something to scroll.
    view->setContainer(container ? container : Node::create());
    return view;
}

ScrollView::ScrollView(Size viewSize) : viewSize_(viewSize) {
    setContentSize(viewSize);
    setTouchEnabled(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    container_->setAnchorPoint({0, 0});
    container_->setPosition(0, 0);
    addChild(container_);
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    setContentSize(size);
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2{};
}

// The offset at which the content's far edges meet the view's. A view 100 wide over content 300
// wide gives -200, so x may run from -200 to 0; content 60 wide gives 40, and a positive value
// means that it fits.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return {};
    const Size c = container_->getContentSize();
    return {viewSize_.width - c.width * container_->getScaleX(),
            viewSize_.height - c.height * container_->getScaleY()};
}

Vec2 ScrollView::clampOffset(Vec2 o) const {
    const Vec2 lo = minContainerOffset();
    // Content narrower than the view stays at the left edge, lower than the view at the top.
    o.x = lo.x > 0 ? 0 : std::clamp(o.x, lo.x, 0.f);
    // Content 60 high in a view 100 high has lo.y = 40, which lifts it so the top edges meet. The
    // test also keeps std::clamp's bounds in order.
    o.y = lo.y > 0 ? lo.y : std::clamp(o.y, lo.y, 0.f);
    return o;
}

// Drops the movement along a locked axis. Only drags pass through here; offsets set by code may
// still change both axes.
Vec2 ScrollView::projected(Vec2 d) const {
    switch (direction_) {
        case ScrollViewDirection::None:
            return {};
        case ScrollViewDirection::Horizontal:
            return {d.x, 0};
        case ScrollViewDirection::Vertical:
            return {0, d.y};
        case ScrollViewDirection::Both:
            break;
    }
    return d;
}

void ScrollView::moveTo(Vec2 offset) {
    if (!container_) return;
    // The delegate may release the view during its call.
    RefPtr<ScrollView> keep(this);
    container_->setPosition(offset);
    contentMoved();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopMotion() {
    if (isFunctionScheduled(kGlideKey)) unscheduleFunction(kGlideKey);
    if (isFunctionScheduled(kAnimateKey)) unscheduleFunction(kAnimateKey);
    animating_ = false;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kBounceDuration);
    stopMotion();
    // A bounceable view accepts an offset outside its limits as given; otherwise it is clamped
    // first.
    moveTo(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopMotion();
    if (!bounceable_) offset = clampOffset(offset);
    // A duration of zero or less jumps straight there, which also keeps animate from dividing by
    // zero.
    if (seconds <= 0) return moveTo(offset);
    animating_ = true;
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animDuration_ = seconds;
    animElapsed_ = 0;
    scheduleFunction([this](float dt) { animate(dt); }, kAnimateKey);
}

void ScrollView::animate(float dt) {
    animElapsed_ += dt;
    // Capped at 1, so a late frame lands on the target instead of passing it.
    const float t = std::min(1.f, animElapsed_ / animDuration_);
    // Unscheduled before the last moveTo, so an animation that the delegate starts from its
    // call-back is not cancelled here.
    if (t >= 1) {
        animating_ = false;
        unscheduleFunction(kAnimateKey);
    }
    moveTo(animFrom_ + (animTo_ - animFrom_) * t);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 now = getContentOffset(), target = clampOffset(now);
    // Content already within its limits needs no motion, so callers can ask for this
    // unconditionally.
    if (target == now) return;
    if (animated)
        setContentOffsetInDuration(target, kBounceDuration);
    else
        setContentOffset(target, false);
}

void ScrollView::decelerate(float dt) {
    // Velocity is in points per 1/60 s, so a slower frame makes up for its length: at dt = 1/30
    // the content moves by twice the velocity, which then keeps 0.95² = 0.9025 of itself.
    const float frames = dt * 60;
    Vec2 next = getContentOffset() + velocity_ * frames;
    velocity_ = velocity_ * std::pow(kDeceleration, frames);
    const Vec2 limited = clampOffset(next);
    bool stop = std::fabs(velocity_.x) < kMinVelocity && std::fabs(velocity_.y) < kMinVelocity;
    if (!(limited == next)) {
        if (bounceable_) {
            stop = true;  // spring back from where it left its limits
        } else {
            // Only the axis that hit its limit loses its speed; the other may glide on.
            if (limited.x != next.x) velocity_.x = 0;
            if (limited.y != next.y) velocity_.y = 0;
            next = limited;
            stop = std::fabs(velocity_.x) < kMinVelocity && std::fabs(velocity_.y) < kMinVelocity;
        }
    }
    moveTo(next);
    // Follows moveTo because relocateContainer starts from the current position; it springs back
    // only if that lies outside the limits.
    if (stop) {
        unscheduleFunction(kGlideKey);
        relocateContainer(true);
    }
}

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().apply(Rect{0, 0, viewSize_.width, viewSize_.height});
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node) return false;
    const Size s = node->getContentSize();
    return node->nodeToWorldTransform().apply(Rect{0, 0, s.width, s.height}).intersectsRect(getViewRect());
}

bool ScrollView::isTap(const Touch* touch) const {
    return touch->getLocation().distance(touchStart_) < kTapDistance;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (touchId_ != -1 || !container_ || !isRunning() || !isVisibleInTree(this)) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    // Putting a finger down catches content that is still gliding or animating.
    stopMotion();
    touchId_ = touch->getId();
    touchStart_ = touch->getLocation();
    dragging_ = true;
    touchMoved_ = false;
    velocity_ = {};
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch->getId() != touchId_ || !dragging_) return;
    if (!touchMoved_) {
        // Small movements are ignored until the finger is kTapDistance from its start. The
        // distance covered until then is not made up, since each step uses only the touch's
        // previous location.
        if (isTap(touch)) return;
        touchMoved_ = true;
    }
    // Both points are converted into the view's space, so the content follows the finger even when
    // the view is scaled.
    const Vec2 delta = projected(convertToNodeSpace(touch->getLocation()) -
                                 convertToNodeSpace(touch->getPreviousLocation()));
    // Stored even when zero, so a move along a locked axis leaves no old speed behind.
    velocity_ = delta;
    lastMoveFrame_ = Director::getInstance()->getTotalFrames();
    if (delta == Vec2{}) return;
    const Vec2 next = getContentOffset() + delta;
    moveTo(bounceable_ ? next : clampOffset(next));
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->getId() != touchId_) return;
    RefPtr<ScrollView> keep(this);
    const bool tap = isTap(touch);
    // Cleared before the tap is passed on, so the container's handler finds the view free for a
    // new touch.
    touchId_ = -1;
    dragging_ = false;
    // A finger that rested before lifting has no speed left to glide with.
    if (Director::getInstance()->getTotalFrames() - lastMoveFrame_ > kStillFrames) velocity_ = {};
    if (tap) {
        auto* layer = dynamic_cast<Layer*>(container_);
        if (layer && layer->isTouchEnabled()) layer->onTouchEnded(touch);
    }
    // A glide ends with its own relocation; without speed the content is brought back at once.
    if (touchMoved_ && (velocity_.x != 0 || velocity_.y != 0))
        scheduleFunction([this](float dt) { decelerate(dt); }, kGlideKey);
    else
        relocateContainer(true);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    // A cancelled touch neither taps nor glides, but content dragged past its limits still springs
    // back.
    relocateContainer(true);
}

void ScrollView::onExit() {
    // The scheduled functions capture this without retaining it, so they are removed when the view
    // leaves the scene.
    stopMotion();
    touchId_ = -1;
    dragging_ = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) return Layer::visit(r, parentToWorld);
    // Needed only for the clip rectangle, which is in world points. Layer::visit takes the
    // parent's transform, so passing this one on would apply the view's own transform twice.
    const AffineTransform toWorld = AffineTransform::concat(nodeToParentTransform(), parentToWorld);
    ClipRenderer clipped(r, toWorld.apply(Rect{0, 0, viewSize_.width, viewSize_.height}));
    Layer::visit(clipped, parentToWorld);
}

}  // namespace engine
