#include "model/TarnUtility.h"

#include <cstdio>

#include "engine/base/Clock.h"

int64_t TarnUtility::getTodayBeginTime() {
    return engine::Clock::localMidnight(engine::Clock::now());
}

bool TarnUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}
