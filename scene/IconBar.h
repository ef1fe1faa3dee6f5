#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/MenuCallback.h"
#include "scene/TowerMetrics.h"

namespace engine {
class Menu;
class Node;
class Ref;
}  // namespace engine

// The row of icons at the bottom right of the tower screen, the first at the right edge. Icons
// fade in at the next free slot; when one fades out the others close the gap. The icons are
// children of the host layer; the bar only places them. The row sits 18 s above the bottom band
// of the screen, except while the lobby is near: then it rides up with the lobby's wall, above
// the heads of the people there, until the lobby has scrolled down out of its way.
class IconBar {
  public:
    // Height of the row above the ground line while the lobby is in view.
    static constexpr float kOverLobby = 92;

    IconBar(engine::Node* host, const TowerMetrics& metrics, engine::Size windowSize);
    ~IconBar();
    IconBar(const IconBar&) = delete;
    IconBar& operator=(const IconBar&) = delete;

    // A hidden icon of one picture that runs `action` when tapped, added to the host layer, with
    // `caption` (English, marked with engine::N_) in small letters under it in the game's
    // language, so the player reads what it does; it follows a change of language.
    engine::Menu* makeIcon(const std::string& picture, engine::MenuCallback action,
                           const std::string& caption = "");

    void show(engine::Node* icon);
    void hide(engine::Node* icon);
    // End of an icon's fade-out: it leaves the bar and the icons after it move up.
    void fadeOutDone(engine::Ref* icon);

    // The tower scrolled: the ground line is at `groundY` on the screen.
    void followGround(float groundY);
    // The screen changed: its width and the part of its bottom edge kept clear (safe area).
    void setScreen(engine::Size windowSize, float bottomInset);
    float rowY() const { return rowY_; }

    const std::vector<engine::Node*>& icons() const { return icons_; }
    // Where a new icon waits before it is shown: the first slot.
    engine::Vec2 firstSlot() const;
    float slotX(size_t i) const;

  private:
    engine::Node* host_;
    TowerMetrics m_;
    engine::Size windowSize_;
    float bottomInset_ = 0;
    float groundY_ = 0;
    std::vector<engine::Node*> icons_;  // in slot order
    std::vector<engine::Node*> made_;   // every icon made here
    float rowY_ = 0;
    std::vector<std::pair<engine::RefPtr<engine::LabelTTF>, std::string>> captions_;  // label, English
    int languageListener_ = 0;
};
