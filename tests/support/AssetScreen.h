#pragma once

// A headless 320 × 480-point drawing target at scale 2 over the generated assets, with the given
// sheets loaded. Destroying it empties the caches and restores the search paths, so each test
// starts from the same state.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

class AssetScreen {
  public:
    explicit AssetScreen(std::initializer_list<const char*> sheets)
        : savedPaths_(engine::FileUtils::instance().getSearchPaths()) {
        engine::FileUtils::instance().setSearchPaths({TOWER_ASSET_DIR});
        screen_.reset(engine::SdlRenderer::createHeadless({320, 480}, 2));
        if (!screen_) return;
        engine::Renderer::setCurrent(screen_.get());
        loaded_ = true;
        for (const char* sheet : sheets)
            loaded_ = engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet) && loaded_;
    }
    ~AssetScreen() {
        engine::SpriteFrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        engine::Renderer::setCurrent(nullptr);
        screen_.reset();
        engine::FileUtils::instance().setSearchPaths(savedPaths_);
    }
    AssetScreen(const AssetScreen&) = delete;
    AssetScreen& operator=(const AssetScreen&) = delete;

    // The target exists and every sheet loaded.
    bool ok() const { return loaded_; }
    engine::SdlRenderer* renderer() const { return screen_.get(); }

  private:
    std::vector<std::string> savedPaths_;
    std::unique_ptr<engine::SdlRenderer> screen_;
    bool loaded_ = false;
};
