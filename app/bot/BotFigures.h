#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The counts the bot's rooms keep as it plays, for the closing report.
struct BotFigures {
    int64_t ticks = 0, saveChecks = 0;
    int64_t deliveries = 0, vips = 0;
    int64_t built = 0, upgrades = 0, restocks = 0, hires = 0, collects = 0, gifts = 0, finds = 0;
    int64_t tours = 0, sessions = 1, dialogsSeen = 0, timeouts = 0;
    double firstDelivery = -1, thirdFloor = -1, thirdFloorOpen = -1;  // seconds of play
    std::vector<std::string> troubles;  // what went wrong without breaking a rule
};
