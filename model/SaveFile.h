#pragma once

#include <optional>
#include <string>

#include "engine/base/RefPtr.h"
#include "model/JSONCoding.h"

class TarnWorld;

// The world's save file "gameWorld.dat" in the writable directory: writing it so that an
// interrupted save never costs the previous one, and reading it so that a damaged file is neither
// a crash nor silently overwritten.
class SaveFile {
  public:
    static constexpr const char* kFileName = "gameWorld.dat";
    static constexpr const char* kBackupSuffix = ".bak";

    // What the last `loadOrCreate` found, for start-up to tell the player.
    struct LoadReport {
        bool damaged = false;             // a save file existed but yielded no world
        std::string damagedPath;          // that file's path
        std::string damagedKeptAs;        // where that file was moved ("" if it could not be moved)
        bool restoredFromBackup = false;  // the world came from the backup of the previous save
    };

    static std::string defaultPath();
    static std::string backupPath(const std::string& path) { return path + kBackupSuffix; }

    // The document text of a world (formatted, members in the order they are written).
    static std::string serialize(TarnWorld& world);
    // Writes the world to `path`: the current file is kept as the backup, the new text goes to a
    // temporary file in the same directory, is flushed and renamed over `path`. Does nothing while
    // the world is already saving. False when the file could not be written (nothing is lost:
    // the previous file stays as it was).
    static bool save(TarnWorld& world, const std::string& path);

    // One file decoded; none when it is missing, unreadable, empty, not JSON or not a world.
    static engine::RefPtr<TarnWorld> loadWorldFromFileImp(const std::string& path);
    // A world from a parsed document; none when the root is not an object.
    static engine::RefPtr<TarnWorld> createWithJson(const SaveJson& doc, const SaveJson::Value& root);
    // A world decoded from text; none on any failure.
    static engine::RefPtr<TarnWorld> parseWorld(const std::string& text);

    // The world to play: the save file's; when there is none, a new default world; when it is
    // damaged, it is moved aside, the backup is tried, and failing that a new default world
    // starts. Never fails. The outcome is kept in `lastLoadReport`.
    static engine::RefPtr<TarnWorld> loadOrCreate(const std::string& path);
    static const LoadReport& lastLoadReport();
    // Start-up calls this once it has told the player.
    static void clearLoadReport();

  private:
    static bool keepBackup(const std::string& path);
};
