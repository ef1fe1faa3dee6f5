#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

// Runs per-frame updates and timers for targets. Per frame: every update callback in order of
// priority (lower first, equal priority in the order scheduled), then the timers in the order
// they were scheduled. Targets are not retained while scheduled (a node unschedules itself in
// cleanup and in its destructor) but are held for the duration of each callback. Scheduling and
// unscheduling from inside a callback is safe; new entries start on the next frame.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void update(float dt);

    // Per-frame callback, one per target (scheduling again replaces it).
    void scheduleUpdate(Ref* target, int priority, Callback fn, bool paused = false);
    void unscheduleUpdate(Ref* target);

    // Timer `key` of `target`: fires once `interval` seconds have accumulated (0: every frame),
    // passing the time accumulated since it last fired; after `delay` first; `repeat` extra times
    // after the first firing (kRepeatForever: until unscheduled). Scheduling an existing key
    // updates its interval and keeps its accumulated time.
    void schedule(Ref* target, const std::string& key, Callback fn, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(const Ref* target, const std::string& key) const;
    bool isUpdateScheduled(const Ref* target) const;

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

  private:
    struct Slot;
    struct UpdateEntry {
        Ref* target;
        int priority;
        uint64_t order;
        Callback fn;
        Slot* slot;
        bool removed = false;
    };
    struct Timer {
        Ref* target;
        std::string key;
        Callback fn;
        float interval;
        unsigned repeat;
        float delay;
        Slot* slot;
        unsigned timesFired = 0;
        double elapsed = 0;
        bool removed = false;
        bool firing = false;
        Callback replacement;  // given while the callback ran; takes its place afterwards
    };
    // What one target has scheduled, so that calls about a target need not scan every entry.
    struct Slot {
        UpdateEntry* update = nullptr;
        std::vector<Timer*> timers;
        bool paused = false;
    };
    Slot& slotOf(Ref* target, bool pausedIfNew);
    const Slot* findSlot(const Ref* target) const;
    void dropUpdate(UpdateEntry* e);
    void dropTimer(Timer* t);
    void insertUpdate(std::unique_ptr<UpdateEntry> e);
    // Removes flagged entries once they are a good share of the lists (so a teardown of n targets
    // stays linear), and always when `all` is set; never while callbacks run.
    void purge(bool all);

    // Entries live until purged; flagged ones are skipped. Updates are sorted by (priority, order).
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;  // scheduled while callbacks ran
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const Ref*, Slot> slots_;
    size_t removedUpdates_ = 0, removedTimers_ = 0;
    uint64_t nextOrder_ = 0;
    int updating_ = 0;
};

}  // namespace engine
