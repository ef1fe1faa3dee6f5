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
    // True when the file can be opened for reading.
    static bool isFileExist(const std::string& path);
    // Bucks to finish a running timer now: one per started hour of the remaining time. A timer that
    // has run out costs nothing (the next tick completes it); callers with a floor add their own minimum.
    static int64_t bucksForRemainingSeconds(int64_t remainingSeconds) {
        return remainingSeconds <= 0 ? 0 : (remainingSeconds - 1) / 3600 + 1;
    }
};
