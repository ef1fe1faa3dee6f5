#include "app/ShellMessage.h"

#include <SDL.h>

#include <cstdio>

std::string ShellMessage::alreadyOpenText(const std::string& folder) {
    return "This tower is already open in another window of the game (" + folder +
           "). Play on there, or close it first.";
}

std::string ShellMessage::cannotSaveText(const std::string& folder, const std::string& why) {
    return "The game cannot save in " + folder + " (" + why + "). Free some space or fix the folder, " +
           "or choose another with --data-dir.";
}

std::string ShellMessage::lastSaveFailedText(const std::string& why, const std::string& folder) {
    return "Your progress could not be saved: " + why + " (" + folder +
           "). What you did since the last save that worked is lost.";
}

void ShellMessage::tell(const std::string& text, bool window) {
    std::fprintf(stderr, "tower: %s\n", text.c_str());
    if (!window) return;
    // Works before SDL is initialised; without a usable display it fails and the terminal line
    // above is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tower", text.c_str(), nullptr);
}
