#pragma once

#include <string>
#include <vector>

// Preloads the sprite sheets and sounds the game uses. One per process.
class ResLibrary {
  public:
    static ResLibrary* sharedLib();

    // Adds the frames of every sheet the first frame may show (in a fixed order) and, with an
    // audio device, preloads the music; the other sheets are put off (see loadPutOff). Returns the
    // number of sheets that loaded; a missing sheet is reported once and skipped.
    int loadResource();
    // After the first frame: adds the sheets put off and preloads the sound effects. Returns the
    // number of sheets that loaded. A frame of a sheet put off that is asked for earlier loads its
    // sheet at once, and an effect played earlier is loaded as it plays.
    int loadPutOff();

    static const std::vector<std::string>& sheetNames();
    // The sheets of animations that only a tap starts (coins, instant stock): put off.
    static bool isPutOff(const std::string& sheet);
    static const std::vector<std::string>& effectNames();
    static constexpr const char* kMusic = "backgroundmusic.mp3";

  private:
    ResLibrary() = default;
};
