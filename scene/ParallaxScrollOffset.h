/*
 * Holds the values that ParallaxScrollNode reads on each scroll step, together with a counted
 * reference to the child. The factories fill an entry through initWithNode, which also places the
 * child. After that the setters only store: changing a position here does not move the child, and
 * it is the scrolling node that moves the child and then records where it stands.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

// One child of a ParallaxScrollNode: the share of each scroll step it follows (ratio), how far it
// jumps when it wraps (scroll offset), its starting position, and the child itself (retained).
class ParallaxScrollOffset : public engine::Ref {
  public:
    // Returns an autoreleased entry, or null for a null child; a caller that wants to keep it must
    // retain it.
    static ParallaxScrollOffset* scrollWithNodeRatioPosScrollOffset(engine::Node* child, engine::Vec2 ratio,
                                                                    engine::Vec2 position,
                                                                    engine::Vec2 scrollOffset);
    // The same, with the relative velocity stored as well.
    static ParallaxScrollOffset* scrollWithNodeRatioPosScrollOffsetRelVelocity(engine::Node* child,
                                                                               engine::Vec2 ratio,
                                                                               engine::Vec2 position,
                                                                               engine::Vec2 scrollOffset,
                                                                               engine::Vec2 relVelocity);
    // Puts the child at `position` with anchor (0, 0).
    bool initWithNode(engine::Node* child, engine::Vec2 ratio, engine::Vec2 position,
                      engine::Vec2 scrollOffset, engine::Vec2 relVelocity);

    virtual engine::Vec2 getPosition() const { return position_; }
    virtual void setPosition(engine::Vec2 p) { position_ = p; }
    virtual engine::Node* getChild() const { return child_.get(); }
    // Retains the new child and lets go of the old one. Unlike initWithNode, it sets neither
    // position nor anchor on the new child.
    virtual void setChild(engine::Node* c) { child_ = c; }
    virtual engine::Vec2 getCurrPosition() const { return currPosition_; }
    // Written after each vertical scroll step with the child's position, any wrap included.
    virtual void setCurrPosition(engine::Vec2 p) { currPosition_ = p; }
    virtual engine::Vec2 getScrollOffset() const { return scrollOffset_; }
    // The vertical wrap uses the absolute value of y, so its sign does not matter there.
    virtual void setScrollOffset(engine::Vec2 o) { scrollOffset_ = o; }
    virtual engine::Vec2 getRatio() const { return ratio_; }
    // At 0.5 a scroll step of 10 points moves the child by 5; at 0 it stands still.
    virtual void setRatio(engine::Vec2 r) { ratio_ = r; }
    virtual engine::Vec2 getOrigPosition() const { return origPosition_; }
    virtual void setOrigPosition(engine::Vec2 p) { origPosition_ = p; }
    virtual engine::Vec2 getRelVelocity() const { return relVelocity_; }
    virtual void setRelVelocity(engine::Vec2 v) { relVelocity_ = v; }

  protected:
    // Kept from outside callers so that entries come from the factories, already filled and
    // autoreleased.
    ParallaxScrollOffset() = default;

  private:
    engine::Vec2 ratio_, scrollOffset_, relVelocity_, origPosition_, currPosition_, position_;
    // Keeps the child alive as long as the entry, even after it has left its parent.
    engine::RefPtr<engine::Node> child_;
};
