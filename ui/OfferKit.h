#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"
#include "engine/text/TextRasterizer.h"

namespace engine {
class LabelTTF;
}  // namespace engine
class TarnSpriteHolder;

// Shared pieces of the two dialogs that sell the special floor (the offer and the new floor
// dialog): its price in bucks and the percent off, and their pictures and labels.
class OfferKit {
  public:
    static constexpr int32_t kFullPrice = 99;

    // The special floor's price today (the full price without settings).
    static int32_t price();
    // Percent off the full price.
    static int32_t percentOff(int32_t price) { return (kFullPrice - price) * 100 / kFullPrice; }

    // A picture by the game's name for it (adapted to the screen), or null.
    static TarnSpriteHolder* picture(const std::string& name);
    // A label as big as its text, or wrapped and aligned in `box` when one is given.
    static engine::LabelTTF* label(const std::string& text, const char* font, float size,
                                   engine::Size box = {},
                                   engine::TextHAlignment align = engine::TextHAlignment::Center);
};
