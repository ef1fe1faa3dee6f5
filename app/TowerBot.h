#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/SceneButtons.h"
#include "engine/backend/sdl/Application.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine
class GameLayer;
class TarnWorld;
class TowerApp;

// A headless player for long automated games. It plays only through the screen: taps and held
// touches at the centres of the buttons it finds in the scene graph and key presses through the
// key dispatcher, reading the world only to decide and to check it. It drives every newcomer to
// their floor, collects, restocks, hires, builds, upgrades, claims gifts, finds residents and
// now and then opens and closes every dialog. Time is simulated: each frame moves the wall clock
// by one frame interval, and between sessions of play the game is put away for some hours.
// After every world tick it checks the world's rules and stops at the first one broken.
class TowerBot {
  public:
    struct Options {
        double hours = 1;         // hours of play
        uint64_t seed = 1;        // random draws of the game and the bot
        std::string shotsDir;     // PNGs of each dialog and page (first showing) and of each hour
        int saveCheckTicks = 60;  // world ticks between save round trips
        double sessionHours = 2;  // play this long, then put the game away...
        double awayHours = 10;    // ...for this long
    };

    explicit TowerBot(Options options);
    ~TowerBot();
    TowerBot(const TowerBot&) = delete;
    TowerBot& operator=(const TowerBot&) = delete;

    // Installs the simulated clock and the seed, and fills the shell's frame budget and hooks.
    void attach(engine::Application::Config& config);
    // Prints the summary; the exit status: 0 when every rule held and the game moved.
    int finish(std::FILE* out);

    // The first broken rule, or "".
    const std::string& failure() const { return failure_; }

  private:
    struct Step {
        std::string what;
        int64_t deadline;  // frame
        std::function<bool()> run;
    };

    bool frame(int64_t n);
    void afterDraw(engine::Renderer& screen);

    // Checks and counters.
    void worldTicked();
    std::string brokenRule();
    std::string saveRoundTrip();
    void fail(const std::string& why);
    void note(const std::string& what);
    void countCoins();

    // Planning.
    void decide();
    void then(const std::string& what, double seconds, std::function<bool()> run);
    void wait(double seconds);
    void runPlan();
    bool answerAlert(engine::Node* alert);
    bool leaveDialog(engine::Node* dialog);

    void planRide();
    bool driveRide();
    void planCollect();
    void planVisitFloor();
    void planOpenFloor(int32_t index);
    void planFloorDialog();
    void pickHire();
    void planBuild();
    void planFind();
    void planTour();
    void goAway();

    // Input.
    void tap(engine::Vec2 screen);
    bool press(const SceneButtons::Button* b);
    bool pressMenu(engine::Node* menu);
    bool pressWhere(const std::function<bool(const SceneButtons::Button&)>& which);
    void planScrollTo(engine::Vec2 towerPoint);
    engine::Vec2 floorPoint(int32_t index) const;
    engine::Vec2 toScreen(engine::Vec2 towerPoint) const;

    // Scene.
    engine::Node* root() const;
    engine::Node* scope() const;
    std::vector<SceneButtons::Button> buttons() const;
    std::string modalName(engine::Node* modal) const;
    void shoot(const std::string& name);

    double played() const;  // seconds of play

    Options o_;
    GameLayer* layer_ = nullptr;
    TarnWorld* world_ = nullptr;
    TowerApp* app_ = nullptr;
    int64_t frame_ = 0, budget_ = 0;
    int64_t startTime_ = 0;
    double clock_ = 0;  // simulated seconds since the start, play and away time
    uint64_t rng_ = 0;
    int touchId_ = 100;

    std::deque<Step> plan_;
    std::string failure_;
    std::vector<std::string> log_;  // recent actions, for the failure report

    // The world's tick and the rules' checks.
    int64_t lastTickCount_ = -1;
    int64_t ticks_ = 0;
    int64_t saveChecks_ = 0;

    // The ride in progress.
    enum class Hold { None, Up, Down } hold_ = Hold::None;
    bool holdByKey_ = false;
    engine::Vec2 heldAt_;
    int32_t rideTarget_ = -1;
    int64_t rideCount_ = 0;
    bool rideVip_ = false;

    // Modal bookkeeping.
    engine::Node* modal_ = nullptr;
    int64_t modalSince_ = 0;
    bool findAsked_ = false;
    int64_t alertsAnswered_ = 0;

    // Shots.
    std::set<std::string> shot_;
    std::string pendingShot_;
    std::string shotCandidate_;
    int64_t shotCandidateSince_ = 0;
    int lastHourShot_ = -1, lastHourFigures_ = -1;

    // Pacing of the occasional plans (seconds of play).
    double nextVisit_ = 20, nextTour_ = 60, nextBuildTry_ = 0, nextFindTry_ = 0, sessionStart_ = 0;
    size_t visitCursor_ = 0;
    std::map<int32_t, double> nextDialogTodo_;  // floor id: when its to-do may take the dialog again

    // Figures.
    int32_t lastCoins_ = -1;
    int64_t startCoins_ = 0;
    int64_t earned_ = 0;
    int64_t deliveries_ = 0, vips_ = 0, movedIn_ = 0;
    int64_t built_ = 0, upgrades_ = 0, restocks_ = 0, hires_ = 0, collects_ = 0, gifts_ = 0, finds_ = 0;
    int64_t tours_ = 0, sessions_ = 1, dialogsSeen_ = 0, timeouts_ = 0;
    double firstCoin_ = -1, firstDelivery_ = -1, thirdFloor_ = -1, thirdFloorOpen_ = -1;
    std::map<int, size_t> floorsAtHour_;
    std::map<int, long> rssAtHour_;
    std::vector<std::string> troubles_;
    double startStep_ = 0, endStep_ = 0;
    int64_t startStepFrames_ = 0, endStepFrames_ = 0;
    double drawCost_ = 0;
    int64_t drawn_ = 0;
    double lastFrameWall_ = 0;
    long startRssKb_ = 0, endRssKb_ = 0;
    size_t endFloors_ = 0, endResidents_ = 0;
    int32_t endCoins_ = 0;
    bool wantDraw_ = false;
};
