#pragma once

#include <cstdint>
#include <cstdio>
#include <map>

struct BotContext;

// The closing report: what the game did (floors, residents, coins earned, deliveries, purchases),
// when the first milestones came, memory and frame cost, and the verdict. The game is torn down
// before it prints, so everything it needs is kept while the game runs.
class BotReport {
  public:
    explicit BotReport(BotContext& ctx) : ctx_(ctx) {}

    // The wall time the previous frame took, by kind (stepped early, stepped late, drawn).
    void frameStarted(int64_t n, bool previousDrawn);
    // The tower's figures this frame, once the game is up.
    void watch(int64_t n);
    // Coins earned in play.
    void countCoins();
    // Floors and memory once in each hour of play.
    void hour(int hour);
    // Prints the summary; the exit status: 0 when every rule held and the game moved.
    int finish(std::FILE* out) const;

  private:
    BotContext& ctx_;
    int32_t lastCoins_ = -1;
    int64_t startCoins_ = 0, earned_ = 0, movedIn_ = 0;
    double firstCoin_ = -1;
    std::map<int, size_t> floorsAtHour_;
    std::map<int, long> rssAtHour_;
    int lastHour_ = -1;
    double startStep_ = 0, endStep_ = 0, drawCost_ = 0;
    int64_t startStepFrames_ = 0, endStepFrames_ = 0, drawn_ = 0;
    double lastFrameWall_ = 0;
    long startRssKb_ = 0, endRssKb_ = 0;
    size_t endFloors_ = 0, endResidents_ = 0;
    int32_t endCoins_ = 0;
};
