#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

struct BotContext;
class BotFloorWork;
class BotHands;
class BotModals;
class BotPlan;
class BotRide;

// What to do next. Alerts get answered first, then the plan runs step by step; with nothing
// planned it picks the next job: a ride, a search, the to-do icon, a new floor, a visit to a
// floor, a tour of every dialog, and after a session of play a few hours away.
class BotPlanner {
  public:
    BotPlanner(BotContext& ctx, BotPlan& plan, BotHands& hands, BotRide& ride, BotModals& modals,
               BotFloorWork& floors)
        : ctx_(ctx), plan_(plan), hands_(hands), ride_(ride), modals_(modals), floors_(floors) {}

    // One frame of play.
    void act();

  private:
    void decide();
    void planCollect();
    void planVisitFloor();
    void planBuild();
    void planFind();
    void planTour();
    void goAway();

    BotContext& ctx_;
    BotPlan& plan_;
    BotHands& hands_;
    BotRide& ride_;
    BotModals& modals_;
    BotFloorWork& floors_;

    // Pacing of the occasional plans (seconds of play).
    double nextVisit_ = 20, nextTour_ = 60, nextBuildTry_ = 0, nextFindTry_ = 0, sessionStart_ = 0;
    size_t visitCursor_ = 0;
    std::map<int32_t, double> nextDialogTodo_;  // floor id: when its to-do may take the dialog again
};
