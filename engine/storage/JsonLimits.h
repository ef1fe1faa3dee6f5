#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Bounds for JSON files read from disk: settings, wallet and asset documents are small, and a
// document nested thousands deep is never one we wrote.
class JsonLimits {
  public:
    static constexpr int kMaxDepth = 64;
    // Largest settings or wallet file read; real ones are a few hundred bytes.
    static constexpr uint64_t kMaxSmallFileBytes = 1 << 20;

    // True when no array or object in `text` opens deeper than `maxDepth` (brackets inside
    // strings do not count). Says nothing about whether the text is valid JSON.
    static bool nestingWithin(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace engine
