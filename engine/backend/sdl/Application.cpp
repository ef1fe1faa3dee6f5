#include "engine/backend/sdl/Application.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowEvents.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/FontCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace engine {

namespace {

volatile std::sig_atomic_t quitSignal = 0;
bool quitRequested = false;
bool inBackground = false;

extern "C" void onQuitSignal(int) {
    quitSignal = 1;
}

struct DispatcherSink : TouchSink {
    TouchDispatcher* d() { return Director::getInstance()->getTouchDispatcher(); }
    void touchesBegan(const std::vector<TouchPoint>& p) override { d()->touchesBegan(p); }
    void touchesMoved(const std::vector<TouchPoint>& p) override { d()->touchesMoved(p); }
    void touchesEnded(const std::vector<TouchPoint>& p) override { d()->touchesEnded(p); }
    void touchesCancelled(const std::vector<TouchPoint>& p) override { d()->touchesCancelled(p); }
};

// Scripted typing goes through the same events a keyboard sends.
void playTyping(SdlInput& input, const std::string& text) {
    std::string run;
    auto flush = [&] {
        if (run.empty()) return;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", run.c_str());
        input.handle(e);
        run.clear();
    };
    for (char c : text) {
        if (c == '\b' || c == '\n') {
            flush();
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = c == '\b' ? SDLK_BACKSPACE : SDLK_RETURN;
            input.handle(e);
        } else {
            // A text event holds at most 31 bytes; runs are cut between characters.
            if (run.size() >= 24 && (static_cast<unsigned char>(c) & 0xC0) != 0x80) flush();
            run.push_back(c);
        }
    }
    flush();
}

// Background and foreground notifications, each sent once per change.
struct Lifecycle {
    ApplicationDelegate& app;
    SdlInput& input;
    void toBackground() {
        if (inBackground) return;
        inBackground = true;
        input.cancelAll();
        app.applicationDidEnterBackground();
    }
    void toForeground() {
        if (!inBackground) return;
        inBackground = false;
        app.applicationWillEnterForeground();
    }
};

void refreshWindowMapping(SDL_Window* win, const Application::Config& c, SdlInput& input) {
    int w = 0, h = 0;
    SDL_GetWindowSize(win, &w, &h);
    input.setWindowMapping(Letterbox::fit(c.designSize, (float)w, (float)h), (float)w, (float)h);
}

}  // namespace

void Application::requestQuit() {
    quitRequested = true;
}

bool Application::isInBackground() {
    return inBackground;
}

