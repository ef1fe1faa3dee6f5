#include "model/FloorSchedule.h"

#include <algorithm>

#include "model/TarnShop.h"

namespace {
// The heap's order: the earliest due time on top.
constexpr auto laterDue = [](const auto& a, const auto& b) { return a.due > b.due; };
}  // namespace

bool FloorSchedule::owns(const Floors& floors, const TarnShop& shop) {
    const int32_t slot = shop.scheduleMark().slot;
    return slot >= 0 && static_cast<size_t>(slot) < floors.size() && floors[slot].get() == &shop;
}

void FloorSchedule::reset(const Floors& floors) {
    for (size_t i = 0; i < floors.size(); ++i) {
        Mark& m = floors[i]->scheduleMark();
        m = Mark{};
        m.slot = static_cast<int32_t>(i);
        m.reportedTick = tickNo_;  // a floor new to this world has no reports to make up
    }
    std::vector<TarnShop*> kept;
    for (TarnShop* s : followed_) {
        if (owns(floors, *s)) {
            s->scheduleMark().followed = true;
            kept.push_back(s);
        }
    }
    followed_ = std::move(kept);
    queue_.clear();
    heap_.clear();
    needTap_ = 0;
    everyFloorNext_ = true;
}

void FloorSchedule::added(TarnShop& shop, int32_t slot) {
    Mark& m = shop.scheduleMark();
    m = Mark{};
    m.slot = slot;
    m.reportedTick = tickNo_;
    queue(shop);
}

void FloorSchedule::swapped(TarnShop& a, TarnShop& b) {
    std::swap(a.scheduleMark().slot, b.scheduleMark().slot);
}

void FloorSchedule::queue(TarnShop& shop) {
    Mark& m = shop.scheduleMark();
    if (m.queued) return;
    m.queued = true;
    queue_.push_back(&shop);
}

void FloorSchedule::file(TarnShop& shop, int64_t due) {
    Mark& m = shop.scheduleMark();
    if (m.due == due) return;  // already filed under it
    m.due = due;
    if (due == kNever) return;
    heap_.push_back({due, &shop});
    std::push_heap(heap_.begin(), heap_.end(), laterDue);
}

void FloorSchedule::changed(const Floors& floors, TarnShop& shop) {
    if (ticking_ == &shop || !owns(floors, shop)) return;
    queue(shop);
    catchUp(shop);
}

void FloorSchedule::follow(const Floors& floors, TarnShop& shop, bool on) {
    if (!owns(floors, shop)) return;
    Mark& m = shop.scheduleMark();
    if (m.followed == on) return;
    if (on) {
        catchUp(shop);
        m.followed = true;
        followed_.push_back(&shop);
    } else {
        // Its next due time and any pending change stay filed from its last tick.
        m.followed = false;
        followed_.erase(std::find(followed_.begin(), followed_.end(), &shop));
    }
}

void FloorSchedule::catchUp(TarnShop& shop) {
    Mark& m = shop.scheduleMark();
    // tickNo_ is the last tick (or, while a tick runs, the one before it).
    if (!started_ || m.reportedTick >= tickNo_) return;
    m.reportedTick = tickNo_;
    // Skipped floors are the ones a tick leaves as they are, so this only repeats the reports.
    TarnShop* outer = ticking_;
    ticking_ = &shop;
    shop.updatedateNowtotalTime(lastDt_, last_, lastTotalTime_);
    ticking_ = outer;
}

void FloorSchedule::settle(TarnShop& shop, uint64_t tick) {
    Mark& m = shop.scheduleMark();
    m.reportedTick = tick;
    const bool tap = shop.needTapAction();
    if (tap != m.needsTap) {
        needTap_ += tap ? 1 : -1;
        m.needsTap = tap;
    }
    if (!shop.settled()) queue(shop);
    file(shop, shop.nextTimerEnd());
}

void FloorSchedule::compactHeap(const Floors& floors) {
    heap_.clear();
    for (const auto& s : floors) {
        const Mark& m = s->scheduleMark();
        if (m.due != kNever) heap_.push_back({m.due, s.get()});
    }
    std::make_heap(heap_.begin(), heap_.end(), laterDue);
}

void FloorSchedule::tick(const Floors& floors, float dt, const GameDate& date, float totalTime,
                         bool everyFloor) {
    const uint64_t tick = tickNo_ + 1;
    list_.clear();
    if (everyFloor || everyFloorNext_ || !started_ || date.seconds < last_.seconds) {
        everyFloorNext_ = false;
        for (TarnShop* s : queue_) s->scheduleMark().queued = false;
        queue_.clear();
        heap_.clear();
        needTap_ = 0;
        for (const auto& s : floors) {
            Mark& m = s->scheduleMark();
            m.due = kNever;
            m.needsTap = false;
            list_.push_back(s.get());
        }
    } else {
        if (heap_.size() > 2 * floors.size() + 64) compactHeap(floors);
        const auto take = [this, tick](TarnShop* s) {
            Mark& m = s->scheduleMark();
            if (m.listedTick == tick) return;
            m.listedTick = tick;
            list_.push_back(s);
        };
        for (TarnShop* s : followed_) take(s);
        for (TarnShop* s : queue_) {
            s->scheduleMark().queued = false;
            take(s);
        }
        queue_.clear();
        while (!heap_.empty() && heap_.front().due <= date.seconds) {
            std::pop_heap(heap_.begin(), heap_.end(), laterDue);
            const Entry e = heap_.back();
            heap_.pop_back();
            Mark& m = e.shop->scheduleMark();
            if (m.due != e.due) continue;  // filed again under another time since
            m.due = kNever;
            take(e.shop);
        }
        std::sort(list_.begin(), list_.end(), [](const TarnShop* a, const TarnShop* b) {
            return a->scheduleMark().slot < b->scheduleMark().slot;
        });
    }
    for (TarnShop* s : list_) {
        // A floor that skipped the last tick makes its reports first: what its observer keeps
        // from this tick may be only part of them (a bar that ended reports nothing).
        catchUp(*s);
        ticking_ = s;
        s->updatedateNowtotalTime(dt, date, totalTime);
        ticking_ = nullptr;
        settle(*s, tick);
    }
    tickNo_ = tick;
    last_ = date;
    lastDt_ = dt;
    lastTotalTime_ = totalTime;
    started_ = true;
}
