/*
 * Holds the queue of steps and runs the one in front, once per call. Time is counted in frames in
 * which a step gets to run, so a plan held up by an alert loses none of it.
 */
#include "app/bot/BotPlan.h"

#include <memory>

#include "app/bot/BotContext.h"

BotPlan::Step BotPlan::step(const std::string& what, double seconds, std::function<bool()> run) {
    return {what, static_cast<int64_t>(seconds * BotContext::kFps), std::move(run)};
}

BotPlan::Step BotPlan::pause(double seconds) {
    auto left = std::make_shared<int64_t>(static_cast<int64_t>(seconds * BotContext::kFps));
    // The extra second on the deadline lets the countdown end before the step can time out.
    return step("wait", seconds + 1, [left] { return --*left <= 0; });
}

void BotPlan::then(const std::string& what, double seconds, std::function<bool()> run) {
    steps_.push_back(step(what, seconds, std::move(run)));
}

void BotPlan::wait(double seconds) {
    steps_.push_back(pause(seconds));
}

void BotPlan::append(std::deque<Step> steps) {
    for (Step& s : steps) steps_.push_back(std::move(s));
}

void BotPlan::next(Step s) {
    steps_.push_front(std::move(s));
}

void BotPlan::next(std::deque<Step> steps) {
    steps_.insert(steps_.begin(), std::make_move_iterator(steps.begin()),
                  std::make_move_iterator(steps.end()));
}

std::deque<BotPlan::Step> BotPlan::takeAll() {
    std::deque<Step> all;
    all.swap(steps_);
    return all;
}

bool BotPlan::runFirst() {
    // The step is out of the queue while it runs: steps it plans go in front of the rest.
    Step s = std::move(steps_.front());
    steps_.pop_front();
    // A deadline of 3 allows three runs; the fourth call gives up.
    if (s.deadline-- <= 0) {
        BotFigures& f = ctx_.figures;
        ++f.timeouts;
        ctx_.note("gave up: " + s.what);
        if (f.troubles.size() < 40)
            f.troubles.push_back(BotContext::clockText(ctx_.played()) + " gave up: " + s.what);
        steps_.clear();
        return false;
    }
    // An unfinished step goes back in front of anything it has just planned, so a step that calls
    // next() should return true.
    if (!s.run()) steps_.push_front(std::move(s));
    return true;
}
