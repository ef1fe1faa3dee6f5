#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

// Builds without threads (a browser build) read every sheet on the main thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TOWER_SHEET_THREADS 0
#else
#define TOWER_SHEET_THREADS 1
#endif

namespace engine {

// Named frames of sprite sheets. A sheet "<stem>.<anything>" is read from "<stem>.json" (JSON-hash
// atlas, pixel units) and its image (meta.image, else "<stem>.png"). An atlas whose meta has
// "halfSize": true keeps its picture at half its "size" (art drawn at half size); the picture is
// doubled as it loads, each pixel a 2 x 2 block, so the frames show the same pixels either way.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();
    SpriteFrameCache();
    ~SpriteFrameCache();

    // Adds every frame of the sheet; false (one warning) when the sheet or its image is unusable.
    // Later sheets replace frames of the same name.
    bool addSpriteFramesWithFile(const std::string& sheetName);
    // The same for several sheets, their pictures decoded on worker threads (`threads`; 0: one per
    // core, at most four) and uploaded here as they come; their frames are added in the order
    // given. Returns the number of sheets added.
    int addSpriteFramesWithFiles(const std::vector<std::string>& sheetNames, unsigned threads = 0);
    // Parses atlas text against an already loaded texture; returns the number of frames added.
    // `pixels`, the texture's decoded picture when at hand, tells which frames are opaque.
    int addSpriteFramesFromJson(const std::string& json, Texture* tex, const std::string& sheetName,
                                const SDL_Surface* pixels = nullptr);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Sheets wanted only after the first frame: their atlases are read now, their pictures decoded
    // on a thread meanwhile, and their frames added by addPendingSheets, or at once when one of
    // their frames is asked for before that.
    void addSpriteFramesLater(const std::vector<std::string>& sheetNames);
    // Adds the sheets put off (waiting for their pictures); the number added.
    int addPendingSheets();
    bool hasPendingSheets() const;

    SpriteFrame* getSpriteFrame(const std::string& name);
    // The frame of that name, else the whole image file of that name, else null with one warning.
    SpriteFrame* frameOrImage(const std::string& name);
    void removeAll();

  private:
    struct SheetFile;
    struct Pending;
    // One frame as its atlas gives it; `opaque` -1 when not known.
    struct FrameEntry {
        std::string name;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        int opaque = -1;
    };
    // The frames of an atlas that lie inside a texture of texW x texH pixels; with `pixels` (what
    // the texture shows, as it is or at half size), which are opaque. False without a frames object.
    static bool readFrames(const nlohmann::json& doc, int texW, int texH, const SDL_Surface* pixels,
                           std::vector<FrameEntry>& out);
    int addFrames(const std::vector<FrameEntry>& entries, Texture* tex);
    // The atlas text and what it says of its picture; with `withFrameNames`, the frames' names.
    static void readAtlas(SheetFile& sheet, bool withFrameNames);
    // Decodes the picture (on any thread).
    static void readPicture(SheetFile& sheet);
    // The picture and the frames with it (on any thread).
    static void readSheet(SheetFile& sheet);
    // Uploads a sheet that was read (freeing its picture), then adds its frames or warns why not.
    void upload(SheetFile& sheet);
    bool addFramesOf(SheetFile& sheet);
    bool addRead(SheetFile& sheet);

    std::unique_ptr<Pending> pending_;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> imageFrames_;
};

}  // namespace engine
