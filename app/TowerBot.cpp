/*
 * Drives the bot from the application's frame hooks, which attach() installs. Before each frame,
 * frame() refreshes the shared context, then checks the rules, looks for a modal and lets the
 * planner act. The order matters, because the rooms read the layer, world and modal from that
 * context.
 */
#include "app/TowerBot.h"

#include <cmath>
#include <ctime>

#include "app/SceneButtons.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "scene/GameLayer.h"
#include "scene/TowerApp.h"

TowerBot::TowerBot(Options options) : ctx_(std::move(options)) {
    // A fixed evening start: the first break of the night brings a new day.
    std::tm start{};
    // tm counts years from 1900 and months from 0, so this is 4 March 2030, 20:00 local time; -1
    // below leaves daylight saving to the library.
    start.tm_year = 2030 - 1900;
    start.tm_mon = 2;
    start.tm_mday = 4;
    start.tm_hour = 20;
    start.tm_isdst = -1;
    startTime_ = engine::Clock::fromLocal(start);
}

TowerBot::~TowerBot() {
    // The installed clock function captures `this`, so it must be removed before the bot is gone.
    engine::Clock::setNowFunction(nullptr);
}

void TowerBot::attach(engine::Application::Config& config) {
    engine::Random::seed(ctx_.options.seed);
    engine::Clock::setNowFunction([this] { return startTime_ + static_cast<int64_t>(ctx_.clock); });
    // Two hours give 2 * 3600 * 60 = 432000 frames.
    ctx_.budget = static_cast<int64_t>(std::llround(ctx_.options.hours * 3600 * BotContext::kFps));
    config.headless = true;
    config.fast = true;  // every frame stepped, only the shots drawn
    config.frames = ctx_.budget;
    config.beforeFrame = [this](int64_t n) { return frame(n); };
    config.drawFrame = [this](int64_t) { return camera_.wantsDraw(); };
    config.afterDraw = [this](engine::Renderer& screen) { camera_.afterDraw(screen); };
    camera_.prepare();
}

bool TowerBot::frame(int64_t n) {
    // Read before the camera resets its flag, so the report hears whether the previous frame was
    // due to be drawn.
    report_.frameStarted(n, camera_.wantsDraw());
    camera_.frameStarted();
    ctx_.frame = n;
    if (n > 0) ctx_.clock += BotContext::kFrame;

    ctx_.layer = GameLayer::existingSharedGameLayer();
    ctx_.world = ctx_.layer ? ctx_.layer->getWorld() : nullptr;
    ctx_.app = TowerApp::sharedTowerApp();
    // The scene has 600 frames, ten seconds, to appear. After that the comma expression records
    // the failure and yields false.
    if (!ctx_.layer || !ctx_.world || !ctx_.app)
        return n < 10 * BotContext::kFps || (ctx_.fail("the tower scene never started"), false);
    report_.watch(n);
    if (!rules_.check()) return false;
    report_.countCoins();

    engine::Node* modal = SceneButtons::topModal(ctx_.root());
    const int hour = static_cast<int>(ctx_.played() / 3600);
    report_.hour(hour);
    camera_.hour(hour, modal);
    if (modal != ctx_.modal) {
        ctx_.modal = modal;
        ctx_.modalSince = n;
    }
    camera_.watch(modal);

    planner_.act();
    return ctx_.failure.empty();
}
