#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "store/StoreEvent.h"

namespace store {

// Hands events from the market's thread to the main thread. push may be called from any thread;
// takeAll is called by the main loop.
class StoreEventQueue {
  public:
    void push(StoreEvent event);
    std::vector<StoreEvent> takeAll();
    size_t size() const;

  private:
    mutable std::mutex mutex_;
    std::deque<StoreEvent> events_;
};

}  // namespace store
