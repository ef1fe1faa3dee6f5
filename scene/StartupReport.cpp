#include "scene/StartupReport.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Translator.h"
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
    // Whole sentences, so each language words them its own way: what happened to the save file
    // (far too large, unreadable, missing) by what came of it.
    static const char* const kLines[3][4] = {
        {engine::N_(
             "Your saved tower is far too large to be a real save. The previous save was loaded instead."),
         engine::N_(
             "Your saved tower is far too large to be a real save and its backup could not be read, so a "
             "new tower was begun."),
         engine::N_(
             "Your saved tower is far too large to be a real save, nor could its backup, so a new tower "
             "was begun."),
         engine::N_("Your saved tower is far too large to be a real save, so a new tower was begun.")},
        {engine::N_("Your saved tower could not be read. The previous save was loaded instead."),
         engine::N_("Your saved tower could not be read and its backup could not be read, so a new tower was "
                    "begun."),
         engine::N_("Your saved tower could not be read, nor could its backup, so a new tower was begun."),
         engine::N_("Your saved tower could not be read, so a new tower was begun.")},
        {engine::N_("Your saved tower was missing. The previous save was loaded instead."),
         engine::N_(
             "Your saved tower was missing and its backup could not be read, so a new tower was begun."),
         engine::N_("Your saved tower was missing, nor could its backup, so a new tower was begun."),
         engine::N_("Your saved tower was missing, so a new tower was begun.")},
    };
    std::vector<std::string> lines;
    int cause = -1;  // what happened to the save file itself
    if (r.damagedTooLarge) {
        cause = 0;
    } else if (r.damaged) {
        cause = 1;
    } else if (r.saveMissing) {
        cause = 2;
    } else if (r.restoredFromBackup || r.backupDamaged) {
        cause = 1;  // not a file at all
    }
    if (cause >= 0) {
        const int outcome = r.restoredFromBackup ? 0 : r.backupDamaged ? (r.saveMissing ? 1 : 2) : 3;
        std::string line = engine::tr(kLines[cause][outcome]);
        std::vector<std::string> kept;
        if (!r.damagedKeptAs.empty()) kept.push_back(fileName(r.damagedKeptAs));
        if (!r.backupKeptAs.empty()) kept.push_back(fileName(r.backupKeptAs));
        if (kept.size() == 1) line += engine::textf(engine::tr(" The old file was kept as %1$s."), kept[0]);
        if (kept.size() == 2)
            line += engine::textf(engine::tr(" The old files were kept as %1$s and %2$s."), kept[0], kept[1]);
        lines.push_back(line);
    }
    if (!r.cannotSave.empty()) {
        lines.push_back(engine::textf(
            engine::tr(
                "Progress cannot be saved: %1$s. Play is lost when the game ends; fix this and restart."),
            r.cannotSave));
    }
    return lines;
}

std::vector<std::string> StartupReport::settingsLines(const engine::SettingsStore& store) {
    std::vector<std::string> lines;
    const bool tooLarge = store.damagedTooLarge();
    if (store.blocked()) {
        lines.push_back(
            engine::textf(engine::tr("Settings cannot be saved: %1$s is not a file."), store.path()));
    } else if (store.damagedInPlace()) {
        lines.push_back(engine::textf(
            tooLarge
                ? engine::tr("Your settings were far too large and could not be moved aside from %1$s; they "
                             "start afresh and are not saved.")
                : engine::tr("Your settings could not be read and could not be moved aside from %1$s; they "
                             "start afresh and are not saved."),
            store.path()));
    } else if (!store.damagedFileKeptAs().empty()) {
        lines.push_back(engine::textf(
            tooLarge
                ? engine::tr(
                      "Your settings were far too large and start afresh; the old file was kept as %1$s.")
                : engine::tr(
                      "Your settings could not be read and start afresh; the old file was kept as %1$s."),
            fileName(store.damagedFileKeptAs())));
    }
    return lines;
}

std::string StartupReport::missingPicturesText(const std::string& folder) {
    return engine::textf(
        engine::tr("The game's pictures are missing from %1$s. Make them with ./tower.sh build"), folder);
}

std::string StartupReport::assetsLine() {
    // The alert box is the first picture any screen needs; without it nothing can be drawn.
    if (engine::SpriteFrameCache::instance().getSpriteFrame("dialogsmall.png")) return {};
    const auto& paths = engine::FileUtils::instance().getSearchPaths();
    return missingPicturesText(paths.empty() ? engine::tr("the asset folder") : paths.front()) + ".";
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
