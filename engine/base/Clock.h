#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

// The one wall-clock source. Tests replace it with `setNowFunction` to move time by hand.
class Clock {
  public:
    // Seconds since the epoch, 64-bit.
    static int64_t now();
    // Broken-down local time of an instant, and back (mktime semantics, normalises fields).
    static std::tm toLocal(int64_t seconds);
    static int64_t fromLocal(const std::tm& local);
    // Local midnight of the day containing `seconds`.
    static int64_t localMidnight(int64_t seconds);

    // Replace the source (nullptr restores the system clock).
    static void setNowFunction(std::function<int64_t()> fn);
};

// A settable clock for tests: installs itself on construction, restores the system clock after.
class ManualClock {
  public:
    explicit ManualClock(int64_t start);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    void set(int64_t t) { now_ = t; }
    void advance(int64_t dt) { now_ += dt; }
    int64_t get() const { return now_; }

  private:
    int64_t now_;
};

}  // namespace engine
