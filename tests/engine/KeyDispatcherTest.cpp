// Physical keys reach the newest listener first; a listener that takes the key stops it, and one
// removed while a key is being handled hears nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/KeyDispatcher.h"

namespace {

using engine::Key;
using engine::KeyDispatcher;

// Writes each event to a log shared by the listeners of a test, so one string such as "b+a+" shows
// both who heard a key and in what order.
struct Recorder : engine::KeyListener {
    Recorder(std::string name, std::string& log, bool takes)
        : name(std::move(name)), log(log), takes(takes) {}
    bool keyPressed(Key) override {
        log += name + "+";
        // Calling an empty std::function throws, so listeners without a hook skip this.
        if (onPress) onPress();
        return takes;
    }
    bool keyReleased(Key) override {
        log += name + "-";
        return takes;
    }
    std::string name;
    std::string& log;
    bool takes;
    std::function<void()> onPress;
};

TEST(KeyDispatcherTest, NewestListenerFirstAndATakenKeyStops) {
    std::string log;
    Recorder older("a", log, false), newer("b", log, true);
    // One dispatcher serves the whole process, and these listeners live on the stack, so each test
    // must remove its own before returning or later tests would reach dead objects.
    auto& keys = KeyDispatcher::instance();
    keys.addListener(&older);
    keys.addListener(&newer);
    keys.deliverPress(Key::Up);
    keys.deliverRelease(Key::Up);
    EXPECT_EQ(log, "b+b-");

    newer.takes = false;
    log.clear();
    keys.deliverPress(Key::Escape);
    EXPECT_EQ(log, "b+a+");
    keys.removeListener(&newer);
    keys.removeListener(&older);
}

TEST(KeyDispatcherTest, ListenerRemovedDuringAKeyHearsNothingMore) {
    std::string log;
    Recorder older("a", log, false), newer("b", log, false);
    auto& keys = KeyDispatcher::instance();
    keys.addListener(&older);
    keys.addListener(&newer);
    // The older listener is next in line when it is removed, so the log must stop at "b+".
    newer.onPress = [&] { keys.removeListener(&older); };
    keys.deliverPress(Key::Enter);
    EXPECT_EQ(log, "b+");
    keys.removeListener(&newer);
}

}  // namespace
