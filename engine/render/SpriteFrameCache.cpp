#include "engine/render/SpriteFrameCache.h"

#include "engine/render/AssetWarnings.h"
#include "engine/render/PixelDoubling.h"
#include "engine/render/SurfaceOpacity.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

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

// One sheet read off the main thread: its atlas text, the name of its picture and the decoded
// picture. Only the upload and the frames need the main thread.
struct SpriteFrameCache::SheetFile {
    std::string name;
    std::optional<std::string> text;
    std::string image;
    std::string imagePath;
    int fullW = 0, fullH = 0;  // the picture's size the atlas gives, when it gives one
    bool storedHalf = false;   // the atlas says its picture is stored at half size
    SDL_Surface* pixels = nullptr;
    bool doubled = false;                 // `pixels` is the picture at half size
    std::string problem;                  // why the sheet is unusable, for the warning
    std::vector<std::string> frameNames;  // read only for sheets put off
    json doc;                             // the atlas, parsed
    // The frames, read with the picture (cells and opaque ones) where it was decoded; `framesFor`
    // is the texture size they were checked against, `noFrames` an atlas without any.
    std::vector<FrameEntry> frames;
    int framesForW = -1, framesForH = -1;
    bool noFrames = false;
    Texture* tex = nullptr;    // uploaded, held by the texture cache
    bool fromPicture = false;  // `tex` was made from this sheet's decoded picture
};

// The sheets put off, their pictures decoded on a thread of their own.
struct SpriteFrameCache::Pending {
    std::vector<SheetFile> sheets;
    std::set<std::string> frameNames;
    std::thread decoder;
    ~Pending() {
        if (decoder.joinable()) decoder.join();
        for (SheetFile& sheet : sheets)
            if (sheet.pixels) SDL_FreeSurface(sheet.pixels);
    }
};

void SpriteFrameCache::readAtlas(SheetFile& sheet, bool withFrameNames) {
    const std::string stem = stemOf(sheet.name);
    sheet.text = FileUtils::instance().readResource(stem + ".json");
    if (!sheet.text) {
        sheet.problem = "sprite sheet not found";
        return;
    }
    sheet.doc = JsonLimits::nestingWithin(*sheet.text) ? json::parse(*sheet.text, nullptr, false) : json();
    const json& doc = sheet.doc;
    if (doc.is_discarded() || !doc.is_object()) {
        sheet.problem = "sprite sheet is not valid JSON";
        return;
    }
    sheet.image = stem + ".png";
    if (auto meta = doc.find("meta"); meta != doc.end() && meta->is_object()) {
        auto img = meta->find("image");
        if (img != meta->end() && img->is_string() && !img->get<std::string>().empty())
            sheet.image = dirOf(stem) + img->get<std::string>();
        if (auto size = meta->find("size"); size != meta->end())
            sheet.fullW = (int)num(*size, "w"), sheet.fullH = (int)num(*size, "h");
        auto half = meta->find("halfSize");
        sheet.storedHalf = half != meta->end() && half->is_boolean() && half->get<bool>();
    }
    if (withFrameNames)
        if (auto frames = doc.find("frames"); frames != doc.end() && frames->is_object())
            for (auto it = frames->begin(); it != frames->end(); ++it) sheet.frameNames.push_back(it.key());
    sheet.imagePath = FileUtils::instance().fullPathForFilename(sheet.image);
}

void SpriteFrameCache::readPicture(SheetFile& sheet) {
    if (!sheet.problem.empty() || sheet.imagePath.empty()) return;
    sheet.pixels = IMG_Load(sheet.imagePath.c_str());
    if (!sheet.pixels || !sheet.storedHalf) return;
    const int w = sheet.pixels->w, h = sheet.pixels->h;
    if (w * 2 == sheet.fullW && h * 2 == sheet.fullH) {
        // Converted here, off the main thread, to the format it is doubled into there.
        if (sheet.pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(sheet.pixels, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) SDL_FreeSurface(sheet.pixels), sheet.pixels = argb;
        }
        sheet.doubled = true;
    } else if (w != sheet.fullW || h != sheet.fullH) {
        // Neither half nor whole: its frames would show the wrong pixels.
        sheet.problem = "sprite sheet picture is not of the size its atlas gives";
        SDL_FreeSurface(sheet.pixels), sheet.pixels = nullptr;
    }
}

void SpriteFrameCache::readSheet(SheetFile& sheet) {
    readPicture(sheet);
    if (!sheet.problem.empty() || !sheet.pixels) return;
    const int k = sheet.doubled ? 2 : 1;
    sheet.framesForW = sheet.pixels->w * k, sheet.framesForH = sheet.pixels->h * k;
    sheet.noFrames = !readFrames(sheet.doc, sheet.framesForW, sheet.framesForH, sheet.pixels, sheet.frames);
}

