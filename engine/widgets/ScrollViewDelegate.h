#pragma once

namespace engine {

class ScrollView;

// Told whenever a scroll view's content moves.
class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView*) {}
};

}  // namespace engine
