#pragma once

#include <string>

// What the desktop shell tells the player outside the game's screen (why it will not start, or
// that the last save failed as it ended): always on the terminal, and in a window when the game
// would have opened one (a player who starts it from the desktop sees no terminal).
class ShellMessage {
  public:
    // Player-visible texts of the refusals, in one place.
    static std::string alreadyOpenText(const std::string& folder);
    static std::string cannotSaveText(const std::string& folder, const std::string& why);
    static std::string lastSaveFailedText(const std::string& why, const std::string& folder);

    // Prints "tower: <text>" and, when `window`, shows it in a message box until it is closed.
    static void tell(const std::string& text, bool window);
};
