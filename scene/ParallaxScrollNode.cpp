/*
 * Keeps a list of scroll entries beside the ordinary child list and moves each entry's child on
 * every vertical step. Both ways of adding a row of tiles end in addChildzRatioPosScrollOffset,
 * which creates the entry and adds the child, and the removal methods take from both lists so that
 * they stay in step.
 */
#include "scene/ParallaxScrollNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"

namespace {
// The size as scaled, since tiles are spaced and wrapped by what they cover on the screen.
engine::Size sizeOf(const engine::Node* n) {
    return {n->getContentSize().width * n->getScaleX(), n->getContentSize().height * n->getScaleY()};
}
}  // namespace

ParallaxScrollNode* ParallaxScrollNode::create() {
    auto* node = new ParallaxScrollNode();
    node->autorelease();
    return node;
}

ParallaxScrollNode::ParallaxScrollNode() {
    entries_.reserve(5);
}

void ParallaxScrollNode::addChildzRatioPosScrollOffset(engine::Node* sprite, int z, engine::Vec2 ratio,
                                                       engine::Vec2 position, engine::Vec2 scrollOffset) {
    if (!sprite) return;
    sprite->setAnchorPoint({0, 0});
    entries_.emplace_back(
        ParallaxScrollOffset::scrollWithNodeRatioPosScrollOffset(sprite, ratio, position, scrollOffset));
    addChild(sprite, z);
}

void ParallaxScrollNode::addInfiniteScrollWithObjectsZRatioPosDir(const std::vector<engine::Node*>& sprites,
                                                                  int z, engine::Vec2 ratio,
                                                                  engine::Vec2 position,
                                                                  engine::Vec2 direction) {
    // The totals are needed before the first tile is added, as each entry jumps by the whole row.
    // Three tiles 100 high give 297 and stand at 0, 99 and 198 when stacked upwards.
    float totalW = 0, totalH = 0;
    for (engine::Node* s : sprites)
        if (s) {
            totalW += sizeOf(s).width - 1;
            totalH += sizeOf(s).height - 1;
        }
    engine::Vec2 at = position;
    for (engine::Node* s : sprites) {
        if (!s) continue;
        addChildzRatioPosScrollOffset(s, z, ratio, at, {totalW, totalH});
        const engine::Size sz = sizeOf(s);
        at = at + engine::Vec2{direction.x * (sz.width - 1), direction.y * (sz.height - 1)};
    }
}

void ParallaxScrollNode::addInfiniteScrollYWithZRatioPosObjects(
    int z, engine::Vec2 ratio, engine::Vec2 position, std::initializer_list<engine::Node*> sprites) {
    addInfiniteScrollWithObjectsZRatioPosDir(std::vector<engine::Node*>(sprites), z, ratio, position, {0, 1});
}

// Going down, a tile wraps once its top is below 0; going up, once its bottom is above the window.
// In that row of three, a step of -101 at ratio 1 leaves the first tile at -101, which jumps to
// 196, one spacing above the last at 97. A call makes at most one jump per child, and a child with
// a zero offset does not come back.
void ParallaxScrollNode::updateWithDeltaY(float dy) {
    const float winHeight = engine::Director::getInstance()->getWinSize().height;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        engine::Node* child = (*it)->getChild();
        const float jump = std::fabs((*it)->getScrollOffset().y);
        float y = child->getPositionY() + (*it)->getRatio().y * dy;
        if (dy < 0 && y + sizeOf(child).height < 0) y += jump;
        if (dy > 0 && y > winHeight) y -= jump;
        child->setPositionY(y);
        (*it)->setCurrPosition(child->getPosition());
    }
}

void ParallaxScrollNode::removeChildcleanup(engine::Node* sprite, bool cleanup) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->getChild() == sprite; });
    if (it == entries_.end()) return;
    // Keeps the entry, and through it the child, alive after the erase until removeChild is done.
    engine::RefPtr<ParallaxScrollOffset> entry = *it;
    entries_.erase(it);
    removeChild(sprite, cleanup);
}

void ParallaxScrollNode::removeAllChildrenWithCleanup(bool cleanup) {
    // The entries go too, or the next scroll step would still move children that have left this
    // node.
    entries_.clear();
    engine::Node::removeAllChildrenWithCleanup(cleanup);
}
