#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Named frames of sprite sheets. A sheet "<stem>.<anything>" is read from "<stem>.json" (JSON-hash
// atlas, pixel units) and its image (meta.image, else "<stem>.png").
class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Adds every frame of the sheet; false (one warning) when the sheet or its image is unusable.
    // Later sheets replace frames of the same name.
    bool addSpriteFramesWithFile(const std::string& sheetName);
    // The same for several sheets, their pictures decoded on worker threads (`threads`; 0: one per
    // core, at most four) and uploaded here in the order given. Returns the number of sheets added.
    int addSpriteFramesWithFiles(const std::vector<std::string>& sheetNames, unsigned threads = 0);
    // Parses atlas text against an already loaded texture; returns the number of frames added.
    // `pixels`, the texture's decoded picture when at hand, tells which frames are opaque.
    int addSpriteFramesFromJson(const std::string& json, Texture* tex, const std::string& sheetName,
                                const SDL_Surface* pixels = nullptr);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    SpriteFrame* getSpriteFrame(const std::string& name) const;
    // The frame of that name, else the whole image file of that name, else null with one warning.
    SpriteFrame* frameOrImage(const std::string& name);
    void removeAll();

  private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> imageFrames_;
};

}  // namespace engine
