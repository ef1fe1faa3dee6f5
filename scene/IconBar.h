#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/widgets/MenuCallback.h"
#include "scene/TowerMetrics.h"

namespace engine {
class Menu;
class Node;
class Ref;
}  // namespace engine

// The row of icons at the bottom right of the tower screen, the first at the right edge. Icons
// fade in at the next free slot; when one fades out the others close the gap. The icons are
// children of the host layer; the bar only places them.
class IconBar {
  public:
    IconBar(engine::Node* host, const TowerMetrics& metrics, engine::Size windowSize);

    // A hidden icon of one picture that runs `action` when tapped, added to the host layer.
    engine::Menu* makeIcon(const std::string& picture, engine::MenuCallback action);

    void show(engine::Node* icon);
    void hide(engine::Node* icon);
    // End of an icon's fade-out: it leaves the bar and the icons after it move up.
    void fadeOutDone(engine::Ref* icon);

    const std::vector<engine::Node*>& icons() const { return icons_; }
    // Where a new icon waits before it is shown: the first slot.
    engine::Vec2 firstSlot() const;
    float slotX(size_t i) const;

  private:
    engine::Node* host_;
    TowerMetrics m_;
    engine::Size windowSize_;
    std::vector<engine::Node*> icons_;  // in slot order
};
