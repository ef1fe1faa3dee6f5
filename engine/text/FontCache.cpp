/*
 * Resolves font names to files and opens them through SDL_ttf, keeping one handle per file, face
 * index and pixel size. A request runs from font() through faceFor() to open(), which looks in
 * open_ before it touches the disk. The handles belong to the cache: callers must not close them,
 * and closeAll() makes the pointers handed out earlier invalid.
 */
#include "engine/text/FontCache.h"

#include "engine/render/AssetWarnings.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr const char* kSystemFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool ensureTtf() {
    return TTF_WasInit() > 0 || TTF_Init() == 0;
}
}  // namespace

FontCache& FontCache::instance() {
    // Never destroyed: nothing is freed during static destruction, after SDL has shut down.
    static FontCache* cache = new FontCache();
    return *cache;
}

bool FontCache::loadFontMap(const std::string& name) {
    auto text = FileUtils::instance().readResource(name);
    if (!text) {
        AssetWarnings::warnOnce(name, "font map not found");
        return false;
    }
    if (!loadFontMapFromJson(*text)) {
        AssetWarnings::warnOnce(name, "font map is damaged");
        return false;
    }
    return true;
}

// Entries are gathered in a separate map and merged at the end, so a rejected document leaves
// faces_ untouched. Names already present are replaced and others stay. An entry without a string
// "file" is skipped and the result is still true.
bool FontCache::loadFontMapFromJson(const std::string& text) {
    if (!JsonLimits::nestingWithin(text)) return false;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    std::map<std::string, Face> parsed;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (!v.is_object() || !v.contains("file") || !v["file"].is_string()) continue;
        Face f;
        f.file = v["file"].get<std::string>();
        if (v.contains("index") && v["index"].is_number_integer()) f.index = v["index"].get<int>();
        parsed[it.key()] = f;
    }
    for (auto& [k, f] : parsed) faces_[k] = f;
    return true;
}

FontCache::Face FontCache::faceFor(const std::string& name) const {
    if (auto it = faces_.find(name); it != faces_.end()) return it->second;
    if (auto it = faces_.find("default"); it != faces_.end()) return it->second;
    return {kSystemFace, 0};
}

TTF_Font* FontCache::open(const Face& face, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    if (!ensureTtf()) return nullptr;
    std::string path = face.file;
    if (!path.empty() && path.front() != '/') path = FileUtils::instance().fullPathForFilename(path);
    std::string key = face.file + "#" + std::to_string(face.index);
    auto k = std::make_pair(key, pixelSize);
    if (auto it = open_.find(k); it != open_.end()) return it->second;
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), pixelSize, face.index);
    if (!f) AssetWarnings::warnOnce(face.file, "cannot open font");
    // A failed open is stored as null too, so the file is not tried again at this size until
    // closeAll().
    open_[k] = f;
    return f;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize) {
    TTF_Font* f = open(faceFor(name), pixelSize);
    // faceFor() has already turned an unknown name into "default", so this attempt matters for a
    // known name whose file does not open.
    if (!f && faces_.count("default")) f = open(faces_["default"], pixelSize);
    if (!f) f = open({kSystemFace, 0}, pixelSize);
    return f;
}

TTF_Font* FontCache::fallbackFont(int pixelSize) {
    // There is no substitute here: null tells TextRasterizer::fontFor() to keep the face it has.
    auto it = faces_.find("cjk");
    return it == faces_.end() ? nullptr : open(it->second, pixelSize);
}

void FontCache::closeAll() {
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    open_.clear();
}

}  // namespace engine
