/*
 * Measures a run as it goes and prints the closing report. Frame costs come from the wall clock
 * and memory from the system, while coins, floors and residents are read from the world and
 * compared with the last reading. The readings and the counts in BotFigures come together in
 * finish(), whose result is 0 for a good run and 1 for one that failed or made no progress.
 * watch() has to run before countCoins(), because it takes the first coin reading.
 */
#include "app/bot/BotReport.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "app/bot/BotContext.h"
#include "model/TarnWorld.h"

namespace {

constexpr int kFps = BotContext::kFps;

// A steady clock, so changes to the system time do not show up as frame cost.
double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second number is the resident size in pages; with pages of 4096 bytes each one adds 4
    // KB. An unreadable file gives 0.
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives this figure in kilobytes already.
    return u.ru_maxrss;
}

}  // namespace

void BotReport::frameStarted(int64_t n, bool previousDrawn) {
    const double now = wallSeconds();
    if (lastFrameWall_ > 0) {
        // The time between two calls belongs to the frame before, which is why the caller says
        // whether that one was drawn.
        const double spent = now - lastFrameWall_;
        if (previousDrawn) {
            drawCost_ += spent;
            // Drawn frames are kept apart, so the start and end figures hold only frames without
            // drawing. The start window is the minute after the first ten seconds, the end window
            // the last minute of the budget.
            ++drawn_;
        } else if (n > 10 * kFps && n <= 70 * kFps) {
            startStep_ += spent;
            ++startStepFrames_;
        } else if (n > ctx_.budget - 60 * kFps) {
            endStep_ += spent;
            ++endStepFrames_;
        }
    }
    lastFrameWall_ = now;
}

void BotReport::watch(int64_t n) {
    const TarnWorld& world = *ctx_.world;
    // The first reading is the starting money; without it, that money would pass for earnings.
    if (lastCoins_ < 0) {
        lastCoins_ = world.getTotalCoins();
        startCoins_ = lastCoins_;
    }
    if (n == 60 * kFps) startRssKb_ = residentKb();
    // Renewed every minute and on the last frame, so the end figure is there even if the run stops
    // early.
    if (n % (60 * kFps) == 0 || n + 1 >= ctx_.budget) endRssKb_ = residentKb();
    endFloors_ = world.getShops().size();
    // Only growth counts: from 5 to 7 residents adds 2, from 7 to 6 adds nothing. Those present on
    // frame 0 did not move in during play.
    if (world.getResidents().size() > endResidents_ && n > 0)
        movedIn_ += world.getResidents().size() - endResidents_;
    endResidents_ = world.getResidents().size();
    endCoins_ = world.getTotalCoins();
}

void BotReport::countCoins() {
    const int32_t coins = ctx_.world->getTotalCoins();
    // Spending only lowers the mark: 100, 130, 80, 90 makes 30 + 10 = 40 earned.
    if (coins > lastCoins_) {
        earned_ += coins - lastCoins_;
        // The first coin earned in play, not a gift handed out by a dialog as it closes.
        if (firstCoin_ < 0 && !ctx_.modal && ctx_.frame - ctx_.modalSince > kFps) firstCoin_ = ctx_.played();
    }
    lastCoins_ = coins;
}

void BotReport::hour(int hour) {
    // Repeated calls within the same hour do nothing, so each hour keeps its first reading.
    if (hour == lastHour_) return;
    lastHour_ = hour;
    floorsAtHour_[hour] = ctx_.world->getShops().size();
    rssAtHour_[hour] = residentKb();
}

