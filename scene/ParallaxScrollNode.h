#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "scene/ParallaxScrollOffset.h"

// Moves its children by a share of each scroll step and wraps a child around once it has left
// the screen, so a few tiles repeat without end. Neighbouring tiles overlap by one point.
class ParallaxScrollNode : public engine::Node {
  public:
    static ParallaxScrollNode* create();

    void addChildzRatioPosScrollOffset(engine::Node* sprite, int z, engine::Vec2 ratio, engine::Vec2 position,
                                       engine::Vec2 scrollOffset);
    // Tiles in order from `position`, each next one a tile size (less one point) further along
    // `direction`; every tile wraps by the whole row's length.
    void addInfiniteScrollWithObjectsZRatioPosDir(const std::vector<engine::Node*>& sprites, int z,
                                                  engine::Vec2 ratio, engine::Vec2 position,
                                                  engine::Vec2 direction);
    // Tiles stacked upwards.
    void addInfiniteScrollYWithZRatioPosObjects(int z, engine::Vec2 ratio, engine::Vec2 position,
                                                std::initializer_list<engine::Node*> sprites);

    // A vertical scroll step of `dy` points.
    void updateWithDeltaY(float dy);

    // Removes the first entry whose child is `sprite`, and the child.
    void removeChildcleanup(engine::Node* sprite, bool cleanup);
    void removeAllChildrenWithCleanup(bool cleanup);

    const std::vector<engine::RefPtr<ParallaxScrollOffset>>& getEntries() const { return entries_; }

  protected:
    ParallaxScrollNode();

  private:
    std::vector<engine::RefPtr<ParallaxScrollOffset>> entries_;
};
