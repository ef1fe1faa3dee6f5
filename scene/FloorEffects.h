#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

// The short reward animations shown on a floor. Each adds its nodes to `floor` and removes them
// when it has run.
class FloorEffects {
  public:
    static constexpr int kBigCoinFrames = 24;
    static constexpr int kSmallCoinFrames = 22;

    // Spinning big coin from sheet "bigcoin.png", 24 frames at 0.1 s.
    static engine::Node* bigCoin(engine::Node* floor, engine::Vec2 at);
    // Small coin from sheet "smallcoin.png": fades in while it plays 22 frames.
    static engine::Node* smallCoin(engine::Node* floor, engine::Vec2 at);
    // White text with a black outline that fades in, waits, then rises and fades out.
    static engine::Node* risingText(engine::Node* floor, const std::string& text, engine::Vec2 from,
                                    engine::Vec2 to);
    // Sparkle of an instant restock from sheet "instantstock.png".
    static engine::Node* instantStock(engine::Node* floor, engine::Vec2 batchAt, engine::Vec2 spriteAt);
};
