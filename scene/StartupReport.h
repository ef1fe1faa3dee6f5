#pragma once

#include <string>
#include <vector>

#include "model/SaveFile.h"

namespace engine {
class SettingsStore;
}

// Every problem found while the game started: the save file and its backup, the bucks wallet,
// the settings file and the game's pictures. One line each, told to the player in one alert.
class StartupReport {
  public:
    // Gathers from the save file's load report (clearing it: it is told once), the store
    // component, the settings store and the loaded sprite sheets.
    static StartupReport gather();

    // The lines for each source; empty when it is fine.
    static std::vector<std::string> saveLines(const SaveFile::LoadReport& report);
    static std::vector<std::string> settingsLines(const engine::SettingsStore& store);
    // A line when the pictures are missing from the asset folder.
    static std::string assetsLine();
    // The terminal and on-screen text for an asset folder without pictures.
    static std::string missingPicturesText(const std::string& folder);

    void add(std::string line);
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines, one per line of text.
    std::string text() const;

  private:
    std::vector<std::string> lines_;
};
