/*
 * Plans one write per burst of changes.
 */
#include "scene/SaveSchedule.h"

#include <algorithm>

void SaveSchedule::changed(double now) {
    if (pending_) return;  // the save already planned takes this change along
    pending_ = true;
    // A change at 10.0 after a write at 9.8 is due at 10.8, not 10.5.
    dueAt_ = std::max(now + kGather, lastWrite_ + kMinInterval);
}

bool SaveSchedule::due(double now) const {
    return pending_ && now >= dueAt_;
}

void SaveSchedule::saved(double now, bool ok) {
    lastWrite_ = now;
    pending_ = !ok;
    if (!ok) dueAt_ = now + kRetry;
}
