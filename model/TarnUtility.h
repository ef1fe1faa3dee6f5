#pragma once

#include <cstdint>
#include <string>

// Small helpers the model and the scene share.
class TarnUtility {
  public:
    // Every sprite name passes through here; names are used unchanged.
    static std::string nameAdapter(const std::string& name) { return name; }
    // Wall-clock seconds of today's local midnight.
    static int64_t getTodayBeginTime();
    // Whole days from one local midnight to another (negative when `to` is earlier). A day of 23
    // or 25 hours at a daylight-saving change still counts as one.
    static int64_t daysBetween(int64_t fromMidnight, int64_t toMidnight);
    // True when the file can be opened for reading.
    static bool isFileExist(const std::string& path);
    // Bucks to finish a running timer now: one per started hour of the remaining time. A timer that
    // has run out costs nothing (the next tick completes it); callers with a floor add their own minimum.
    static int64_t bucksForRemainingSeconds(int64_t remainingSeconds) {
        return remainingSeconds <= 0 ? 0 : (remainingSeconds - 1) / 3600 + 1;
    }
};
