#include "model/SaveImport.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "model/SaveFile.h"
#include "model/TarnWorld.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Translator.h"

namespace {
// The decoder makes a world of any object, filling in what is missing (an old save lacks
// members); a file brought in must at least carry the members every save has, so that another
// of the game's files picked by mistake does not become an empty tower.
bool looksLikeASave(const std::string& contents) {
    const nlohmann::json doc = nlohmann::json::parse(contents, nullptr, false);
    return doc.is_object() && doc.contains("worldDataVersion") && doc.contains("residents") &&
           doc["residents"].is_array() && doc.contains("shops") && doc["shops"].is_array();
}
}  // namespace

std::string SaveImport::problemWith(const std::string& contents) {
    const std::string unchanged = engine::tr(" Your tower was not changed.");
    if (contents.empty()) return engine::tr("That file is empty.") + unchanged;
    if (contents.size() > SaveFile::kMaxFileBytes)
        return engine::tr("That file is too large to be a tower save.") + unchanged;
    if (!summarize(contents))
        return engine::tr("That file is not a tower save, or it is damaged.") + unchanged;
    return "";
}

std::optional<SaveImport::Summary> SaveImport::summarize(const std::string& contents) {
    if (contents.empty() || contents.size() > SaveFile::kMaxFileBytes || !looksLikeASave(contents))
        return std::nullopt;
    engine::RefPtr<TarnWorld> world = SaveFile::parseWorld(contents);
    if (!world) return std::nullopt;
    return summarize(*world);
}

SaveImport::Summary SaveImport::summarize(const TarnWorld& world) {
    return {static_cast<int32_t>(world.getShops().size()) + 1, world.getTotalCoins()};
}

std::optional<SaveImport::Summary> SaveImport::keptTower(const std::string& path) {
    const auto kept = engine::FileUtils::readFile(keptPath(path), SaveFile::kMaxFileBytes, nullptr);
    return kept ? summarize(*kept) : std::nullopt;
}

SaveImport::Result SaveImport::replaceSave(const std::string& contents, const std::string& path) {
    const std::string unchanged = engine::tr(" Your tower was not changed.");
    if (std::string problem = problemWith(contents); !problem.empty()) return {false, problem};
    engine::RefPtr<TarnWorld> world = SaveFile::parseWorld(contents);
    // The tower being replaced is kept first; without that copy nothing is replaced.
    const auto current = engine::FileUtils::readFile(path, SaveFile::kMaxFileBytes, nullptr);
    if (current && summarize(*current) && !engine::AtomicFile::write(keptPath(path), *current))
        return {false, engine::tr("Your tower could not be kept aside.") + unchanged};
    if (!world || !SaveFile::save(*world, path))
        return {false, engine::tr("The save could not be written.") + unchanged};
    return {true, engine::tr("The tower from that file is now your tower.")};
}

SaveImport::Result SaveImport::bringBack(const std::string& path) {
    const std::string unchanged = engine::tr(" Your tower was not changed.");
    const auto kept = engine::FileUtils::readFile(keptPath(path), SaveFile::kMaxFileBytes, nullptr);
    engine::RefPtr<TarnWorld> world = kept && looksLikeASave(*kept) ? SaveFile::parseWorld(*kept) : nullptr;
    if (!world) return {false, engine::tr("The tower you replaced is no longer there.") + unchanged};
    // The current tower waits beside the kept one until the kept one is the save.
    const std::string waiting = keptPath(path) + ".new";
    const auto current = engine::FileUtils::readFile(path, SaveFile::kMaxFileBytes, nullptr);
    const bool keepCurrent = current && summarize(*current);
    if (keepCurrent && !engine::AtomicFile::write(waiting, *current))
        return {false, engine::tr("Your tower could not be kept aside.") + unchanged};
    if (!SaveFile::save(*world, path)) {
        std::remove(waiting.c_str());
        return {false, engine::tr("The save could not be written.") + unchanged};
    }
    if (keepCurrent)
        std::rename(waiting.c_str(), keptPath(path).c_str());
    else
        std::remove(keptPath(path).c_str());
    return {true, engine::tr("The tower you replaced is back.")};
}
