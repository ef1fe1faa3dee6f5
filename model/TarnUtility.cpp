#include "model/TarnUtility.h"

#include <cstdio>

#include "engine/base/Clock.h"

int64_t TarnUtility::getTodayBeginTime() {
    return engine::Clock::localMidnight(engine::Clock::now());
}

int64_t TarnUtility::daysBetween(int64_t fromMidnight, int64_t toMidnight) {
    // Round to the nearest day, flooring so that an earlier day is negative.
    const int64_t shifted = toMidnight - fromMidnight + 43200;
    return shifted >= 0 ? shifted / 86400 : -((-shifted + 86399) / 86400);
}

bool TarnUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}
