#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class MenuItem;
class Node;
class TableViewCell;
}  // namespace engine

// What a player sees to press, read from the scene graph: the buttons (menu items) on the screen
// with their titles, pictures and screen centres, the list rows, and the modal layer on top.
class SceneButtons {
  public:
    struct Button {
        engine::MenuItem* item = nullptr;
        std::string text;                   // the visible titles, space separated
        std::vector<std::string> pictures;  // the visible pictures' frame or file names
        engine::Vec2 centre;                // in screen points

        bool says(const std::string& word) const { return text.find(word) != std::string::npos; }
        bool shows(const std::string& picture) const;
        // A close button: the red cross.
        bool isClose() const { return shows("RedX.png"); }
        // A price in bucks is written "x<n> ..." on the button.
        bool costsBucks() const;
    };
    struct Row {
        engine::TableViewCell* cell = nullptr;
        engine::Vec2 centre;
    };

    // The topmost modal layer shown (an alert box still up, or a dialog), or null.
    static engine::Node* topModal(engine::Node* root);
    // The pressable buttons under `root` (visible, enabled, centre on the screen and inside any
    // touch area that restricts its menu), in drawing order.
    static std::vector<Button> under(engine::Node* root);
    // The visible list rows under `root` whose centres are on the screen, top row first.
    static std::vector<Row> rows(engine::Node* root);
    // The first button under `root` that is the item of `menu` (a one-item menu), if pressable.
    static const Button* find(const std::vector<Button>& buttons, const engine::Node* menu);
    // The screen centre of a node's box.
    static engine::Vec2 centreOf(const engine::Node* node);
    static bool onScreen(engine::Vec2 p);
    // Whether the node and all its ancestors are visible.
    static bool shown(const engine::Node* node);
};
