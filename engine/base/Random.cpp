/*
 * Draws come from one process-wide state: an installed source function if there is one, otherwise
 * a Mersenne Twister seeded from the clock at first use.
 */
#include "engine/base/Random.h"

#include <chrono>
#include <random>

namespace engine {

namespace {
struct State {
    std::mt19937 gen{static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::function<uint32_t()> source;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

uint32_t Random::next() {
    State& s = state();
    if (s.source) return s.source();
    return static_cast<uint32_t>(s.gen());
}

void Random::seed(uint64_t v) {
    // Folds the high half into the low one, so the upper 32 bits of the seed count too:
    // 0x100000002 becomes 2 ^ 1 = 3.
    state().gen.seed(static_cast<uint32_t>(v ^ (v >> 32)));
}

void Random::setSource(std::function<uint32_t()> fn) {
    state().source = std::move(fn);
}

ScriptedRandom::ScriptedRandom(std::vector<uint32_t> values) : values_(std::move(values)) {
    Random::setSource([this]() -> uint32_t {
        if (values_.empty()) return 0;
        uint32_t v = values_[drawn_ % values_.size()];
        ++drawn_;
        return v;
    });
}

ScriptedRandom::~ScriptedRandom() {
    Random::setSource(nullptr);
}

}  // namespace engine
