#pragma once

#include "engine/input/TouchDelegate.h"
#include "engine/nodes/Node.h"

namespace engine {

// A node that can take touches. With touch enabled it registers itself as a targeted handler
// while it is in a running scene (on enter, removed on exit).
class Layer : public Node, public TouchDelegate {
  public:
    Layer();
    static Layer* create();
    ~Layer() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Registration used while touch is enabled (priority 0, not swallowing unless set).
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool on);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Override to register differently; called on enter while touch is enabled.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    void onEnter() override;
    void onExit() override;

  private:
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = false;
};

}  // namespace engine
