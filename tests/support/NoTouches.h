#pragma once

// A touch sink that drops every touch, for tests that drive only the keyboard side of the
// desktop input backend.
#include <vector>

#include "engine/backend/sdl/SdlInput.h"

struct NoTouches : engine::TouchSink {
    void touchesBegan(const std::vector<engine::TouchPoint>&) override {}
    void touchesMoved(const std::vector<engine::TouchPoint>&) override {}
    void touchesEnded(const std::vector<engine::TouchPoint>&) override {}
    void touchesCancelled(const std::vector<engine::TouchPoint>&) override {}
};
