#pragma once

namespace engine {

class Touch;

// A targeted touch handler. Returning true from onTouchBegan claims the touch: this handler then
// gets its moves and its end or cancel. A handler is removed from every dispatcher when it is
// destroyed.
class TouchDelegate {
  public:
    virtual ~TouchDelegate();
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

}  // namespace engine
