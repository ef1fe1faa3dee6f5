#include "engine/render/SpriteFrameCache.h"

#include "engine/render/AssetWarnings.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

float num(const json& obj, const char* key) {
    if (!obj.is_object()) return 0;
    auto it = obj.find(key);
    return it != obj.end() && it->is_number() ? it->get<float>() : 0.0f;
}

std::string stemOf(const std::string& name) {
    auto slash = name.find_last_of('/');
    auto dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
    return name.substr(0, dot);
}

std::string dirOf(const std::string& name) {
    auto slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed: nothing is freed during static destruction, after SDL has shut down.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetName) {
    std::string stem = stemOf(sheetName);
    auto text = FileUtils::instance().readResource(stem + ".json");
    if (!text) {
        AssetWarnings::warnOnce(sheetName, "sprite sheet not found");
        return false;
    }
    json doc = JsonLimits::nestingWithin(*text) ? json::parse(*text, nullptr, false) : json();
    if (doc.is_discarded() || !doc.is_object()) {
        AssetWarnings::warnOnce(sheetName, "sprite sheet is not valid JSON");
        return false;
    }
    std::string image = stem + ".png";
    if (auto meta = doc.find("meta"); meta != doc.end() && meta->is_object()) {
        auto img = meta->find("image");
        if (img != meta->end() && img->is_string() && !img->get<std::string>().empty())
            image = dirOf(stem) + img->get<std::string>();
    }
    Texture* tex = TextureCache::instance().addImage(image);
    if (!tex) return false;
    return addSpriteFramesFromJson(*text, tex, sheetName) > 0;
}

int SpriteFrameCache::addSpriteFramesFromJson(const std::string& text, Texture* tex,
                                              const std::string& sheetName) {
    if (!JsonLimits::nestingWithin(text)) return 0;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    auto frames = doc.find("frames");
    if (frames == doc.end() || !frames->is_object()) {
        AssetWarnings::warnOnce(sheetName, "sprite sheet has no frames");
        return 0;
    }
    int added = 0;
    for (auto it = frames->begin(); it != frames->end(); ++it) {
        const json& f = it.value();
        if (!f.is_object()) continue;
        auto fr = f.find("frame");
        if (fr == f.end() || !fr->is_object()) continue;
        Rect rect(num(*fr, "x"), num(*fr, "y"), num(*fr, "w"), num(*fr, "h"));
        bool rotated = f.contains("rotated") && f["rotated"].is_boolean() && f["rotated"].get<bool>();
        // Keep the cell inside the texture: a damaged atlas must not read outside it.
        if (rect.size.width <= 0 || rect.size.height <= 0 || rect.origin.x < 0 || rect.origin.y < 0 ||
            rect.getMaxX() > tex->getPixelsWide() || rect.getMaxY() > tex->getPixelsHigh())
            continue;
        Vec2 offset;
        if (auto sss = f.find("spriteSourceSize"); sss != f.end()) offset = {num(*sss, "x"), num(*sss, "y")};
        Size original;
        if (auto ss = f.find("sourceSize"); ss != f.end()) original = {num(*ss, "w"), num(*ss, "h")};
        addSpriteFrame(SpriteFrame::create(tex, rect, rotated, offset, original), it.key());
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::frameOrImage(const std::string& name) {
    if (SpriteFrame* f = getSpriteFrame(name)) return f;
    if (auto it = imageFrames_.find(name); it != imageFrames_.end()) return it->second.get();
    Texture* tex = TextureCache::instance().tryAddImage(name);
    if (!tex) {
        AssetWarnings::warnOnce(name, "neither a sprite frame nor an image");
        return nullptr;
    }
    SpriteFrame* f = SpriteFrame::createWithTexture(tex);
    imageFrames_[name] = f;
    return f;
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    imageFrames_.clear();
}

}  // namespace engine
