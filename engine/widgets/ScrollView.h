#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "engine/widgets/ScrollViewDelegate.h"

namespace engine {

enum class ScrollViewDirection { None, Horizontal, Vertical, Both };

// A window of `viewSize` onto a larger container node, moved by dragging. The content offset is
// the container's position inside the view: (0, 0) shows the container's bottom-left corner at
// the view's bottom-left, so offsets between minContainerOffset() and (0, 0) keep the view
// filled. Drawing is clipped to the view.
//
// Touches: registered at priority 0 without swallowing. A touch that begins inside the visible
// view is tracked. The content follows the finger once it has moved kTapDistance points from
// where it began, then glides to a stop after release and, when bounceable, springs back inside
// its limits; without bounce it never leaves them. A touch that ends less than kTapDistance
// points from where it began is a tap: a touch-enabled Layer container is handed the touch
// (onTouchEnded) first.
class ScrollView : public Layer {
  public:
    static constexpr float kTapDistance = 10;
    static constexpr float kBounceDuration = 0.15f;

    static ScrollView* create(Size viewSize, Node* container = nullptr);
    ~ScrollView() override;

    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    void setDirection(ScrollViewDirection d) { direction_ = d; }
    ScrollViewDirection getDirection() const { return direction_; }
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }
    // Not retained.
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Without bounce the offset is kept within the limits. Animated moves take kBounceDuration.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }
    // Moves the content back within its limits (animated or at once).
    void relocateContainer(bool animated);
    bool isAnimating() const { return animating_; }

    // A touch is being tracked / it has moved far enough to scroll.
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // The view in world points.
    Rect getViewRect() const;
    // Whether a node inside the container overlaps the view.
    bool isNodeVisible(const Node* node) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;
    void visit(Renderer& r, const AffineTransform& parentToWorld) override;

  protected:
    explicit ScrollView(Size viewSize);
    // Called when the content moved (before the delegate).
    virtual void contentMoved() {}
    // True when the touch now ends near enough to where it began to be a tap.
    bool isTap(const Touch* touch) const;
    Vec2 getTouchStart() const { return touchStart_; }

  private:
    Vec2 clampOffset(Vec2 offset) const;
    Vec2 projected(Vec2 delta) const;
    void moveTo(Vec2 offset);
    void stopMotion();
    void decelerate(float dt);
    void animate(float dt);

    Node* container_ = nullptr;  // child
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    ScrollViewDelegate* delegate_ = nullptr;

    int touchId_ = -1;
    Vec2 touchStart_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 velocity_;               // points per frame of the last drag step
    uint64_t lastMoveFrame_ = 0;  // director frame of that step; a later release does not glide

    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animDuration_ = 0, animElapsed_ = 0;
};

}  // namespace engine
