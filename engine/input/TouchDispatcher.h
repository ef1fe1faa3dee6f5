#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchDelegate;

// Delivers touches to targeted handlers. A new touch is offered to the handlers in order of
// priority, lower value first; among equal priorities the handler added last goes first (it is
// usually the one drawn on top). Every handler that accepts `began` gets the rest of that touch;
// a swallowing handler that accepts it hides it from the handlers after it. Handlers may be
// added or removed while a touch is being delivered: a removed handler gets nothing more, a new
// one takes part from the next touch event.
class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a handler that is already registered updates its priority and swallowing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;
    void setDispatchEvents(bool on) { enabled_ = on; }
    bool isDispatchEvents() const { return enabled_; }

    // Entry points for the platform backend (locations in points).
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    // Cancels every touch in progress (e.g. when the application goes to the background).
    void cancelAllTouches();
    // Touches ended so far (a count that only grows), for code that acts after any player input.
    uint64_t endedCount() const { return endedCount_; }

    // Removes `delegate` from every live dispatcher (used by the handler's destructor).
    static void forgetDelegate(const TouchDelegate* delegate);

  private:
    struct Handler;
    enum class Phase { Moved, Ended, Cancelled };
    void dispatchBegan(const TouchPoint& p);
    void dispatchLater(const TouchPoint* p, int id, Phase phase);

    std::vector<std::shared_ptr<Handler>> handlers_;  // in delivery order
    std::map<int, RefPtr<Touch>> touches_;
    uint64_t nextOrder_ = 0;
    uint64_t endedCount_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
