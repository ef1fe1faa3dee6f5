/*
 * Reads the time in whole seconds from a replaceable function, or from the system clock when none
 * is set, and converts it to and from local calendar time.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

namespace {
std::function<int64_t()>& nowFn() {
    static std::function<int64_t()> fn;
    return fn;
}
}  // namespace

int64_t Clock::now() {
    if (auto& fn = nowFn()) return fn();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::tm Clock::toLocal(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

int64_t Clock::fromLocal(const std::tm& local) {
    std::tm copy = local;
    // Lets mktime work out daylight saving itself; on a day the clocks change, the flag copied
    // from the afternoon could be wrong for midnight.
    copy.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&copy));
}

int64_t Clock::localMidnight(int64_t seconds) {
    std::tm t = toLocal(seconds);
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_sec = 0;
    return fromLocal(t);
}

void Clock::setNowFunction(std::function<int64_t()> fn) {
    nowFn() = std::move(fn);
}

ManualClock::ManualClock(int64_t start) : now_(start) {
    Clock::setNowFunction([this] { return now_; });
}

ManualClock::~ManualClock() {
    // The installed function holds this object's address, so it must go before the object does.
    Clock::setNowFunction(nullptr);
}

}  // namespace engine