int Application::run(ApplicationDelegate& delegate, const Config& config) {
    quitSignal = 0;
    quitRequested = false;
    inBackground = false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::signal(SIGTERM, onQuitSignal);
    std::signal(SIGINT, onQuitSignal);
    if (config.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");

    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (config.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        std::fprintf(stderr, "tower: cannot open a display (%s); use --headless to run without one\n",
                     SDL_GetError());
        return 1;
    }
    if (!config.headless) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) {
            std::fprintf(stderr, "tower: no display available; use --headless to run without one\n");
            SDL_Quit();
            return 1;
        }
    }

    float scale = config.contentScale > 0 ? config.contentScale : 1;
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    if (config.headless) {
        renderer.reset(SdlRenderer::createHeadless(config.designSize, scale));
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window =
            SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             (int)(config.designSize.width * scale), (int)(config.designSize.height * scale),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) {
            // Any size letterboxes; below half the design size the game is unreadable.
            SDL_SetWindowMinimumSize(window, (int)(config.designSize.width / 2),
                                     (int)(config.designSize.height / 2));
            renderer.reset(SdlRenderer::createForWindow(window, config.designSize, scale));
        }
    }
    if (!renderer) {
        std::fprintf(stderr, "tower: cannot create the drawing target: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    Renderer::setCurrent(renderer.get());
    TTF_Init();
    AudioEngine::instance().open();  // silent when there is no device
    if (FileUtils::instance().fullPathForFilename("fonts.json").size()) FontCache::instance().loadFontMap();

    Director* director = Director::getInstance();
    director->setWinSize(config.designSize);
    director->setContentScaleFactor(scale);

    std::optional<Vec2> held;  // where a scripted --press put the finger down
    DispatcherSink sink;
    SdlInput input(sink);
    if (window) refreshWindowMapping(window, config, input);
    Lifecycle life{delegate, input};
    WindowEvents windowEvents(input, config.designSize,
                              {[&life] { life.toBackground(); }, [&life] { life.toForeground(); },
                               [&delegate] { return delegate.pausesWhenUnfocused(); }});
    TextInput::instance().setKeyboardHook([](bool open) {
        if (open)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    SDL_StopTextInput();  // SDL starts it by default; fields open it on request

    int status = 0;
    bool launched = delegate.applicationDidFinishLaunching();
    AutoreleasePool::current().drain();
    if (!launched) status = 1;

    const double freq = (double)SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int64_t frame = 0;
    while (launched) {
        bool quit = quitSignal || quitRequested;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            if (e.type == SDL_WINDOWEVENT && windowEvents.handle(e.window)) quit = true;
            if (!inBackground) input.handle(e);
            AutoreleasePool::current().drain();
        }
        if (quit) break;
        if (config.beforeFrame) {
            const bool goOn = config.beforeFrame(frame);
            AutoreleasePool::current().drain();
            if (!goOn) break;
        }
        for (const auto& step : config.script) {
            if (step.frame != frame) continue;
            if (step.tap) {
                using Touch = Config::ScriptedInput::Touch;
                if (step.touch != Touch::Release) sink.touchesBegan({{0, step.point}});
                // A finger lifted elsewhere than it went down drags there first, in small steps.
                if (step.touch == Touch::Release && held &&
                    (held->x != step.point.x || held->y != step.point.y)) {
                    for (int i = 1; i <= 8; ++i)
                        sink.touchesMoved({{0, *held + (step.point - *held) * (i / 8.0f)}});
                }
                held = step.touch == Touch::Press ? std::optional<Vec2>(step.point) : std::nullopt;
                if (step.touch != Touch::Press) sink.touchesEnded({{0, step.point}});
            } else {
                playTyping(input, step.text);
            }
            AutoreleasePool::current().drain();
        }

        Uint64 now = SDL_GetPerformanceCounter();
        double interval = director->getAnimationInterval();
        // Headless runs are reproducible: every frame is exactly one interval.
        double dt = config.headless ? interval : std::clamp((now - last) / freq, 0.0, 0.25);
        last = now;
        director->step((float)dt);
        const bool lastFrame = config.frames >= 0 && frame + 1 >= config.frames;
        bool draw = !config.fast || config.frames < 0 || lastFrame;
        if (config.drawFrame) draw = config.drawFrame(frame);  // the automated player decides
        if ((!inBackground || config.headless) && draw) {
            renderer->beginFrame({0, 0, 0, 255});
            director->drawScene(*renderer);
            renderer->present();
            if (config.afterDraw) config.afterDraw(*renderer);
        }
        ++frame;
        if (config.frames >= 0 && frame >= config.frames) break;

        // Pace to the frame interval when vsync does not (no vsync, hidden window, headless run
        // without a frame limit); a frame-limited headless run goes as fast as it can.
        bool uncapped = config.headless && config.frames >= 0;
        if (!uncapped) {
            double spent = (SDL_GetPerformanceCounter() - now) / freq;
            double wait = (inBackground ? 0.1 : interval) - spent;
            if (wait > 0.002 && (!renderer->hasVsync() || inBackground || config.headless))
                SDL_Delay((Uint32)(wait * 1000));
        }
    }

    if (launched) {
        if (!config.screenshot.empty() && !renderer->saveScreenshot(config.screenshot)) {
            std::fprintf(stderr, "tower: cannot write the screenshot %s\n", config.screenshot.c_str());
            status = 1;
        }
        life.toBackground();  // the game saves here, also on close and on SIGTERM/SIGINT
    }

    TextInput::instance().setKeyboardHook(nullptr);
    director->reset();
    AutoreleasePool::current().drain();
    AudioEngine::instance().close();
    FontCache::instance().closeAll();
    TextureCache::instance().removeAll();
    SpriteFrameCache::instance().removeAll();
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    return status;
}

}  // namespace engine
