#include "engine/backend/sdl/Application.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowEvents.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/input/TextInput.h"
#include "engine/backend/sdl/WebTextBox.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileTransfer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/FontCache.h"
#include "engine/widgets/ClipRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

#ifdef __EMSCRIPTEN__
// The page's safe area in CSS pixels (the window's units), edge 0 top, 1 right, 2 bottom, 3 left:
// what the page's Module.safeAreaInsets() returns when it has one, else env(safe-area-inset-*)
// read from a hidden element (which needs viewport-fit=cover in the page's viewport tag).
// clang-format off
EM_JS(double, engine_page_safe_area_edge, (int edge), {
    var v = null;
    try {
        if (typeof Module['safeAreaInsets'] == 'function') {
            var r = Module['safeAreaInsets']() || {};
            v = [ r.top, r.right, r.bottom, r.left ];
        } else {
            var probe = Module['engineSafeAreaProbe'];
            if (!probe) {
                probe = document.createElement('div');
                probe.style.cssText =
                    'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
                    'pointer-events:none;padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
                    'env(safe-area-inset-bottom) env(safe-area-inset-left)';
                document.body.appendChild(probe);
                Module['engineSafeAreaProbe'] = probe;
            }
            var cs = getComputedStyle(probe);
            v = [ cs.paddingTop, cs.paddingRight, cs.paddingBottom, cs.paddingLeft ];
        }
    } catch (e) {
    }
    var x = v ? parseFloat(v[edge]) : 0;
    return isFinite(x) && x > 0 ? x : 0;
});
// clang-format on

float pageSafeAreaEdge(int edge) {
    return (float)engine_page_safe_area_edge(edge);
}
#endif

// The safe area in points of a screen shown in a window of w × h units: the fixed one, or the
// platform's, less what the letterbox's bars already keep clear.
EdgeInsets safeAreaFor(const Application::Config& c, Size screen, float w, float h) {
    if (c.safeArea) return *c.safeArea;
    EdgeInsets in;
#ifdef __EMSCRIPTEN__
    const Letterbox fit = Letterbox::fit(screen, w, h);
    if (fit.unitsPerPoint <= 0) return in;
    auto points = [&](int edge, float bar) {
        return std::max(0.0f, pageSafeAreaEdge(edge) - bar) / fit.unitsPerPoint;
    };
    in = {points(0, fit.offsetY), points(1, fit.offsetX), points(2, fit.offsetY), points(3, fit.offsetX)};
#else
    (void)screen, (void)w, (void)h;
#endif
    return in;
}

// Where the screen is and what it is: the director's size and safe area, the renderer's screen,
// the input's mapping. Tells the game when anything changed.
struct Screen {
    const Application::Config& config;
    ApplicationDelegate& app;
    Director& director;
    SdlRenderer& renderer;
    SdlInput& input;
    float windowW = 0, windowH = 0;

    void resized(Size screen, float w, float h) {
        windowW = w;
        windowH = h;
        const EdgeInsets insets = safeAreaFor(config, screen, w, h);
        const bool changed = !(director.getWinSize() == screen) || !(director.getSafeAreaInsets() == insets);
        director.setWinSize(screen);
        director.setSafeAreaInsets(insets);
        renderer.setScreenSize(screen);
        input.fitWindow(screen, w, h);
        if (changed) app.applicationScreenChanged();
    }
    // The safe area may change without a new size (a page's own reasons); looked at now and then.
    void recheckSafeArea() {
        if (windowW > 0 && windowH > 0) resized(director.getWinSize(), windowW, windowH);
    }
};

// One frame: events, the automated player and played-back input, Director::step, drawing, and
// pacing where vsync does not pace. False once the loop should end (quit asked for, the player
// done, or the frame limit reached).
struct FrameLoop {
    FrameLoop(const Application::Config& c, Director& d, SdlRenderer& r, SdlInput& in, TouchSink& s,
              WindowEvents& w, Lifecycle& l, Screen& sc)
        : config(c), director(d), renderer(r), input(in), sink(s), windowEvents(w), life(l), screen(sc) {}

