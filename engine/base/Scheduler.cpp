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

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback fn, bool paused) {
    if (!target || !fn) return;
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, nextOrder_++, std::move(fn)});
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const auto& x, const auto& y) {
        return x->priority < y->priority || (x->priority == y->priority && x->order < y->order);
    });
    updates_.insert(pos, entry);
    if (!paused_.count(target)) paused_[target] = paused;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto& e : updates_)
        if (e->target == target && !e->removed) e->removed = true;
    purge();
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback fn, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target || !fn) return;
    for (auto& t : timers_) {
        if (t->target == target && t->key == key && !t->removed) {
            t->interval = std::max(0.0f, interval);
            t->fn = std::move(fn);
            return;
        }
    }
    timers_.push_back(std::make_shared<Timer>(
        Timer{target, key, std::move(fn), std::max(0.0f, interval), repeat, std::max(0.0f, delay)}));
    if (!paused_.count(target)) paused_[target] = paused;
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    for (auto& t : timers_)
        if (t->target == target && t->key == key) t->removed = true;
    purge();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    for (const auto& t : timers_)
        if (t->target == target && t->key == key && !t->removed) return true;
    return false;
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    for (const auto& e : updates_)
        if (e->target == target && !e->removed) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& e : updates_)
        if (e->target == target) e->removed = true;
    for (auto& t : timers_)
        if (t->target == target) t->removed = true;
    paused_.erase(target);  // a later object at the same address starts clean
    purge();
}

void Scheduler::unscheduleAll() {
    for (auto& e : updates_) e->removed = true;
    for (auto& t : timers_) t->removed = true;
    paused_.clear();
    purge();
}

void Scheduler::pauseTarget(Ref* target) {
    paused_[target] = true;
}

void Scheduler::resumeTarget(Ref* target) {
    paused_[target] = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

void Scheduler::purge() {
    if (updating_ > 0) return;  // entries are only flagged while callbacks run
    std::erase_if(updates_, [](const auto& e) { return e->removed; });
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

void Scheduler::update(float dt) {
    ++updating_;
    // Snapshots: entries added by callbacks wait for the next frame.
    const auto updates = updates_;
    for (const auto& e : updates) {
        if (e->removed || isTargetPaused(e->target)) continue;
        RefPtr<Ref> hold(e->target);
        e->fn(dt);
    }
    const auto timers = timers_;
    for (const auto& t : timers) {
        if (t->removed || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        const double due = (t->timesFired == 0 ? t->delay : 0.0) + t->interval;
        if (t->elapsed + kTimeEpsilon < due) continue;
        const float passed = static_cast<float>(t->elapsed);
        t->elapsed = 0;
        ++t->timesFired;
        // repeat counts firings after the first one.
        if (t->repeat != kRepeatForever && t->timesFired > t->repeat) t->removed = true;
        RefPtr<Ref> hold(t->target);
        Callback fn = t->fn;  // the callback may reschedule and replace t->fn
        fn(passed);
    }
    --updating_;
    purge();
}

}  // namespace engine
