/*
 * Supplies two scoped helpers and a colour check for tests that really draw. `AssetDir` provides
 * files for the engine to load, `Screen` provides the target, and `at` reads pixels back for
 * `EXPECT_COLOR`. Both helpers change process-wide state (search paths, current renderer, caches),
 * so their lifetime should span the drawing they serve.
 */
#pragma once

// Helpers for drawing tests: a headless screen and small PNGs written on the fly.
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/AssetWarnings.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace testsupport {

// A temp directory that is also the only resource search path while it lives.
struct AssetDir {
    std::filesystem::path path;
    // The search paths in force before this object, put back by the destructor.
    std::vector<std::string> savedPaths;
    AssetDir() {
        // mkdtemp overwrites the six X's in place, so the template has to be a modifiable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-render-XXXXXX").string();
        path = mkdtemp(tmpl.data());
        savedPaths = engine::FileUtils::instance().getSearchPaths();
        engine::FileUtils::instance().setSearchPaths({path.string()});
    }
    ~AssetDir() {
        engine::FileUtils::instance().setSearchPaths(savedPaths);
        // With an error code, remove_all reports trouble there instead of throwing out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        FILE* f = std::fopen(file(name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    // A w × h pixel PNG coloured by `pixel(x, y)` (top-left origin).
    void png(const std::string& name, int w, int h,
             const std::function<engine::Color4B(int, int)>& pixel) const {
        // RGBA32 means the bytes lie in memory as r, g, b, a on either endianness, which lets the
        // loop store them one by one.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::Color4B c = pixel(x, y);
                // Rows are `pitch` bytes apart, which may exceed w * 4; pixel (2, 1) starts at
                // pitch + 8.
                uint8_t* p = (uint8_t*)s->pixels + y * s->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        IMG_SavePNG(s, file(name).c_str());
        SDL_FreeSurface(s);
    }
    void solidPng(const std::string& name, int w, int h, engine::Color4B c) const {
        png(name, w, h, [c](int, int) { return c; });
    }
};

// The current drawing target for one test, cleared to black.
struct Screen {
    std::unique_ptr<engine::SdlRenderer> r;
    Screen(engine::Size points, float scale) {
        // The unique_ptr takes ownership of the raw pointer that createHeadless returns.
        r.reset(engine::SdlRenderer::createHeadless(points, scale));
        engine::Renderer::setCurrent(r.get());
        r->beginFrame({0, 0, 0, 255});
    }
    // The caches are emptied before the renderer goes, because SDL textures belong to the renderer
    // that made them and are freed with it.
    ~Screen() {
        engine::TextureCache::instance().removeAll();
        engine::SpriteFrameCache::instance().removeAll();
        r.reset();
    }
    engine::Color4B at(float x, float y) { return r->readPixel({x, y}); }
};

// Each channel, alpha included, may differ by up to `tol`: with 3, a red of 252 matches 255 and
// 251 does not.
inline bool near(engine::Color4B a, engine::Color4B b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

inline std::string str(engine::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// The lambda is needed because a plain function pointer to `near` would lose its default
// tolerance. On failure `actual` is evaluated a second time for the message, so it should have no
// side effects.
#define EXPECT_COLOR(actual, expected)                                                                 \
    EXPECT_PRED2([](engine::Color4B a, engine::Color4B b) { return testsupport::near(a, b); }, actual, \
                 expected)                                                                             \
        << testsupport::str(actual)

}  // namespace testsupport