    const Application::Config& config;
    Director& director;
    SdlRenderer& renderer;
    SdlInput& input;
    TouchSink& sink;
    WindowEvents& windowEvents;
    Lifecycle& life;
    Screen& screen;
    const double freq = (double)SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int64_t frame = 0;
    bool holding = false;  // a scripted --press has a finger down, at heldAt
    Vec2 heldAt;
    double busySeconds = 0;  // time spent in the last frame's step and drawing

    bool fixedStep() const { return config.headless || config.fixedStep; }

    bool tick() {
        bool quit = quitSignal || quitRequested;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            if (e.type == SDL_WINDOWEVENT && windowEvents.handle(e.window)) quit = true;
            if (!inBackground) input.handle(e);
            AutoreleasePool::current().drain();
        }
        if (quit) return false;
#ifdef __EMSCRIPTEN__
        if (frame % 30 == 0) screen.recheckSafeArea();
#endif
        FileTransfer::dispatchDelivered();
        AutoreleasePool::current().drain();
        if (config.beforeFrame) {
            const bool goOn = config.beforeFrame(frame);
            AutoreleasePool::current().drain();
            if (!goOn) return false;
        }
        for (const auto& step : config.script) {
            if (step.frame != frame) continue;
            if (step.tap) {
                using Touch = Application::Config::ScriptedInput::Touch;
                if (step.touch != Touch::Release) sink.touchesBegan({{0, step.point}});
                // A finger lifted elsewhere than it went down drags there first, in small steps.
                if (step.touch == Touch::Release && holding &&
                    (heldAt.x != step.point.x || heldAt.y != step.point.y)) {
                    for (int i = 1; i <= 8; ++i)
                        sink.touchesMoved({{0, heldAt + (step.point - heldAt) * (i / 8.0f)}});
                }
                holding = step.touch == Touch::Press;
                heldAt = step.point;
                if (step.touch != Touch::Press) sink.touchesEnded({{0, step.point}});
            } else {
                playTyping(input, step.text);
            }
            AutoreleasePool::current().drain();
        }

        Uint64 now = SDL_GetPerformanceCounter();
        double interval = director.getAnimationInterval();
        double dt = fixedStep() ? interval : std::clamp((now - last) / freq, 0.0, 0.25);
        last = now;
        director.step((float)dt);
#ifdef __EMSCRIPTEN__
        WebTextBox::update(input.windowMapping());
#endif
        const bool lastFrame = config.frames >= 0 && frame + 1 >= config.frames;
        bool draw = !config.fast || config.frames < 0 || lastFrame;
        if (config.drawFrame) draw = config.drawFrame(frame);  // the automated player decides
        if ((!inBackground || config.headless) && draw) {
            renderer.beginFrame({0, 0, 0, 255});
#ifdef __EMSCRIPTEN__
            // A page of another shape than the game shows bars, not the scene beyond its edges.
            const Size shown = director.getWinSize();
            ClipRenderer letterbox(renderer, {0, 0, shown.width, shown.height});
            director.drawScene(letterbox);
#else
            director.drawScene(renderer);
#endif
            renderer.present();
            if (config.afterDraw) config.afterDraw(renderer);
        }
        busySeconds = (SDL_GetPerformanceCounter() - now) / freq;
        ++frame;
        if (config.frames >= 0 && frame >= config.frames) return false;

#ifndef __EMSCRIPTEN__
        // Pace to the frame interval when vsync does not (no vsync, hidden window, headless run
        // without a frame limit); a frame-limited headless run goes as fast as it can.
        bool uncapped = config.headless && config.frames >= 0;
        if (!uncapped) {
            double wait = (inBackground ? 0.1 : interval) - busySeconds;
            if (wait > 0.002 && (!renderer.hasVsync() || inBackground || config.headless))
                SDL_Delay((Uint32)(wait * 1000));
        }
#endif
        return true;
    }
};

#ifdef __EMSCRIPTEN__
FrameLoop* g_webLoop = nullptr;
#endif

}  // namespace

void Application::requestQuit() {
    quitRequested = true;
}

bool Application::isInBackground() {
    return inBackground;
}

