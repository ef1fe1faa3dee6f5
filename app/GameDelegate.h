#pragma once

#include "engine/platform/ApplicationDelegate.h"

#include <memory>

// The game's application object. The shell calls this once; the game layer defines it (until then
// a placeholder in this directory does).
std::unique_ptr<engine::ApplicationDelegate> createGameDelegate();
