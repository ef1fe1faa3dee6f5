/*
 * Each frame walks the update entries and then the timers, calling those whose target is not
 * paused. The lists own the entries, while one slot per target points at them and holds its pause
 * flag. Removing an entry only flags it and unlinks it from its slot; purge frees it later, and
 * not while updating_ is above zero, because the callback now running may belong to it.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

namespace {
// Frame times are floats; a timer due "exactly" after n frames must not slip by one frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// `pausedIfNew` counts only for a new slot, so scheduling more work for a known target leaves its
// pause state alone. Entries may keep the slot's address, since unordered_map does not move its
// elements when it grows.
Scheduler::Slot& Scheduler::slotOf(Ref* target, bool pausedIfNew) {
    auto [it, added] = slots_.try_emplace(target);
    if (added) it->second.paused = pausedIfNew;
    return it->second;
}

const Scheduler::Slot* Scheduler::findSlot(const Ref* target) const {
    auto it = slots_.find(target);
    return it == slots_.end() ? nullptr : &it->second;
}

// A second call for the same entry does nothing, so removedUpdates_ counts it once. The slot
// pointer is cleared because the slot may be erased before the entry is freed.
void Scheduler::dropUpdate(UpdateEntry* e) {
    if (!e || e->removed) return;
    e->removed = true;
    ++removedUpdates_;
    if (e->slot && e->slot->update == e) e->slot->update = nullptr;
    e->slot = nullptr;
}

void Scheduler::dropTimer(Timer* t) {
    if (!t || t->removed) return;
    t->removed = true;
    ++removedTimers_;
    if (t->slot) std::erase(t->slot->timers, t);
    t->slot = nullptr;
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> e) {
    // The newest entry has the highest order, so with priorities 0, 0, 5 another 0 lands just
    // before the 5.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), e, [](const auto& x, const auto& y) {
        return x->priority < y->priority || (x->priority == y->priority && x->order < y->order);
    });
    updates_.insert(pos, std::move(e));
}

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback fn, bool paused) {
    if (!target || !fn) return;
    // Must come before slot.update is set, or it would drop the new entry instead of the old one.
    unscheduleUpdate(target);
    Slot& slot = slotOf(target, paused);
    auto entry =
        std::make_unique<UpdateEntry>(UpdateEntry{target, priority, nextOrder_++, std::move(fn), &slot});
    slot.update = entry.get();
    // While callbacks run the list is being walked; the new entry joins it after the frame.
    if (updating_ > 0)
        pendingUpdates_.push_back(std::move(entry));
    else
        insertUpdate(std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = slots_.find(target);
    if (it == slots_.end() || !it->second.update) return;
    dropUpdate(it->second.update);
    purge(false);
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback fn, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target || !fn) return;
    Slot& slot = slotOf(target, paused);
    for (Timer* t : slot.timers) {
        if (t->key == key) {
            // The repeat, delay and firing count of the existing timer stay as they were. While it
            // is firing, `fn` is the function now running, and assigning to it would destroy it in
            // mid-call, so the new one waits in `replacement`.
            t->interval = std::max(0.0f, interval);
            (t->firing ? t->replacement : t->fn) = std::move(fn);
            return;
        }
    }
    timers_.push_back(
        std::make_unique<Timer>(Timer{target, key, std::move(fn), std::max(0.0f, interval), repeat,
                                      std::max(0.0f, delay), &slot, 0, 0, false, false, nullptr}));
    slot.timers.push_back(timers_.back().get());
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    auto it = slots_.find(target);
    if (it == slots_.end()) return;
    // dropTimer erases from the slot's own list, so the loop walks a copy.
    const std::vector<Timer*> timers = it->second.timers;
    for (Timer* t : timers)
        if (t->key == key) dropTimer(t);
    purge(false);
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    if (const Slot* slot = findSlot(target))
        for (const Timer* t : slot->timers)
            if (t->key == key) return true;
    return false;
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    const Slot* slot = findSlot(target);
    return slot && slot->update;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = slots_.find(target);
    if (it == slots_.end()) return;
    dropUpdate(it->second.update);
    const std::vector<Timer*> timers = it->second.timers;
    for (Timer* t : timers) dropTimer(t);
    slots_.erase(it);  // a later object at the same address starts clean
    purge(false);
}

void Scheduler::unscheduleAll() {
    for (auto& e : updates_) dropUpdate(e.get());
    for (auto& e : pendingUpdates_) dropUpdate(e.get());
    for (auto& t : timers_) dropTimer(t.get());
    slots_.clear();
    purge(true);
}

void Scheduler::pauseTarget(Ref* target) {
    // Creates a slot when the target has none, so a target paused before it schedules anything
    // starts out paused.
    slotOf(target, true).paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    slotOf(target, false).paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const Slot* slot = findSlot(target);
    return slot && slot->paused;
}

void Scheduler::purge(bool all) {
    if (updating_ > 0) return;  // entries are only flagged while callbacks run
    // Sweeps once more than half of the list is flagged: with 10 entries, five removals leave it
    // alone and the sixth frees them.
    if (removedUpdates_ > 0 && (all || removedUpdates_ * 2 > updates_.size())) {
        std::erase_if(updates_, [](const auto& e) { return e->removed; });
        std::erase_if(pendingUpdates_, [](const auto& e) { return e->removed; });
        removedUpdates_ = 0;
    }
    if (removedTimers_ > 0 && (all || removedTimers_ * 2 > timers_.size())) {
        std::erase_if(timers_, [](const auto& t) { return t->removed; });
        removedTimers_ = 0;
    }
}

void Scheduler::update(float dt) {
    // A counter rather than a flag, so a nested update leaves the freeing to the outermost one.
    ++updating_;
    // Entries added by callbacks wait for the next frame: updates in pendingUpdates_, timers past
    // the count taken here. Entries are never freed while callbacks run, only flagged.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        // Callbacks may make the vector reallocate, but that moves only the unique_ptrs; the entry
        // itself stays put.
        UpdateEntry* e = updates_[i].get();
        if (e->removed || e->slot->paused) continue;
        RefPtr<Ref> hold(e->target);
        e->fn(dt);
    }
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* t = timers_[i].get();
        if (t->removed || t->slot->paused) continue;
        t->elapsed += dt;
        // The delay counts only before the first firing: delay 2 and interval 0.5 make the first
        // one due at 2.5 seconds, later ones after 0.5.
        const double due = (t->timesFired == 0 ? t->delay : 0.0) + t->interval;
        if (t->elapsed + kTimeEpsilon < due) continue;
        const float passed = static_cast<float>(t->elapsed);
        // The excess is not carried over: a 1.2 second frame on a 0.5 second timer fires it once
        // with 1.2, not twice.
        t->elapsed = 0;
        ++t->timesFired;
        RefPtr<Ref> hold(t->target);
        // repeat counts firings after the first one.
        if (t->repeat != kRepeatForever && t->timesFired > t->repeat) {
            // Last firing: with repeat 2 this is the third call. The timer is dropped before the
            // call, so the callback can schedule the same key again as a new timer.
            Callback fn = std::move(t->fn);
            dropTimer(t);
            fn(passed);
        } else {
            // A callback that reschedules its own key leaves the new one in `replacement`.
            t->firing = true;
            t->fn(passed);
            t->firing = false;
            if (t->replacement) t->fn = std::move(t->replacement), t->replacement = nullptr;
        }
    }
    --updating_;
    if (updating_ == 0) {
        for (auto& e : pendingUpdates_) {
            // A removed entry here was counted in removedUpdates_ but never joins updates_, so the
            // count is taken back and clear() frees it.
            if (!e->removed)
                insertUpdate(std::move(e));
            else
                --removedUpdates_;
        }
        pendingUpdates_.clear();
    }
    purge(false);
}

}  // namespace engine
