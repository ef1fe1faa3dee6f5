#pragma once

#include <string>

// Tells the player why the game will not start (or that the save as it ended failed): always on
// the terminal, and in a window when the game would have opened one (a player who starts it from
// the desktop sees no terminal).
class StartRefusal {
  public:
    // Player-visible texts of the refusals, in one place.
    static std::string alreadyOpenText(const std::string& folder);
    static std::string cannotSaveText(const std::string& folder, const std::string& why);
    static std::string lastSaveFailedText(const std::string& why, const std::string& folder);

    // Prints "tower: <text>" and, when `window`, shows it in a message box until it is closed.
    static void tell(const std::string& text, bool window);
};