void SpriteFrameCache::upload(SheetFile& sheet) {
    if (sheet.problem.empty()) {
        sheet.tex = TextureCache::instance().getTexture(sheet.image);
        if (!sheet.tex && sheet.pixels) {
            sheet.tex = TextureCache::instance().addSurface(sheet.image, sheet.pixels, sheet.doubled);
            sheet.fromPicture = sheet.tex != nullptr;
        }
        // Warns once with the reason; a picture stored at half size is not taken undoubled.
        if (!sheet.tex && !sheet.doubled) sheet.tex = TextureCache::instance().addImage(sheet.image);
    }
    if (sheet.pixels) SDL_FreeSurface(sheet.pixels), sheet.pixels = nullptr;
}

bool SpriteFrameCache::addFramesOf(SheetFile& sheet) {
    if (!sheet.problem.empty()) {
        AssetWarnings::warnOnce(sheet.name, sheet.problem);
        return false;
    }
    Texture* tex = sheet.tex;
    if (!tex) return false;
    // The frames read with the picture, unless the texture is another one than they were read for.
    const bool readForThis = sheet.fromPicture && tex->getPixelsWide() == sheet.framesForW &&
                             tex->getPixelsHigh() == sheet.framesForH;
    if (!readForThis) {
        sheet.frames.clear();
        sheet.noFrames =
            !readFrames(sheet.doc, tex->getPixelsWide(), tex->getPixelsHigh(), nullptr, sheet.frames);
    }
    if (sheet.noFrames) {
        AssetWarnings::warnOnce(sheet.name, "sprite sheet has no frames");
        return false;
    }
    return addFrames(sheet.frames, tex) > 0;
}

bool SpriteFrameCache::addRead(SheetFile& sheet) {
    upload(sheet);
    return addFramesOf(sheet);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetName) {
    return addSpriteFramesWithFiles({sheetName}, 1) == 1;
}

int SpriteFrameCache::addSpriteFramesWithFiles(const std::vector<std::string>& sheetNames, unsigned threads) {
    std::vector<SheetFile> sheets(sheetNames.size());
    for (size_t i = 0; i < sheets.size(); ++i) sheets[i].name = sheetNames[i];
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    threads = std::min<unsigned>(threads, static_cast<unsigned>(sheets.size()));
#if !TOWER_SHEET_THREADS
    threads = 1;  // no threads in the browser build: the main thread reads every sheet itself
#endif

    // Workers take the largest pictures first, so no large one is left to the end.
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<char> done(sheets.size(), 0);
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    std::vector<std::pair<uintmax_t, size_t>> bySize;  // picture bytes, sheet
    if (threads > 1) {
        for (size_t i = 0; i < sheets.size(); ++i) {
            const std::string path =
                FileUtils::instance().fullPathForFilename(stemOf(sheets[i].name) + ".png");
            std::error_code ec;
            const uintmax_t bytes = path.empty() ? 0 : std::filesystem::file_size(path, ec);
            bySize.emplace_back(ec ? 0 : bytes, i);
        }
        // Largest first, ties in the order given (std::sort: libstdc++'s stable_sort buffer trips ASan).
        std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        IMG_Init(IMG_INIT_PNG);  // loads the decoder once, before threads race to do it
        for (unsigned k = 0; k < threads; ++k)
            workers.emplace_back([&] {
                for (size_t n; (n = next++) < sheets.size();) {
                    const size_t i = bySize[n].second;
                    readAtlas(sheets[i], false);
                    readSheet(sheets[i]);
                    std::lock_guard<std::mutex> lock(mutex);
                    done[i] = 1;
                    ready.notify_all();
                }
            });
    }
    // Each picture is uploaded as soon as it is decoded, while the others still are; the frames
    // are added in the order given once all are in, so later sheets win as they always do.
    std::vector<char> uploaded(sheets.size(), 0);
    for (size_t count = 0; count < sheets.size(); ++count) {
        size_t i = count;
        if (threads > 1) {
            std::unique_lock<std::mutex> lock(mutex);
            ready.wait(lock, [&] {
                for (size_t j = 0; j < sheets.size(); ++j)
                    if (done[j] && !uploaded[j]) return i = j, true;
                return false;
            });
        } else {
            readAtlas(sheets[i], false);
            readSheet(sheets[i]);
        }
        uploaded[i] = 1;
        upload(sheets[i]);
    }
    for (std::thread& w : workers) w.join();
    int added = 0;
    for (SheetFile& sheet : sheets)
        if (addFramesOf(sheet)) ++added;
    return added;
}

