#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace engine {
class Node;
class Renderer;
}  // namespace engine
struct BotContext;

// Pictures of the game as the bot plays: the tower at each hour of play and each dialog page the
// first time it shows, named after what shows. Only frames with a picture due are drawn.
class BotCamera {
  public:
    explicit BotCamera(BotContext& ctx) : ctx_(ctx) {}

    // Makes the folder for the pictures.
    void prepare();
    // Whether the frame being stepped is drawn; each frame starts undrawn.
    bool wantsDraw() const { return wantDraw_; }
    void frameStarted() { wantDraw_ = false; }
    // The tower once in each hour of play, when no modal covers it.
    void hour(int hour, const engine::Node* modal);
    // A modal's page counts as shown once it has stood still half a second.
    void watch(engine::Node* modal);
    void afterDraw(engine::Renderer& screen);

    // A modal's name for pictures and notes: its class and the pages it shows; an alert by its
    // message, with residents, floors and numbers taken out.
    std::string modalName(engine::Node* modal) const;

  private:
    void shoot(const std::string& name);

    BotContext& ctx_;
    bool wantDraw_ = false;
    std::set<std::string> shot_;
    std::string pendingShot_;
    std::string candidate_;
    int64_t candidateSince_ = 0;
    int lastHour_ = -1;
};
