#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

struct BotContext;

// The bot's queue of steps. A step runs once a frame until it says it is done; one that runs out
// of time drops the whole plan, and the bot decides afresh.
class BotPlan {
  public:
    struct Step {
        std::string what;
        int64_t deadline;  // frames left
        std::function<bool()> run;
    };

    explicit BotPlan(BotContext& ctx) : ctx_(ctx) {}

    static Step step(const std::string& what, double seconds, std::function<bool()> run);
    static Step pause(double seconds);

    // At the end of the plan.
    void then(const std::string& what, double seconds, std::function<bool()> run);
    void wait(double seconds);
    void append(std::deque<Step> steps);
    // In front of the plan: they run next.
    void next(Step s);
    void next(std::deque<Step> steps);
    std::deque<Step> takeAll();

    bool empty() const { return steps_.empty(); }
    // Runs the first step once; false when it ran out of time and the plan was dropped.
    bool runFirst();

  private:
    BotContext& ctx_;
    std::deque<Step> steps_;
};
