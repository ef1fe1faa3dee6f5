// Browser shell: the page passes its query options as arguments (see pre.js); saves and settings
// live in /data, which the page keeps in IndexedDB; the generated assets are packed under /assets.
#include "app/GameDelegate.h"

#include "engine/backend/sdl/Application.h"
#include "engine/storage/FileUtils.h"
#include "scene/GameLayer.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A safe area "TOP,RIGHT,BOTTOM,LEFT" in CSS pixels that the engine takes in place of the page's.
EM_JS(void, setPageSafeArea, (const char* text), {
    var v = UTF8ToString(text).split(',').map(Number);
    Module['safeAreaInsets'] = function() {
        return {top : v[0], right : v[1], bottom : v[2], left : v[3]};
    };
});

bool parseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::Config config;
    std::string demo;
    // Options from the page address: frames=N stops after N frames of one interval each (tests),
    // scroll=F starts the tower scrolled to F, demo=NAME runs a showcase scene, insets=T,R,B,L
    // stands in for the page's safe area (CSS pixels).
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        double n = 0;
        if (key == "frames" && parseNumber(value, n) && n >= 0) {
            config.frames = (long long)n;
            config.fixedStep = true;
        } else if (key == "scroll" && parseNumber(value, n) && n >= 0 && n <= 1) {
            GameLayer::setStartScroll((float)n);
        } else if (key == "insets") {
            // A safe area in CSS pixels "TOP,RIGHT,BOTTOM,LEFT" in place of the page's (tests).
            setPageSafeArea(value.c_str());
        } else if (key == "demo") {
            demo = value;
        } else {
            std::fprintf(stderr, "tower: ignoring page option %s=%s\n", key.c_str(), value.c_str());
        }
    }

    auto& files = engine::FileUtils::instance();
    files.setWritablePath("/data");
    if (std::string why = files.writableProblem(); !why.empty())
        std::fprintf(stderr, "tower: cannot save in /data (%s)\n", why.c_str());
    files.setSearchPaths({TOWER_ASSET_DIR});

    auto game = createGameDelegate(demo);
    if (!game) game = createGameDelegate();
    return engine::Application::run(*game, config);
}
