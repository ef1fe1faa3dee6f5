#pragma once

#include <cstdint>
#include <vector>

#include "uikit/DialogLayer.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class ScrollViewEx;

// The store and settings dialog: four tabs over four pages (car shop, bucks and coins, settings,
// more games). Switching pages fades the old page out and the new one in, and slides the marker
// under the chosen tab. Opened only through the HUD.
class SettingLayer : public DialogLayer {
  public:
    static constexpr int kTabCount = 4;
    static constexpr int kPageTagBase = 500;
    static constexpr int kTabTagBase = 900;
    static constexpr float kFirstTabX = 68;
    static constexpr float kTabSpacing = 62;
    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kMarkerDuration = 0.2f;

    static SettingLayer* create();

    // Shows the page (fading) and moves the marker under its tab.
    void scroll2Tab(int32_t page);
    void tabTapped(engine::Ref* sender);
    // Fades the current page out and `page` in; ignored for the current page or a bad index.
    void showNextView(int32_t page);
    void moveSelectedTab2Page(int32_t page);
    // The close button: the dialog goes, then the click.
    void closeDialog(engine::Ref* sender);
    // Back to the tower without a sound (an alert's OK after a test drive starts).
    void back2Game(engine::Ref* sender) override;

    int32_t getCurrentPage() const { return current_; }
    ScrollViewEx* getPage(int i) const { return i >= 0 && i < kTabCount ? pages_[i] : nullptr; }
    engine::Menu* getTabButton(int i) const { return i >= 0 && i < kTabCount ? tabs_[i] : nullptr; }
    engine::Sprite* getMarker() const { return marker_; }
    engine::Menu* getCloseButton() const { return close_; }
    float getTabRowY() const { return tabRowY_; }
    // Where the marker sits under tab `page`.
    engine::Vec2 markerPosition(int32_t page) const;

  protected:
    SettingLayer() = default;

  private:
    bool build();

    int32_t current_ = 0;
    float s_ = 1, tabRowY_ = 0;
    ScrollViewEx* pages_[kTabCount] = {};
    engine::Menu* tabs_[kTabCount] = {};
    engine::Sprite* marker_ = nullptr;
    engine::Menu* close_ = nullptr;
};
