/*
 * Turns what loading left behind (flags on the save, the store's own message, the state of the
 * settings store, the loaded sprite frames) into sentences for the player. gather() asks the
 * sources in a fixed order, save first and pictures last, and passes each answer through add(),
 * which drops empty strings, so a source with nothing to tell simply answers empty. The builders
 * for save and settings work only on the argument they are given, while assetsLine() asks the
 * engine's shared caches. text() then joins the collected lines for display.
 */
#include "scene/StartupReport.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Translator.h"
#include "model/StoreBridge.h"
#include "model/VekoConfig.h"

namespace {

// The part after the last slash: "a/b/tower.sav" gives "tower.sav". A path without a slash comes
// back whole, and one ending in a slash gives an empty string.
std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

StartupReport StartupReport::gather() {
    StartupReport report;
    for (std::string& line : saveLines(SaveFile::lastLoadReport())) report.add(std::move(line));
    // Has to follow the loop above, which reads the report that is cleared here; by now its lines
    // are strings of their own.
    SaveFile::clearLoadReport();
    report.add(StoreBridge::storeProblem());
    // Without a config object the shared store is the one reported on.
    const engine::SettingsStore& settings =
        config ? config->settingsStore() : engine::SettingsStore::shared();
    for (std::string& line : settingsLines(settings)) report.add(std::move(line));
    report.add(assetsLine());
    return report;
}

// Gives up to three lines, in this order: what happened to the save, what was mended in it, and
// why saving fails. The three tests are independent, so a backup that was loaded and then mended
// yields two lines.
std::vector<std::string> StartupReport::saveLines(const SaveFile::LoadReport& r) {
    using engine::textf, engine::tr;
    std::vector<std::string> lines;
    std::string cause;  // what happened to the save file itself
    // The reason found in the file, when there is one, is a detail for whoever looks into it.
    const auto why = [&r](const std::string& without, const std::string& with) {
        // With a reason of "bad header" the sentence ends in "(bad header)"; without one the plain
        // sentence is used, so no empty brackets appear.
        return r.damagedWhy.empty() ? without : textf(with, r.damagedWhy);
    };
    // The first match wins, so the specific faults stand before the general one: a save flagged
    // both too large and damaged is told as too large.
    if (r.damagedNewer) {
        cause = tr("Your saved tower comes from a newer version of the game, which this one cannot play");
    } else if (r.damagedTooLarge) {
        cause = why(tr("Your saved tower is far too large to be a real save"),
                    tr("Your saved tower is far too large to be a real save (%1$s)"));
    } else if (r.damaged) {
        cause =
            why(tr("Your saved tower could not be read"), tr("Your saved tower could not be read (%1$s)"));
    } else if (r.saveMissing) {
        cause = tr("Your saved tower was missing");
    } else if (r.restoredFromBackup || r.backupDamaged) {
        cause = tr("Your saved tower could not be read");  // not a file at all
    }
    // No cause means no sentence about the file or its backup; the mended and cannot-save lines
    // below are still added.
    if (!cause.empty()) {
        // TRANSLATORS: the second half of a sentence that begins with what happened to the save.
        std::string line = cause;
        // Adds the outcome to the cause. A missing save with a damaged backup reads "Your saved
        // tower was missing and its backup could not be read, so a new tower was begun."
        if (r.restoredFromBackup) {
            line += tr(". The previous save was loaded instead.");
        } else if (r.backupDamaged) {
            line += r.saveMissing ? tr(" and its backup could not be read, so a new tower was begun.")
                                  : tr(", nor could its backup, so a new tower was begun.");
        } else {
            line += tr(", so a new tower was begun.");
        }
        // Either file, both or neither may have been set aside, so the count of names picks the
        // singular sentence, the plural one or none. Only file names are told, without their
        // folder.
        std::vector<std::string> kept;
        if (!r.damagedKeptAs.empty()) kept.push_back(fileName(r.damagedKeptAs));
        if (!r.backupKeptAs.empty()) kept.push_back(fileName(r.backupKeptAs));
        if (kept.size() == 1) line += textf(tr(" The old file was kept as %1$s."), kept[0]);
        if (kept.size() == 2)
            line += textf(tr(" The old files were kept as %1$s and %2$s."), kept[0], kept[1]);
        lines.push_back(line);
    }
    if (!r.mended.empty()) {
        std::string list;
        // The separator goes before every entry but the first: "a" and "b" become "a; b".
        for (size_t i = 0; i < r.mended.size(); ++i) list += (i ? "; " : "") + r.mended[i];
        lines.push_back(
            textf(tr("Your saved tower broke some of the game's rules and was mended: %1$s."), list));
    }
    if (!r.cannotSave.empty()) {
        lines.push_back(textf(
            tr("Progress cannot be saved: %1$s. Play is lost when the game ends; fix this and restart."),
            r.cannotSave));
    }
    return lines;
}

// Gives one line at most. A blocked path is told before damage that stayed in place, and that
// before a damaged file that was moved aside.
std::vector<std::string> StartupReport::settingsLines(const engine::SettingsStore& store) {
    std::vector<std::string> lines;
    // Changes only the wording of the two damage lines; on its own it adds no line.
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

// Ends in a shell command without a full stop; assetsLine() adds the stop for its own use.
std::string StartupReport::missingPicturesText(const std::string& folder) {
    return engine::textf(
        engine::tr("The game's pictures are missing from %1$s. Make them with ./tower.sh build"), folder);
}

std::string StartupReport::assetsLine() {
    // The alert box is the first picture any screen needs; without it nothing can be drawn.
    if (engine::SpriteFrameCache::instance().getSpriteFrame("dialogsmall.png")) return {};
    const auto& paths = engine::FileUtils::instance().getSearchPaths();
    // Names the first search path only, or a general phrase when there is none, since front() must
    // not be called on an empty list.
    return missingPicturesText(paths.empty() ? engine::tr("the asset folder") : paths.front()) + ".";
}

void StartupReport::add(std::string line) {
    if (!line.empty()) lines_.push_back(std::move(line));
}

std::string StartupReport::text() const {
    std::string out;
    for (const std::string& line : lines_) {
        // Works as a test for "not the first line" because add() never lets an empty line in.
        // There is no newline at the end.
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}
