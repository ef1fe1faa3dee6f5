#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/bot/BotFigures.h"

namespace engine {
class Node;
}  // namespace engine
class GameLayer;
class TarnWorld;
class TowerApp;

// What every room of the bot shares: its options, the game it plays, the simulated clock, its own
// random draws, the modal on top and since when, the recent actions and the first broken rule.
struct BotContext {
    struct Options {
        double hours = 1;         // hours of play
        uint64_t seed = 1;        // random draws of the game and the bot
        std::string shotsDir;     // PNGs of each dialog and page (first showing) and of each hour
        int saveCheckTicks = 60;  // world ticks between save round trips
        double sessionHours = 2;  // play this long, then put the game away...
        double awayHours = 10;    // ...for this long
    };

    static constexpr double kFrame = 1.0 / 60;
    static constexpr int kFps = 60;
    static constexpr int64_t kReadFrames = 40;  // frames a modal stays up before the bot answers it

    explicit BotContext(Options o);

    double played() const;  // seconds of play
    // The bot's own choices (xorshift), apart from the game's draws.
    uint64_t draw();
    // Remembers an action for the failure report.
    void note(const std::string& what);
    // Stops the game at the first broken rule, with a picture of the screen.
    void fail(const std::string& why);
    engine::Node* root() const;  // the running scene

    static std::string clockText(double seconds);
    static std::string className(const engine::Node* node);

    Options options;
    GameLayer* layer = nullptr;
    TarnWorld* world = nullptr;
    TowerApp* app = nullptr;
    int64_t frame = 0, budget = 0;
    double clock = 0;  // simulated seconds since the start, play and away time
    uint64_t rng = 0;
    int touchId = 100;
    engine::Node* modal = nullptr;  // the modal on top since the start of this frame
    int64_t modalSince = 0;         // frame
    std::string failure;
    std::vector<std::string> log;  // recent actions
    BotFigures figures;
};
