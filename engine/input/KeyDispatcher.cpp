#include "engine/input/KeyDispatcher.h"

#include <algorithm>

namespace engine {

KeyDispatcher& KeyDispatcher::instance() {
    static KeyDispatcher dispatcher;
    return dispatcher;
}

void KeyDispatcher::addListener(KeyListener* listener) {
    if (!listener) return;
    removeListener(listener);
    listeners_.push_back(listener);
}

void KeyDispatcher::removeListener(KeyListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

template <class F>
void KeyDispatcher::deliver(F&& f) {
    // A listener may add or remove listeners while it handles the key: walk a copy, and skip
    // the ones removed meanwhile.
    const std::vector<KeyListener*> snapshot = listeners_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (std::find(listeners_.begin(), listeners_.end(), *it) == listeners_.end()) continue;
        if (f(**it)) return;
    }
}

void KeyDispatcher::deliverPress(Key key) {
    deliver([key](KeyListener& l) { return l.keyPressed(key); });
}

void KeyDispatcher::deliverRelease(Key key) {
    ++releasedCount_;
    deliver([key](KeyListener& l) { return l.keyReleased(key); });
}

}  // namespace engine
