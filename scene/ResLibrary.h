#pragma once

#include <string>
#include <vector>

// Preloads the sprite sheets and sounds the game uses. One per process.
class ResLibrary {
  public:
    static ResLibrary* sharedLib();

    // Adds the frames of every sheet (in a fixed order) and, with an audio device, preloads the
    // music and effects. Returns the number of sheets that loaded; a missing sheet is reported
    // once and skipped.
    int loadResource();

    static const std::vector<std::string>& sheetNames();
    static const std::vector<std::string>& effectNames();
    static constexpr const char* kMusic = "backgroundmusic.mp3";

  private:
    ResLibrary() = default;
};
