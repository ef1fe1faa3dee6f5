// The application loop headless: launch, frames, screenshot and the background notice at exit.
#include "RenderTestSupport.h"

#include "engine/backend/sdl/Application.h"
#include "engine/base/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

#include <csignal>
#include <functional>
#include <vector>

using namespace engine;

namespace {

// Runs the application loop headless and judges it by what its delegate was told and by the
// screenshot it leaves. Recording appends a letter per notice to one string, so both the order and
// the number of notices can be compared at once. Its launch puts a plain coloured scene on the
// Director, which gives the pixel checks a known colour. Counting and Scripted extend that launch,
// one to count draws, the other to feed events into the running loop. Delegate and config are set
// up before Application::run, and the results are read after it returns.
struct Recording : ApplicationDelegate {
    std::string calls;
    bool launchOk = true;
    // Overwritten at each background notice, so after a run it holds the Director's frame total at
    // the last one, which is the exit.
    uint64_t framesAtBackground = 0;
    bool applicationDidFinishLaunching() override {
        calls += "L";
        auto* scene = Scene::create();
        scene->addChild(LayerColor::create({10, 200, 30, 255}));
        Director::getInstance()->runWithScene(scene);
        // The scene is already running when a refusal is returned, so a refused launch differs
        // from a good one in this value alone.
        return launchOk;
    }
    void applicationDidEnterBackground() override {
        calls += "B";
        framesAtBackground = Director::getInstance()->getTotalFrames();
    }
    void applicationWillEnterForeground() override { calls += "F"; }
};

}  // namespace

TEST(Application, HeadlessRunDrawsFramesThenSendsTheGameToTheBackground) {
    testsupport::AssetDir dir;
    Recording app;
    Application::Config c;
    c.headless = true;
    c.contentScale = 1;
    c.frames = 5;
    c.screenshot = dir.file("last.png");
    EXPECT_EQ(Application::run(app, c), 0);
    EXPECT_EQ(app.calls, "LB") << "background once at exit, so the game can save";
    EXPECT_EQ(app.framesAtBackground, 5u);
    SDL_Surface* img = IMG_Load(c.screenshot.c_str());
    // Stops the test here on failure, since the lines below dereference the image.
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 320);
    EXPECT_EQ(img->h, 480);
    // The loaded picture's pixel layout depends on the file; RGBA32 fixes the byte order as red,
    // green, blue, alpha on any processor.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    // Pixel (100, 100): the pitch is in bytes and may include padding, so rows are stepped by it
    // and columns by 4 bytes.
    const uint8_t* p = (const uint8_t*)rgba->pixels + 100 * rgba->pitch + 100 * 4;
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 200);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
    EXPECT_EQ(Renderer::current(), nullptr) << "the drawing target is gone after the run";
}

namespace {
// Counts how often the scene is drawn.
struct DrawCounter : Node {
    // Points into the delegate that made the node, so that delegate must outlive the node's last
    // draw.
    int* draws;
    explicit DrawCounter(int* d) : draws(d) {}
    void draw(Renderer&, const AffineTransform&) override { ++*draws; }
};
struct Counting : Recording {
    int draws = 0;
    bool applicationDidFinishLaunching() override {
        // Must come first: it starts the scene that getRunningScene returns below.
        Recording::applicationDidFinishLaunching();
        auto* counter = new DrawCounter(&draws);
        Director::getInstance()->getRunningScene()->addChild(counter);
        // Gives up the reference from new, leaving the scene as the node's owner.
        counter->release();
        return true;
    }
};
}  // namespace

TEST(Application, FastRunStepsEveryFrameAndDrawsOnlyTheLast) {
    testsupport::AssetDir dir;
    for (bool fast : {false, true}) {
        Counting app;
        Application::Config c;
        c.headless = true;
        c.contentScale = 1;
        c.frames = 40;
        c.fast = fast;
        c.screenshot = dir.file("fast.png");
        EXPECT_EQ(Application::run(app, c), 0);
        EXPECT_EQ(app.framesAtBackground, 40u);
        // Both modes step 40 frames; the fast one draws once, for the screenshot.
        EXPECT_EQ(app.draws, fast ? 1 : 40);
        SDL_Surface* img = IMG_Load(c.screenshot.c_str());
        ASSERT_NE(img, nullptr) << "the screenshot frame is drawn";
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        EXPECT_EQ(((const uint8_t*)rgba->pixels)[100 * rgba->pitch + 100 * 4 + 1], 200);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(img);
    }
}

