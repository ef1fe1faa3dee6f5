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
};
