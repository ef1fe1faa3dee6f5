/*
 * Derives the local time from the stored seconds; now() reads the clock once for both.
 */
#include "model/GameDate.h"

#include "engine/base/Clock.h"

GameDate GameDate::at(int64_t seconds) {
    GameDate d;
    d.seconds = seconds;
    d.localTime = engine::Clock::toLocal(seconds);
    return d;
}

GameDate GameDate::now() {
    return at(engine::Clock::now());
}
