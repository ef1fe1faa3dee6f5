#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/widgets/ScrollView.h"

class MenuEx;
class ControlSwitchEx;

// A scroll view that serves its touches before anything else (priority -99999999, swallowing
// what it takes) and lets the menus and switches registered with it take a touch first: a touch
// that begins on one of them belongs to it (moves and the end go there) until it has moved a
// tap's distance along the direction the view scrolls; then the control lets go of it (nothing
// is pressed) and the view scrolls with it. Any other touch scrolls the view.
class ScrollViewEx : public engine::ScrollView {
  public:
    static constexpr int kTouchPriority = -99999999;

    static ScrollViewEx* create(engine::Size viewSize, engine::Node* container = nullptr);

    // Null is ignored.
    void addMenuToContentsArray(MenuEx* menu);
    void addMenuToContentsArray(ControlSwitchEx* control);
    size_t contentsCount() const { return contents_.size(); }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    engine::Vec2 getTouchLocation() const { return touchLocation_; }

  protected:
    explicit ScrollViewEx(engine::Size viewSize);

  private:
    void releaseControls(engine::Touch* touch, bool cancelled);
    // The touch has moved far enough, the way the view scrolls, to be a scroll and not a press.
    bool dragsAlongView(const engine::Touch* touch) const;

    engine::Vec2 touchLocation_;
    std::vector<engine::RefPtr<engine::Node>> contents_;
    engine::RefPtr<MenuEx> activeMenu_;
    engine::RefPtr<ControlSwitchEx> activeSwitch_;
};