bool Application::restartFromSavedFiles() {
#ifdef __EMSCRIPTEN__
    // No more frames, so nothing saves over the files; the page reloads once they are stored.
    emscripten_cancel_main_loop();
    EM_ASM({ Module["engineRestart"](); });
    return true;
#else
    return false;
#endif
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
    const bool sized = config.window.width > 0 && config.window.height > 0;
    const Size windowAtStart =
        sized ? config.window : Size{config.designSize.width * scale, config.designSize.height * scale};
    Size screen = Letterbox::screenFor(config.designSize, windowAtStart.width, windowAtStart.height);
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    if (config.headless) {
        renderer.reset(SdlRenderer::createHeadless(screen, scale));
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  (int)windowAtStart.width, (int)windowAtStart.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) {
            // Any size fits; below half the design size the game is unreadable.
            SDL_SetWindowMinimumSize(window, (int)(config.designSize.width / 2),
                                     (int)(config.designSize.height / 2));
            // The window may not get the size asked for (a page's canvas takes the page's).
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            screen = Letterbox::screenFor(config.designSize, (float)w, (float)h);
            renderer.reset(SdlRenderer::createForWindow(window, screen, scale));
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
    director->setDesignSize(config.designSize);
    director->setWinSize(screen);
    director->setContentScaleFactor(scale);

    DispatcherSink sink;
    SdlInput input(sink);
    Screen screenState{config, delegate, *director, *renderer, input};
    {
        int w = 0, h = 0;
        if (window) SDL_GetWindowSize(window, &w, &h);
        const Size units =
            window ? Size{(float)w, (float)h} : Size{screen.width * scale, screen.height * scale};
        director->setSafeAreaInsets(safeAreaFor(config, screen, units.width, units.height));
        screenState.windowW = units.width;
        screenState.windowH = units.height;
        if (window) input.fitWindow(screen, units.width, units.height);
    }
    Lifecycle life{delegate, input};
#ifdef __EMSCRIPTEN__
    // A page in view keeps playing when the focus goes to the browser's own controls or another
    // window; a hidden page goes to the background.
    std::function<bool()> pausesWhenUnfocused;
#else
    std::function<bool()> pausesWhenUnfocused = [&delegate] { return delegate.pausesWhenUnfocused(); };
#endif
    WindowEvents windowEvents(
        input, config.designSize,
        {[&life] { life.toBackground(); }, [&life] { life.toForeground(); }, pausesWhenUnfocused,
         [&screenState](Size fitted, float w, float h) { screenState.resized(fitted, w, h); }});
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

    FrameLoop loop(config, *director, *renderer, input, sink, windowEvents, life, screenState);
    // Where frames go undrawn, poses nobody sees are not worked out: each drawn frame sets the
    // poses its undrawn predecessors kept.
    if ((config.fast && config.frames >= 0) || config.drawFrame)
        director->getActionManager()->setPosesDeferred(true);
#ifdef __EMSCRIPTEN__
    // The browser calls a frame per animation frame; run() never returns here, so the loop and
    // everything it refers to stay alive on this stack.
    if (launched) {
        g_webLoop = &loop;
        emscripten_set_main_loop_arg(
            [](void* arg) {
                auto* loop = static_cast<FrameLoop*>(arg);
                if (loop->tick()) return;
                // The run is over (frame limit): as on the desktop, the game saves as it ends.
                emscripten_cancel_main_loop();
                loop->life.toBackground();
            },
            &loop, 0, 1);
    }
#else
    while (launched && loop.tick()) {
    }
#endif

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

#ifdef __EMSCRIPTEN__
// Called by the page, outside any frame: a hidden or closing page gets no more animation frames,
// so the game is sent to the background (and saves) right away. Coming back arrives as SDL's
// window event.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_hidden() {
    if (engine::g_webLoop) engine::g_webLoop->life.toBackground();
}

// Milliseconds the last frame spent in step and drawing (the page's frame-time figure).
extern "C" EMSCRIPTEN_KEEPALIVE double engine_last_frame_ms() {
    return engine::g_webLoop ? engine::g_webLoop->busySeconds * 1000 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE double engine_frame_count() {
    return engine::g_webLoop ? (double)engine::g_webLoop->frame : 0;
}
#endif