int BotReport::finish(std::FILE* out) const {
    const BotFigures& f = ctx_.figures;
    const double hours = ctx_.played() / 3600;
    // int64_t is not long long on every platform, and %lld needs exactly that type.
    const auto ll = [](int64_t v) { return static_cast<long long>(v); };
    std::fprintf(out, "bot: played %.2f h (seed %llu) in %lld sessions, %lld world ticks, %lld save checks\n",
                 hours, static_cast<unsigned long long>(ctx_.options.seed), ll(f.sessions), ll(f.ticks),
                 ll(f.saveChecks));
    std::fprintf(out,
                 "  floors %zu (built %lld), residents %zu, coins %lld -> %d, earned %lld (%.0f per hour)\n",
                 endFloors_, ll(f.built), endResidents_, ll(startCoins_), endCoins_, ll(earned_),
                 hours > 0 ? static_cast<double>(earned_) / hours : 0.0);
    std::fprintf(out, "  deliveries %lld (VIPs %lld), residents moved in %lld\n", ll(f.deliveries),
                 ll(f.vips), ll(movedIn_));
    std::fprintf(out,
                 "  purchases: %lld floors, %lld upgrades; restocks %lld, hires %lld, collections %lld, "
                 "gifts %lld, finds %lld, dialog tours %lld, dialogs and pages seen %lld\n",
                 ll(f.built), ll(f.upgrades), ll(f.restocks), ll(f.hires), ll(f.collects), ll(f.gifts),
                 ll(f.finds), ll(f.tours), ll(f.dialogsSeen));
    std::fprintf(out, "  first coin %s, first delivery %s, third floor bought %s, open %s\n",
                 BotContext::clockText(firstCoin_).c_str(), BotContext::clockText(f.firstDelivery).c_str(),
                 BotContext::clockText(f.thirdFloor).c_str(),
                 BotContext::clockText(f.thirdFloorOpen).c_str());
    std::string byHour;
    for (const auto& [hour, n] : floorsAtHour_) {
        char part[48];
        // hour() fills both maps with the same keys, so at() finds an entry for every hour listed
        // here.
        std::snprintf(part, sizeof part, " %dh:%zu/%.0fMB", hour, n,
                      static_cast<double>(rssAtHour_.at(hour)) / 1024);
        byHour += part;
    }
    std::fprintf(out, "  floors and memory at each hour:%s\n", byHour.c_str());
    std::fprintf(out, "  memory: %.1f MB after the first minute, %.1f MB at the end, peak %.1f MB\n",
                 static_cast<double>(startRssKb_) / 1024, static_cast<double>(endRssKb_) / 1024,
                 static_cast<double>(peakKb()) / 1024);
    const auto ms = [](double total, int64_t n) {
        // 0.6 seconds over 300 frames gives 2 ms; a window without frames gives 0.
        return n > 0 ? 1000 * total / static_cast<double>(n) : 0.0;
    };
    std::fprintf(
        out, "  frame cost: %.3f ms at the start, %.3f ms at the end, %.2f ms a drawn frame (%lld drawn)\n",
        ms(startStep_, startStepFrames_), ms(endStep_, endStepFrames_), ms(drawCost_, drawn_), ll(drawn_));
    if (f.timeouts > 0) std::fprintf(out, "  steps given up: %lld\n", ll(f.timeouts));
    for (const std::string& t : f.troubles) std::fprintf(out, "    %s\n", t.c_str());

    // A failure is reported ahead of missing progress, along with the log that shows what led to
    // it.
    if (!ctx_.failure.empty()) {
        std::fprintf(out, "bot: STOPPED at %s (world tick %lld): %s\n",
                     BotContext::clockText(ctx_.played()).c_str(), ll(f.ticks), ctx_.failure.c_str());
        std::fprintf(out, "  the bot's last actions:\n");
        for (const std::string& l : ctx_.log) std::fprintf(out, "    %s\n", l.c_str());
        return 1;
    }
    // A run without any fault still fails if it delivered nobody or earned nothing.
    if (f.deliveries == 0 || earned_ == 0) {
        std::fprintf(out, "bot: NO PROGRESS: %s\n",
                     f.deliveries == 0 ? "no newcomer was delivered" : "no coin was earned");
        return 1;
    }
    return 0;
}
