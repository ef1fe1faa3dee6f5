#pragma once

#include <string>

// A save file the player brings in (the browser's "Import save"): read by the same decoder as the
// game's own save, and only a world it accepts replaces the save at `path`, written as the game
// writes its saves (the previous one kept as the backup). Anything else changes nothing, and so
// does a file larger than the save reader accepts (SaveFile::kMaxFileBytes).
class SaveImport {
  public:
    struct Result {
        bool replaced = false;
        std::string message;  // for the player: what happened, or why nothing was changed
    };

    static Result replaceSave(const std::string& contents, const std::string& path);
};
