/*
 * Creates the entries that tie a child to its scrolling values. The shorter factory passes on to
 * the longer one, which leaves the set-up to initWithNode.
 */
#include "scene/ParallaxScrollOffset.h"

#include "engine/nodes/Node.h"

ParallaxScrollOffset* ParallaxScrollOffset::scrollWithNodeRatioPosScrollOffset(engine::Node* child,
                                                                               engine::Vec2 ratio,
                                                                               engine::Vec2 position,
                                                                               engine::Vec2 scrollOffset) {
    // No relative velocity unless the caller gives one.
    return scrollWithNodeRatioPosScrollOffsetRelVelocity(child, ratio, position, scrollOffset, {0, 0});
}

ParallaxScrollOffset* ParallaxScrollOffset::scrollWithNodeRatioPosScrollOffsetRelVelocity(
    engine::Node* child, engine::Vec2 ratio, engine::Vec2 position, engine::Vec2 scrollOffset,
    engine::Vec2 relVelocity) {
    auto* entry = new ParallaxScrollOffset();
    if (!entry->initWithNode(child, ratio, position, scrollOffset, relVelocity)) {
        // A new entry starts with one reference, so release frees it on failure; on success
        // autorelease hands that reference to the pool.
        entry->release();
        return nullptr;
    }
    entry->autorelease();
    return entry;
}

bool ParallaxScrollOffset::initWithNode(engine::Node* child, engine::Vec2 ratio, engine::Vec2 position,
                                        engine::Vec2 scrollOffset, engine::Vec2 relVelocity) {
    // Refused before any field is set, which makes the factories return null.
    if (!child) return false;
    child_ = child;
    ratio_ = ratio;
    scrollOffset_ = scrollOffset;
    relVelocity_ = relVelocity;
    // The original, current and plain positions start equal and are then changed separately by
    // their setters.
    origPosition_ = position;
    currPosition_ = position;
    position_ = position;
    child->setPosition(position);
    child->setAnchorPoint({0, 0});
    return true;
}
