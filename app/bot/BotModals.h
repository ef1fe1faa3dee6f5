#pragma once

#include <cstdint>

namespace engine {
class Node;
}  // namespace engine
struct BotContext;
class BotCamera;
class BotHands;
class BotPlan;

// Answers what comes up on its own: alerts (yes, but no spending bucks) and dialogs the bot did
// not plan for (their OK, else their close button, else NO). One that cannot be answered or left
// is a fault.
class BotModals {
  public:
    BotModals(BotContext& ctx, BotPlan& plan, BotHands& hands, const BotCamera& camera)
        : ctx_(ctx), plan_(plan), hands_(hands), camera_(camera) {}

    bool answerAlert(engine::Node* alert);
    bool leaveDialog(engine::Node* dialog);
    // The next alert asks about the find task the bot asked for: it says yes.
    void expectFindQuestion() { findAsked_ = true; }
    int64_t alertsAnswered() const { return alertsAnswered_; }

  private:
    BotContext& ctx_;
    BotPlan& plan_;
    BotHands& hands_;
    const BotCamera& camera_;
    bool findAsked_ = false;
    int64_t alertsAnswered_ = 0;
};
