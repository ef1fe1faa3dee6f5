/*
 * Keeps the state the bot's rooms share, along with the helpers that record actions and failures.
 * The first failure is final: it is stored once, and frame() in TowerBot reads it to end the run.
 */
#include "app/bot/BotContext.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

BotContext::BotContext(Options o) : options(std::move(o)) {
    // Xorshift never leaves a state of zero; the added 1 makes seed 0 start from 1.
    rng = options.seed * 0x9E3779B97F4A7C15ull + 1;
}

double BotContext::played() const {
    // Counted from frames, so time away is not included, unlike in `clock`.
    return static_cast<double>(frame) * kFrame;
}

uint64_t BotContext::draw() {
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    return rng;
}

void BotContext::note(const std::string& what) {
    log.push_back(clockText(played()) + " " + what);
    // Keeps the latest 12 entries; a thirteenth pushes out the oldest.
    if (log.size() > 12) log.erase(log.begin());
}

void BotContext::fail(const std::string& why) {
    // Later calls neither replace the reason nor overwrite the picture.
    if (!failure.empty()) return;
    failure = why;
    if (!options.shotsDir.empty()) {
        // The screen at the moment of the failure, drawn now.
        if (engine::Renderer* screen = engine::Renderer::current()) {
            auto* director = engine::Director::getInstance();
            // Drawn here because the bot's frames are mostly stepped without drawing.
            director->drawScene(*screen);
            screen->saveScreenshot(options.shotsDir + "/failure.png");
        }
    }
}

engine::Node* BotContext::root() const {
    return engine::Director::getInstance()->getRunningScene();
}

std::string BotContext::clockText(double seconds) {
    if (seconds < 0) return "never";
    char buf[32];
    const long s = static_cast<long>(seconds);
    // Fractions are cut off: 3725.9 seconds gives "1:02:05".
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

std::string BotContext::className(const engine::Node* node) {
    int status = 0;
    // Names the object's actual class, not engine::Node. `node` must not be null, as typeid would
    // throw.
    const char* mangled = typeid(*node).name();
    // The demangled text is allocated with malloc, hence std::free. If demangling fails, the raw
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : mangled;
}
