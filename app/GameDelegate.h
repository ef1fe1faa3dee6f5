#pragma once

#include "engine/platform/ApplicationDelegate.h"

#include <memory>
#include <string>

// The game's application object. `demo` names a showcase scene to run instead of the tower
// ("kit": an alert box and a row of buttons over the sky); empty for the game. Null for an
// unknown demo.
std::unique_ptr<engine::ApplicationDelegate> createGameDelegate(const std::string& demo = "");
