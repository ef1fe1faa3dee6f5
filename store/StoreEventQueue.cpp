/*
 * Passes events between threads under one mutex, in the order they were pushed; takeAll() empties
 * the queue in one step, so each event is handed out once.
 */
#include "store/StoreEventQueue.h"

namespace store {

void StoreEventQueue::push(StoreEvent event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

std::vector<StoreEvent> StoreEventQueue::takeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<StoreEvent> out(std::make_move_iterator(events_.begin()),
                                std::make_move_iterator(events_.end()));
    // Drops the moved-from elements before the lock is released.
    events_.clear();
    return out;
}

size_t StoreEventQueue::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
}

}  // namespace store
