#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TarnWorld;

// A save file the player brings in (the browser's "Import save"): read by the same decoder as the
// game's own save, and only a world it accepts replaces the save at `path`, written as the game
// writes its saves. The tower it replaces is kept beside the save (keptPath), where a later import
// can bring it back. Anything else changes nothing, and so does a file larger than the save
// reader accepts (SaveFile::kMaxFileBytes).
class SaveImport {
  public:
    struct Result {
        bool replaced = false;
        std::string message;  // for the player: what happened, or why nothing was changed
    };
    // What the player is shown of a tower before it is replaced: its floors, counted as the HUD
    // counts them (the lobby too), and its coins.
    struct Summary {
        int32_t floors = 0;
        int32_t coins = 0;
    };
    static constexpr const char* kKeptSuffix = ".replaced";

    static std::string keptPath(const std::string& path) { return path + kKeptSuffix; }
    // Why `contents` cannot replace a tower (for the player), or empty when it can.
    static std::string problemWith(const std::string& contents);
    // The tower a save's text holds; none when it is no tower save.
    static std::optional<Summary> summarize(const std::string& contents);
    static Summary summarize(const TarnWorld& world);
    // The tower an import replaced, when one is kept beside the save at `path`.
    static std::optional<Summary> keptTower(const std::string& path);

    // The save at `path` goes to keptPath (as it is on disk) and `contents` replaces it.
    static Result replaceSave(const std::string& contents, const std::string& path);
    // The kept tower and the save change places, so bringing back can itself be undone.
    static Result bringBack(const std::string& path);
};
