#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/RefPtr.h"
#include "model/GameDate.h"

class TarnShop;

// Which floors a world tick looks at. A floor that no view follows, whose status has settled and
// whose timers are all still running changes nothing in a tick: the tick only repeats its
// construction clock, restocking bar and cover to an observer that keeps them for a view made
// later. Such a floor waits here under the second its next timer ends and is ticked again then,
// as soon as something on it changes, or every tick while a view follows it. Before it changes
// or gets a view it makes the reports of the last tick it skipped, so an observer holds what it
// would have held had every floor been ticked every time.
//
// Every floor is ticked on the first tick, after the floors were replaced, when the observer asks
// for every tick, and when the clock went back (timers started "in the future" are settled then).
class FloorSchedule {
  public:
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

    // What the schedule keeps on each floor of its world.
    struct Mark {
        int32_t slot = -1;          // place among the world's floors; -1 when not scheduled
        int64_t due = kNever;       // the second the floor's next timer ends, as filed
        uint64_t reportedTick = 0;  // the last tick whose reports the floor made
        uint64_t listedTick = 0;    // the last tick that listed it
        bool queued = false;        // ticked on the next tick, due or not
        bool followed = false;      // a view follows it: ticked every tick
        bool needsTap = false;      // counted in needTapCount()
    };

    using Floors = std::vector<engine::RefPtr<TarnShop>>;

    // The floors were replaced: each gets a fresh mark (a floor still followed stays followed)
    // and the next tick looks at every floor.
    void reset(const Floors& floors);
    // The next tick looks at every floor (the observer changed).
    void tickEveryFloorNext() { everyFloorNext_ = true; }
    // A new floor on top of the tower at `slot`.
    void added(TarnShop& shop, int32_t slot);
    // Two floors traded places in the tower.
    void swapped(TarnShop& a, TarnShop& b);

    // Something a tick reads is about to change on `shop` (a floor of `floors`).
    void changed(const Floors& floors, TarnShop& shop);
    // A view starts or stops following `shop`.
    void follow(const Floors& floors, TarnShop& shop, bool on);

    // One tick at `date`: every floor when `everyFloor`, otherwise the followed, changed and due
    // ones; bottom to top either way.
    void tick(const Floors& floors, float dt, const GameDate& date, float totalTime, bool everyFloor);
    // Floors whose status wants a tap, as of each floor's last tick.
    int32_t needTapCount() const { return needTap_; }
    // Floors the last tick looked at.
    size_t lastTickedCount() const { return list_.size(); }

  private:
    struct Entry {
        int64_t due;
        TarnShop* shop;
    };
    static bool owns(const Floors& floors, const TarnShop& shop);
    void queue(TarnShop& shop);
    void file(TarnShop& shop, int64_t due);
    // The floor makes the reports of the last tick, which it was not given.
    void catchUp(TarnShop& shop);
    // Bookkeeping after a floor's tick.
    void settle(TarnShop& shop, uint64_t tick);
    void compactHeap(const Floors& floors);

    std::vector<TarnShop*> followed_;
    std::vector<TarnShop*> queue_;
    std::vector<Entry> heap_;  // earliest due first
    std::vector<TarnShop*> list_;
    TarnShop* ticking_ = nullptr;  // changes to this floor are the tick's own
    uint64_t tickNo_ = 0;
    bool started_ = false;
    bool everyFloorNext_ = true;
    int32_t needTap_ = 0;
    GameDate last_;
    float lastDt_ = 0;
    float lastTotalTime_ = 0;
};