// An automated player's hooks: it sees every frame before the step and can end the run; only the
// frames it asks for are drawn, and it gets each of them to read.
TEST(Application, PlayerHooksSeeEveryFrameEndTheRunAndPickTheDrawnFrames) {
    testsupport::AssetDir dir;
    Counting app;
    Application::Config c;
    c.headless = true;
    c.contentScale = 1;
    c.frames = 100;
    c.fast = true;
    std::vector<int64_t> seen;
    std::vector<uint64_t> stepsBefore;
    int handedOver = 0;
    // Frames 0 to 29 are reported, 30 calls, but the last returns false, so 29 steps are made of
    // the 100 allowed.
    c.beforeFrame = [&](int64_t frame) {
        seen.push_back(frame);
        stepsBefore.push_back(Director::getInstance()->getTotalFrames());
        return frame < 29;  // ends before frame 29's step
    };
    // Would also pick 35, 45 and so on, but the run ends first, leaving three draws.
    c.drawFrame = [](int64_t frame) { return frame % 10 == 5; };
    c.afterDraw = [&](Renderer&) { ++handedOver; };
    EXPECT_EQ(Application::run(app, c), 0);
    ASSERT_EQ(seen.size(), 30u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], (int64_t)i);
        EXPECT_EQ(stepsBefore[i], i) << "called before the frame's step";
    }
    EXPECT_EQ(app.draws, 3) << "frames 5, 15 and 25";
    EXPECT_EQ(handedOver, 3);
    EXPECT_EQ(app.calls, "LB") << "ending early still sends the game to the background";
}

TEST(Application, FailuresGiveANonZeroStatus) {
    testsupport::AssetDir dir;
    Recording refuses;
    refuses.launchOk = false;
    Application::Config c;
    c.headless = true;
    c.frames = 3;
    EXPECT_NE(Application::run(refuses, c), 0);
    EXPECT_EQ(refuses.calls, "L") << "no frames and no background after a refused launch";

    Recording app;
    // The headless setting and the 3 frames carry over from above; the launch succeeds this time,
    // so the failure can come from the picture alone.
    c.screenshot = dir.file("missing-dir/shot.png");
    EXPECT_NE(Application::run(app, c), 0) << "an unwritable screenshot is reported";
    EXPECT_EQ(app.calls, "LB");
}

namespace {

// Plays a script of window events and signals, one step per frame, from inside the running loop.
struct Scripted : Recording {
    std::vector<std::function<void()>> steps;
    // The scheduler entry is keyed by this node; holding a reference keeps it alive until the
    // destructor removes the entry.
    RefPtr<Node> driver;
    size_t next = 0;
    bool applicationDidFinishLaunching() override {
        Recording::applicationDidFinishLaunching();
        driver = Node::create();
        Director::getInstance()->getScheduler()->schedule(
            driver.get(), "script",
            [this](float) {
                // The index moves on before the step runs, and once the script is used up later
                // frames do nothing.
                if (next < steps.size()) steps[next++]();
            },
            0);
        return true;
    }
    ~Scripted() override {
        // The scheduled lambda captures this object, so it must be gone before the members are.
        // The driver is null if launch never ran.
        if (driver) Director::getInstance()->getScheduler()->unscheduleAllForTarget(driver.get());
    }
};

std::function<void()> windowEvent(Uint8 what) {
    // Captured by value, because the step runs long after this function has returned.
    return [what] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // Only queues the event; the loop acts on it when it next reads the queue, not inside the
        // step.
        SDL_PushEvent(&e);
    };
}

}  // namespace

TEST(Application, HidingTheWindowIsTheBackgroundAndShowingItTheForeground) {
    const auto nothing = [] {};
    Scripted app;
    // Traced after the launch's L: minimized B, restored F, hidden B, minimized nothing, shown F,
    // restored and maximized nothing, then B at exit.
    app.steps = {nothing,
                 windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                 windowEvent(SDL_WINDOWEVENT_RESTORED),
                 windowEvent(SDL_WINDOWEVENT_HIDDEN),
                 windowEvent(SDL_WINDOWEVENT_MINIMIZED),  // already in the background: no second notice
                 windowEvent(SDL_WINDOWEVENT_SHOWN),
                 windowEvent(SDL_WINDOWEVENT_RESTORED),  // already in front
                 windowEvent(SDL_WINDOWEVENT_MAXIMIZED)};
    Application::Config c;
    c.headless = true;
    c.frames = 20;
    EXPECT_EQ(Application::run(app, c), 0);
    EXPECT_EQ(app.calls, "LBFBFB") << "the last background notice is the exit";
}

TEST(Application, CloseAndStopSignalsSaveAndEndCleanly) {
    struct Case {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"window closed", windowEvent(SDL_WINDOWEVENT_CLOSE)},
        {"quit event",
         [] {
             SDL_Event e{};
             e.type = SDL_QUIT;
             SDL_PushEvent(&e);
         }},
    };
    for (const Case& k : cases) {
        Scripted app;
        // An idle first step lets a frame pass, so the stop comes from a loop already under way. A
        // raised signal runs its handler before raise returns; under the default action it would
        // end the test process.
        app.steps = {[] {}, k.stop};
        Application::Config c;
        c.headless = true;
        // Far above the 5 checked below, so a low frame count shows that the stop ended the run,
        // not this limit.
        c.frames = 1000;
        EXPECT_EQ(Application::run(app, c), 0) << k.what;
        EXPECT_EQ(app.calls, "LB") << k.what << ": one background notice so the game can save";
        EXPECT_LT(app.framesAtBackground, 5u) << k.what << ": stops at once";
    }
    // std::signal returns the handler it replaces, so this reads what the last run left installed.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "the default handlers are back after the run";
}
