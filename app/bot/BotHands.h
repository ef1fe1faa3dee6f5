#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/SceneButtons.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
enum class Key;
}  // namespace engine
struct BotContext;
class BotPlan;

// The bot's fingers and keys: taps and held touches at screen points, the buttons it sees to
// press (those of the modal on top, else of the whole screen), and dragging the tower.
class BotHands {
  public:
    BotHands(BotContext& ctx, BotPlan& plan) : ctx_(ctx), plan_(plan) {}

    void tap(engine::Vec2 screen);
    bool press(const SceneButtons::Button* b);
    bool pressMenu(engine::Node* menu);
    bool pressWhere(const std::function<bool(const SceneButtons::Button&)>& which);
    // A finger put down with a new touch, and lifted from the latest touch.
    void touchDown(engine::Vec2 screen);
    void touchUp(engine::Vec2 screen);
    void keyDown(engine::Key key);
    void keyUp(engine::Key key);

    // Plans dragging the tower until the point shows in the middle band of the screen.
    void planScrollTo(engine::Vec2 towerPoint);
    // The middle of a floor's room, in tower coordinates.
    engine::Vec2 floorPoint(int32_t index) const;
    engine::Vec2 toScreen(engine::Vec2 towerPoint) const;

    std::vector<SceneButtons::Button> buttons() const;

  private:
    BotContext& ctx_;
    BotPlan& plan_;
};
