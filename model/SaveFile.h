#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "model/JSONCoding.h"

class SaveWriter;
class TarnWorld;

// The world's save file "gameWorld.dat" in the writable directory: writing it so that an
// interrupted save never costs the previous one, and reading it so that a damaged file is neither
// a crash nor silently overwritten.
class SaveFile {
  public:
    static constexpr const char* kFileName = "gameWorld.dat";
    static constexpr const char* kBackupSuffix = ".bak";

    // Files far beyond any real tower (1000 floors and 5000 residents take about 2 MB) are refused
    // unread.
    static constexpr uint64_t kMaxFileBytes = 32u << 20;

    // What the last `loadOrCreate` found, for start-up to tell the player.
    struct LoadReport {
        bool damaged = false;             // a save file existed but yielded no world
        std::string damagedPath;          // that file's path
        std::string damagedKeptAs;        // where that file was moved ("" if it could not be moved)
        bool damagedTooLarge = false;     // it was refused for its size
        bool saveMissing = false;         // no save file, but a backup was there
        bool restoredFromBackup = false;  // the world came from the backup of the previous save
        bool backupDamaged = false;       // the backup was there but yielded no world either
        std::string backupKeptAs;         // where the backup was moved ("" if it could not be moved)
        std::string damagedWhy;           // what was wrong with it, in words
        bool damagedNewer = false;        // it was written by a newer version of the game
        std::vector<std::string> mended;  // repairs made to the world that was loaded
        std::string cannotSave;           // why no save can be written (empty when saves work)
        std::string savePath;             // where saves go (a symbolic link's target)
    };
    static std::string defaultPath();
    static std::string backupPath(const std::string& path) { return path + kBackupSuffix; }

    // The document text of a world (formatted, members in the order they are written).
    static std::string serialize(TarnWorld& world);
    // Writes the world to `path`: the current file is kept as the backup, the new text goes to a
    // temporary file in the same directory, is flushed and renamed over `path`. A symbolic link at
    // `path` stays: its target is replaced. Does nothing while the world is already saving. False
    // when the file could not be written (nothing is lost: the previous file stays as it was). A
    // file that failed to load and could not be moved aside is never written or linked over: the
    // move is tried again first.
    static bool save(TarnWorld& world, const std::string& path);
    // The same save with the work off the main thread: the world's saved fields are copied here
    // (WorldSnapshot), then the writer thread makes the text, keeps the backup, writes, flushes
    // and renames, one save at a time (see SaveWriter). True when the copy was handed over; false
    // when refused as `save` refuses (a text over the size limit is refused on the writer's side
    // and told by lastWriteProblem).
    static bool saveInBackground(TarnWorld& world, const std::string& path);
    // Waits until the saves handed over are on disk (before quitting or going to the background).
    // Whether the last one written succeeded.
    static bool waitForWrites();
    // Why the last save was not written, in words for the player ("the disk is full"), or empty
    // when it was. Safe to ask from the main thread while the writer works.
    static std::string lastWriteProblem();
    // The same save, skipped when the text is the same as the last one written (a tap that changed
    // nothing costs no disk write). True when written, handed over or unchanged.
    static bool saveInBackgroundIfChanged(TarnWorld& world, const std::string& path);
    // Words for the errno of a failed file operation.
    static std::string describeError(int error);
    // The process-wide writer (for switching it to synchronous writes, e.g. a build without threads).
    static SaveWriter& writer();

    // Why a text yields no world.
    enum class Refusal { None, Unreadable, WrongShape, TooLarge, NewerVersion, BrokenRules };
    struct Decoded {
        engine::RefPtr<TarnWorld> world;  // none when refused
        Refusal refusal = Refusal::None;
        std::string why;                  // the refusal in words
        std::vector<std::string> mended;  // repairs made to the world
    };
    // A text checked and decoded: its shape and size (SaveShape), then the world's rules, mending
    // what has one meaning (WorldRepair) and refusing what still breaks them (WorldInvariants).
    static Decoded decode(const std::string& text);
    static Decoded decode(const SaveJson& doc, const SaveJson::Value& root);

    // One file decoded; none when it is missing, unreadable, empty, not JSON or not a world.
    static engine::RefPtr<TarnWorld> loadWorldFromFileImp(const std::string& path);
    // A world from a parsed document; none when the root is not an object.
    static engine::RefPtr<TarnWorld> createWithJson(const SaveJson& doc, const SaveJson::Value& root);
    // A world decoded from text; none on any failure.
    static engine::RefPtr<TarnWorld> parseWorld(const std::string& text);

    // The world to play: the save file's; when it is missing or damaged, the backup's; failing
    // that a new default world. Every file that fails to load is moved aside. Never fails. The
    // outcome, and whether saves can be written at all, is kept in `lastLoadReport`.
    static engine::RefPtr<TarnWorld> loadOrCreate(const std::string& path);
    static const LoadReport& lastLoadReport();
    // Start-up calls this once it has told the player.
    static void clearLoadReport();

    // `path` with symbolic links followed to the file they name.
    static std::string resolvedPath(const std::string& path);
    // Why a save could not be written at `path` now, or empty.
    static std::string saveProblem(const std::string& path);

  private:
    static bool keepBackup(const std::string& path);
    static bool mayWrite(const TarnWorld& world, const std::string& path);
    // A text the reader would refuse for its size, or a tower over its limits, is not written.
    static std::string tooLargeToWrite(const TarnWorld& world, const std::string& text);
    static std::string tooLargeToWrite(const TarnWorld& world);
    static void setWriteProblem(std::string problem);
    // Hands a copy of the world to the writer thread unless refused; `skipUnchanged` writes
    // nothing when its text is the last one written.
    static bool submit(TarnWorld& world, const std::string& path, bool skipUnchanged);
    // The file work of a save: backup, then the atomic write of `text`.
    static bool writeText(const std::string& path, const std::string& text);
};
