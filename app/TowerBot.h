#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/bot/BotCamera.h"
#include "app/bot/BotContext.h"
#include "app/bot/BotFloorWork.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotModals.h"
#include "app/bot/BotPlan.h"
#include "app/bot/BotPlanner.h"
#include "app/bot/BotReport.h"
#include "app/bot/BotRide.h"
#include "app/bot/BotRules.h"
#include "engine/backend/sdl/Application.h"

// A headless player for long automated games. It plays only through the screen: taps and held
// touches at the centres of the buttons it finds in the scene graph and key presses through the
// key dispatcher, reading the world only to decide and to check it. It drives every newcomer to
// their floor, collects, restocks, hires, builds, upgrades, claims gifts, finds residents and
// now and then opens and closes every dialog. Time is simulated: each frame moves the wall clock
// by one frame interval, and between sessions of play the game is put away for some hours.
// After every world tick it checks the world's rules and stops at the first one broken.
//
// Its rooms (app/bot/): the planner decides what to do next, the ride and the floor work carry
// out the longer jobs, the modals room answers what comes up on its own, the hands press and
// drag, the rules check the world, the camera takes the pictures and the report sums up.
class TowerBot {
  public:
    using Options = BotContext::Options;

    explicit TowerBot(Options options);
    ~TowerBot();
    TowerBot(const TowerBot&) = delete;
    TowerBot& operator=(const TowerBot&) = delete;

    // Installs the simulated clock and the seed, and fills the shell's frame budget and hooks.
    void attach(engine::Application::Config& config);
    // Prints the summary; the exit status: 0 when every rule held and the game moved.
    int finish(std::FILE* out) const { return report_.finish(out); }

    // The first broken rule, or "".
    const std::string& failure() const { return ctx_.failure; }

  private:
    bool frame(int64_t n);

    BotContext ctx_;
    BotPlan plan_{ctx_};
    BotHands hands_{ctx_, plan_};
    BotCamera camera_{ctx_};
    BotRules rules_{ctx_};
    BotRide ride_{ctx_, plan_, hands_};
    BotModals modals_{ctx_, plan_, hands_, camera_};
    BotFloorWork floors_{ctx_, plan_, hands_, modals_};
    BotPlanner planner_{ctx_, plan_, hands_, ride_, modals_, floors_};
    BotReport report_{ctx_};
    int64_t startTime_ = 0;
};
