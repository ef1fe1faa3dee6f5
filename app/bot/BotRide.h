#pragma once

#include <cstdint>

#include "engine/base/Types.h"

struct BotContext;
class BotHands;
class BotPlan;

// Drives the newcomer's ride: holds the up or down arrow (the screen's buttons, every third ride
// the keys) until the car is inside the wanted floor, answers the VIP's question, and counts the
// delivery. A VIP goes to a shop with work running.
class BotRide {
  public:
    BotRide(BotContext& ctx, BotPlan& plan, BotHands& hands) : ctx_(ctx), plan_(plan), hands_(hands) {}

    // Plans the ride of the newcomer waiting in the lobby.
    void planRide();
    // Plans driving a ride already under way.
    void planDrive();
    // Lifts a held finger or key: never left on the screen.
    void letGo();

  private:
    bool drive();  // one frame; true once the ride is over

    enum class Hold { None, Up, Down };

    BotContext& ctx_;
    BotPlan& plan_;
    BotHands& hands_;
    Hold hold_ = Hold::None;
    bool byKey_ = false;
    engine::Vec2 heldAt_;
    int32_t target_ = -1;
    int64_t count_ = 0;
    bool vip_ = false;
};
