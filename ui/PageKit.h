#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "engine/text/TextRasterizer.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine
class GameLayer;
class TarnSpriteHolder;

// Shared pieces of the floor dialog and its pages: the layout metrics of the running
// application (reference values without one), labels and pictures by name, and the
// "not enough bucks" alert.
class PageKit {
  public:
    static constexpr const char* kTitleFont = "UbuntuTitling-Bold.ttf";
    static constexpr const char* kDisplayFont = "showg.ttf";

    struct Layout {
        float s = 1;              // shop scale
        float baseHeight = 40;    // ground line
        float dialogYShift = 36;  // dialogs sit this much higher on tall screens
        float avatarY = 24;       // figure baseline in a floor
        engine::Size win{320, 480};
    };
    static Layout layout();

    // Font sizes grow with the scale: (s - 1) * k + base.
    static float fontSize(float k, float base) { return (layout().s - 1) * k + base; }

    // A label as big as its text.
    static engine::LabelTTF* label(const std::string& text, const char* font, float size,
                                   engine::Color3B color = {255, 255, 255});
    // A label wrapped and aligned in a box.
    static engine::LabelTTF* boxLabel(const std::string& text, const char* font, float size, engine::Size box,
                                      engine::TextHAlignment align, engine::Color3B color);
    // Null when the picture is neither a loaded frame nor a file.
    static TarnSpriteHolder* picture(const std::string& name);
    // printf into a string.
    static std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    // Scales a menu and puts it where the pages' layout numbers mean: they were drawn for menus as
    // large as the window that scale about the window's centre, while ours scale about their
    // origin, so the shift that centre gives is added here.
    static void placeMenu(engine::Node* menu, engine::Vec2 position, float scale);

    // The tower scene the dialogs sit on (sounds, the store, the moving mode), or null.
    static GameLayer* gameLayer();
    static void playEffect(const std::string& name);

    // "Not enough BUCKS. Get more BUCKS?" with NO and YES on `view` (the game layer when null);
    // YES runs `yes`.
    static void askForMoreBucks(std::function<void()> yes, engine::Node* view = nullptr);
};
