#pragma once

#include <cstdint>
#include <ctime>

// One wall-clock instant: seconds since the epoch and the local broken-down time of it.
struct GameDate {
    int64_t seconds = 0;
    std::tm localTime{};

    // The instant `seconds` (local time filled in through engine::Clock).
    static GameDate at(int64_t seconds);
    // Now, as engine::Clock tells it.
    static GameDate now();
};
