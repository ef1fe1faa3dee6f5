#pragma once

#include <string>
#include <vector>

#include "uikit/ControlSwitchEx.h"
#include "uikit/MenuEx.h"
#include "uikit/ScrollViewEx.h"

// The more-games page: a list of other games, one row each. A tap (not a drag) on a row sends
// that entry's platform command.
class UIMoreAppView : public ScrollViewEx {
  public:
    struct Entry {
        std::string picture;
        std::string title;
        std::string note;
        std::string command;
    };

    // The shipped entries.
    static const std::vector<Entry>& defaultEntries();
    static UIMoreAppView* create(engine::Size size, engine::Vec2 origin);
    static UIMoreAppView* create(engine::Size size, engine::Vec2 origin, std::vector<Entry> entries);

    std::string appSpriteNameWithIndex(int i) const;
    std::string appNameWithIndex(int i) const;
    std::string appNoteNameWithIndex(int i) const;
    std::string moreApp(int i) const;
    size_t entryCount() const { return entries_.size(); }
    float rowHeight() const { return rowHeight_; }
    // The entry whose row holds content height y, or -1.
    int entryAtContentY(float y) const;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

  protected:
    explicit UIMoreAppView(engine::Size size) : ScrollViewEx(size) {}

  private:
    bool build(engine::Vec2 origin);

    std::vector<Entry> entries_;
    engine::Rect area_;
    float contentHeight_ = 0, rowHeight_ = 90, s_ = 1;
    bool touchInside_ = false;
};
