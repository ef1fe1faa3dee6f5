#include "scene/StartupReport.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "model/StoreBridge.h"
#include "model/VekoConfig.h"

namespace {

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

StartupReport StartupReport::gather() {
    StartupReport report;
    for (std::string& line : saveLines(SaveFile::lastLoadReport())) report.add(std::move(line));
    SaveFile::clearLoadReport();
    report.add(StoreBridge::storeProblem());
    const engine::SettingsStore& settings =
        config ? config->settingsStore() : engine::SettingsStore::shared();
    for (std::string& line : settingsLines(settings)) report.add(std::move(line));
    report.add(assetsLine());
    return report;
}

std::vector<std::string> StartupReport::saveLines(const SaveFile::LoadReport& r) {
    std::vector<std::string> lines;
    std::string cause;  // what happened to the save file itself
    if (r.damagedNewer) {
        cause = "Your saved tower comes from a newer version of the game, which this one cannot play";
    } else if (r.damagedTooLarge) {
        cause = "Your saved tower is far too large to be a real save";
        if (!r.damagedWhy.empty()) cause += " (" + r.damagedWhy + ")";
    } else if (r.damaged) {
        cause = "Your saved tower could not be read";
        if (!r.damagedWhy.empty()) cause += " (" + r.damagedWhy + ")";
    } else if (r.saveMissing) {
        cause = "Your saved tower was missing";
    } else if (r.restoredFromBackup || r.backupDamaged) {
        cause = "Your saved tower could not be read";  // not a file at all
    }
    if (!cause.empty()) {
        std::string line = cause;
        if (r.restoredFromBackup) {
            line += ". The previous save was loaded instead.";
        } else if (r.backupDamaged) {
            line += (r.saveMissing ? " and its backup could not be read" : ", nor could its backup");
            line += ", so a new tower was begun.";
        } else {
            line += ", so a new tower was begun.";
        }
        std::vector<std::string> kept;
        if (!r.damagedKeptAs.empty()) kept.push_back(fileName(r.damagedKeptAs));
        if (!r.backupKeptAs.empty()) kept.push_back(fileName(r.backupKeptAs));
        if (kept.size() == 1) line += " The old file was kept as " + kept[0] + ".";
        if (kept.size() == 2) line += " The old files were kept as " + kept[0] + " and " + kept[1] + ".";
        lines.push_back(line);
    }
    if (!r.mended.empty()) {
        std::string line = "Your saved tower broke some of the game's rules and was mended: ";
        for (size_t i = 0; i < r.mended.size(); ++i) line += (i ? "; " : "") + r.mended[i];
        lines.push_back(line + ".");
    }
    if (!r.cannotSave.empty()) {
        lines.push_back("Progress cannot be saved: " + r.cannotSave +
                        ". Play is lost when the game ends; fix this and restart.");
    }
    return lines;
}

std::vector<std::string> StartupReport::settingsLines(const engine::SettingsStore& store) {
    std::vector<std::string> lines;
    const std::string what = store.damagedTooLarge() ? "were far too large" : "could not be read";
    if (store.blocked()) {
        lines.push_back("Settings cannot be saved: " + store.path() + " is not a file.");
    } else if (store.damagedInPlace()) {
        lines.push_back("Your settings " + what + " and could not be moved aside from " + store.path() +
                        "; they start afresh and are not saved.");
    } else if (!store.damagedFileKeptAs().empty()) {
        lines.push_back("Your settings " + what + " and start afresh; the old file was kept as " +
                        fileName(store.damagedFileKeptAs()) + ".");
    }
    return lines;
}

std::string StartupReport::missingPicturesText(const std::string& folder) {
    return "The game's pictures are missing from " + folder + ". Make them with ./tower.sh build";
}

std::string StartupReport::assetsLine() {
    // The alert box is the first picture any screen needs; without it nothing can be drawn.
    if (engine::SpriteFrameCache::instance().getSpriteFrame("dialogsmall.png")) return {};
    const auto& paths = engine::FileUtils::instance().getSearchPaths();
    return missingPicturesText(paths.empty() ? std::string("the asset folder") : paths.front()) + ".";
}

void StartupReport::add(std::string line) {
    if (!line.empty()) lines_.push_back(std::move(line));
}

std::string StartupReport::text() const {
    std::string out;
    for (const std::string& line : lines_) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}
