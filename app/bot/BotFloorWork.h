#pragma once

#include <cstdint>

struct BotContext;
class BotHands;
class BotModals;
class BotPlan;

// Works a floor through its dialog: opens it, hires into vacant slots tab by tab, restocks a
// shop's products, upgrades now and then with spare bucks, and closes it.
class BotFloorWork {
  public:
    BotFloorWork(BotContext& ctx, BotPlan& plan, BotHands& hands, const BotModals& modals)
        : ctx_(ctx), plan_(plan), hands_(hands), modals_(modals) {}

    // Plans opening the floor's dialog and working it; runs next, also when planned from inside
    // a step.
    void planOpenFloor(int32_t index);

  private:
    void planFloorDialog();
    void pickHire();

    BotContext& ctx_;
    BotPlan& plan_;
    BotHands& hands_;
    const BotModals& modals_;
};
