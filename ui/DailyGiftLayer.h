#pragma once

#include <cstdint>
#include <vector>

#include "uikit/DialogLayer.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class GameLayer;
class TarnSpriteHolder;

// The daily gift: the six days of the streak with their gifts, the days reached ticked off. Every
// way of closing it hands out today's gift once, then the tower shows its special-floor offer.
class DailyGiftLayer : public DialogLayer {
  public:
    static constexpr int kDays = 6;
    static constexpr float kFadeDuration = 0.15f;

    static DailyGiftLayer* create(GameLayer& game);

    // The whole dialog fades.
    void setOpacity(uint8_t o) override { engine::Layer::setOpacity(o); }

    // Gives the gift of the streak day the dialog opened on, at the amount it shows, then closes.
    void claimDailyGift(engine::Ref* sender);
    // Gives the gift, then opens the offer wall for free bucks.
    void visitWebOfferWall(engine::Ref* sender);
    // Coins (days 1 to 4, times the floors of the tower) or bucks (days 5 and 6) of day index d.
    static int32_t getAmountForIndex(int32_t d, int32_t floors);
    int32_t getAmountForIndex(int32_t d) const;

    TarnSpriteHolder* getBackground() const { return background_; }
    engine::Menu* getOkMenu() const { return okMenu_; }
    engine::Menu* getFreeMenu() const { return freeMenu_; }
    engine::Menu* getCloseMenu() const { return closeMenu_; }
    // The card of day index d and its check mark (null on days not reached).
    engine::Node* getCard(int32_t d) const { return d >= 0 && d < kDays ? cards_[d] : nullptr; }
    engine::Sprite* getCheckMark(int32_t d) const { return d >= 0 && d < kDays ? checks_[d] : nullptr; }
    bool isClaimed() const { return claimed_; }

  private:
    explicit DailyGiftLayer(GameLayer& game) : game_(game) {}
    bool init();

    GameLayer& game_;  // the tower the dialog is shown on; outlives it
    TarnSpriteHolder* background_ = nullptr;
    engine::Menu* okMenu_ = nullptr;
    engine::Menu* freeMenu_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    engine::Node* cards_[kDays] = {};
    engine::Sprite* checks_[kDays] = {};
    bool claimed_ = false;
    int32_t day_ = 0;            // the streak day when the dialog opened
    int64_t countedDay_ = 0;     // the day it was counted for (local midnight)
    int32_t shown_[kDays] = {};  // the amounts on the cards
};
