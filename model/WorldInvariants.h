#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TarnWorld;

// The rules a world in play always keeps: money never negative, person ids unique, every resident
// in exactly one home and at most one job, each floor's lists agreeing with the persons, door
// numbers equal to positions, genres and levels in range, the lobby queue at most four. Used by long
// automated games and by tests to stop at the first broken rule.
class WorldInvariants {
  public:
    static constexpr size_t kMaxQueue = 4;
    // Floor levels run from 0 to this (shown as LV 1 to LV 10).
    static constexpr int32_t kTopLevel = 9;

    // "" when every rule holds, else a sentence naming the first one broken.
    static std::string check(const TarnWorld& world);
};
