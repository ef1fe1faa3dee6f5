#pragma once

#include <cstdint>
#include <string>

struct BotContext;

// The world's rules, checked after every world tick: the world's own invariants, the dialog
// counter against what shows, and now and then a save round trip.
class BotRules {
  public:
    explicit BotRules(BotContext& ctx) : ctx_(ctx) {}

    // Checks once after each world tick; false when a rule is broken (the failure says which).
    bool check();

  private:
    void worldTicked();
    std::string brokenRule() const;
    std::string saveRoundTrip();

    BotContext& ctx_;
    int64_t lastTickCount_ = -1;
};