void SpriteFrameCache::addSpriteFramesLater(const std::vector<std::string>& sheetNames) {
    if (sheetNames.empty()) return;
    if (pending_) addPendingSheets();  // one batch at a time, in the order given
    pending_ = std::make_unique<Pending>();
    pending_->sheets.resize(sheetNames.size());
    for (size_t i = 0; i < sheetNames.size(); ++i) {
        SheetFile& sheet = pending_->sheets[i];
        sheet.name = sheetNames[i];
        readAtlas(sheet, true);  // small texts: which frames are coming is known at once
        pending_->frameNames.insert(sheet.frameNames.begin(), sheet.frameNames.end());
    }
#if TOWER_SHEET_THREADS
    IMG_Init(IMG_INIT_PNG);
    pending_->decoder = std::thread([sheets = &pending_->sheets] {
        for (SheetFile& sheet : *sheets) readSheet(sheet);
    });
#endif
}

int SpriteFrameCache::addPendingSheets() {
    if (!pending_) return 0;
    std::unique_ptr<Pending> pending = std::move(pending_);
    if (pending->decoder.joinable()) {
        pending->decoder.join();
    } else {
        for (SheetFile& sheet : pending->sheets) readSheet(sheet);
    }
    int added = 0;
    for (SheetFile& sheet : pending->sheets)
        if (addRead(sheet)) ++added;
    return added;
}

bool SpriteFrameCache::hasPendingSheets() const {
    return pending_ != nullptr;
}

SpriteFrameCache::SpriteFrameCache() = default;
SpriteFrameCache::~SpriteFrameCache() = default;

bool SpriteFrameCache::readFrames(const json& doc, int texW, int texH, const SDL_Surface* pixels,
                                  std::vector<FrameEntry>& out) {
    auto frames = doc.find("frames");
    if (frames == doc.end() || !frames->is_object()) return false;
    // The texture shows `pixels` as they are, or doubled (a sheet stored at half size).
    int scale = 0;
    if (pixels && pixels->w == texW && pixels->h == texH) scale = 1;
    if (pixels && pixels->w * 2 == texW && pixels->h * 2 == texH) scale = 2;
    out.reserve(frames->size());
    for (auto it = frames->begin(); it != frames->end(); ++it) {
        const json& f = it.value();
        if (!f.is_object()) continue;
        auto fr = f.find("frame");
        if (fr == f.end() || !fr->is_object()) continue;
        FrameEntry entry;
        entry.name = it.key();
        entry.rect = Rect(num(*fr, "x"), num(*fr, "y"), num(*fr, "w"), num(*fr, "h"));
        const Rect& rect = entry.rect;
        // Keep the cell inside the texture: a damaged atlas must not read outside it.
        if (rect.size.width <= 0 || rect.size.height <= 0 || rect.origin.x < 0 || rect.origin.y < 0 ||
            rect.getMaxX() > texW || rect.getMaxY() > texH)
            continue;
        auto rot = f.find("rotated");
        entry.rotated = rot != f.end() && rot->is_boolean() && rot->get<bool>();
        if (auto sss = f.find("spriteSourceSize"); sss != f.end())
            entry.offset = {num(*sss, "x"), num(*sss, "y")};
        if (auto ss = f.find("sourceSize"); ss != f.end()) entry.original = {num(*ss, "w"), num(*ss, "h")};
        if (scale) {
            const SDL_Rect cell{(int)rect.origin.x, (int)rect.origin.y, (int)rect.size.width,
                                (int)rect.size.height};
            const SDL_Rect stored = scale == 2 ? PixelDoubling::halfOf(cell) : cell;
            entry.opaque = SurfaceOpacity::isOpaque(pixels, &stored) ? 1 : 0;
        }
        out.push_back(std::move(entry));
    }
    return true;
}

int SpriteFrameCache::addFrames(const std::vector<FrameEntry>& entries, Texture* tex) {
    for (const FrameEntry& entry : entries) {
        SpriteFrame* frame =
            SpriteFrame::create(tex, entry.rect, entry.rotated, entry.offset, entry.original);
        if (entry.opaque >= 0) frame->setOpaque(entry.opaque == 1);
        addSpriteFrame(frame, entry.name);
    }
    return static_cast<int>(entries.size());
}

int SpriteFrameCache::addSpriteFramesFromJson(const std::string& text, Texture* tex,
                                              const std::string& sheetName, const SDL_Surface* pixels) {
    if (!tex || !JsonLimits::nestingWithin(text)) return 0;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    std::vector<FrameEntry> entries;
    if (!readFrames(doc, tex->getPixelsWide(), tex->getPixelsHigh(), pixels, entries)) {
        AssetWarnings::warnOnce(sheetName, "sprite sheet has no frames");
        return 0;
    }
    return addFrames(entries, tex);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrame(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.get();
    // Asked for before its sheet, put off, was added: the sheet is added now, nothing shows blank.
    if (!pending_ || !pending_->frameNames.count(name)) return nullptr;
    addPendingSheets();
    it = frames_.find(name);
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
    pending_.reset();
    frames_.clear();
    imageFrames_.clear();
}

}  // namespace engine
