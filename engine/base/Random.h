#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The one uniform 32-bit random source. Tests replace it with a scripted sequence.
class Random {
  public:
    static uint32_t next();
    // r mod k for a fresh draw r; k == 0 gives 0.
    static uint32_t nextMod(uint32_t k) { return k == 0 ? 0 : next() % k; }
    // Uniform float in [0, 1).
    static float nextFloat() { return static_cast<float>(next() >> 8) / 16777216.0f; }

    static void seed(uint64_t s);
    static void setSource(std::function<uint32_t()> fn);  // nullptr restores the generator
};

// Test helper: draws come from `values` in order, cycling when exhausted; restores on destruction.
class ScriptedRandom {
  public:
    explicit ScriptedRandom(std::vector<uint32_t> values);
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
    void push(uint32_t v) { values_.push_back(v); }
    size_t drawn() const { return drawn_; }

  private:
    std::vector<uint32_t> values_;
    size_t drawn_ = 0;
};

}  // namespace engine
