#include "model/SaveImport.h"

#include <nlohmann/json.hpp>

#include "model/SaveFile.h"
#include "model/TarnWorld.h"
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

SaveImport::Result SaveImport::replaceSave(const std::string& contents, const std::string& path) {
    const std::string unchanged = engine::tr(" Your tower was not changed.");
    if (contents.empty()) return {false, engine::tr("That file is empty.") + unchanged};
    if (contents.size() > SaveFile::kMaxFileBytes)
        return {false, engine::tr("That file is too large to be a tower save.") + unchanged};
    engine::RefPtr<TarnWorld> world = looksLikeASave(contents) ? SaveFile::parseWorld(contents) : nullptr;
    if (!world) return {false, engine::tr("That file is not a tower save, or it is damaged.") + unchanged};
    if (!SaveFile::save(*world, path))
        return {false, engine::tr("The save could not be written.") + unchanged};
    return {true, engine::tr("The tower from that file is now your tower.")};
}
