#include "app/StartRefusal.h"

#include <SDL.h>

#include <cstdio>

#include "engine/text/Translator.h"

std::string StartRefusal::alreadyOpenText(const std::string& folder) {
    return engine::textf(
        engine::tr(
            "This tower is already open in another window of the game (%1$s). Play on there, or close it "
            "first."),
        folder);
}

std::string StartRefusal::cannotSaveText(const std::string& folder, const std::string& why) {
    return engine::textf(
        engine::tr("The game cannot save in %1$s (%2$s). Free some space or fix the folder, or "
                   "choose another with --data-dir."),
        folder, why);
}

std::string StartRefusal::lastSaveFailedText(const std::string& why, const std::string& folder) {
    return engine::textf(
        engine::tr("Your progress could not be saved: %1$s (%2$s). What you did since the last save "
                   "that worked is lost."),
        engine::tr(why), folder);
}

void StartRefusal::tell(const std::string& text, bool window) {
    std::fprintf(stderr, "tower: %s\n", text.c_str());
    if (!window) return;
    // Works before SDL is initialised; without a usable display it fails and the terminal line
    // above is all there is.
    // The box does not wrap its text: break it into lines between words.
    std::string lines;
    size_t lineStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool space = text[i] == ' ';
        if (space && i - lineStart >= 50) {
            lines += '\n';
            lineStart = i + 1;
        } else {
            lines += text[i];
        }
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tower", lines.c_str(), nullptr);
}
