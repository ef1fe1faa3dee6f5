#pragma once

// Touches fed to the director's dispatcher the way the platform backend does, in points.
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace widgettest {

inline engine::TouchDispatcher* dispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}
inline void down(engine::Vec2 p, int id = 1) {
    dispatcher()->touchesBegan({{id, p}});
}
inline void move(engine::Vec2 p, int id = 1) {
    dispatcher()->touchesMoved({{id, p}});
}
inline void up(engine::Vec2 p, int id = 1) {
    dispatcher()->touchesEnded({{id, p}});
}
inline void tap(engine::Vec2 p) {
    down(p);
    up(p);
}
// Down at `from`, `steps` even moves to `to`, up there.
inline void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
    down(from);
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
    up(to);
}

// A handler behind everything (priority 0) that counts the touches reaching it.
struct CatchAll : engine::TouchDelegate {
    int began = 0;
    explicit CatchAll(int priority = 0) { dispatcher()->addTargetedDelegate(this, priority, false); }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
};

}  // namespace widgettest
