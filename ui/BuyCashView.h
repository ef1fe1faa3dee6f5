#pragma once

#include <cstdint>
#include <string>

#include "uikit/ControlSwitchEx.h"
#include "uikit/MenuEx.h"
#include "uikit/ScrollViewEx.h"

class MenuItemScaleSprite;
class TarnSpriteHolder;

// The bucks and coins page: three bucks packs bought through the store, the free bucks card
// (offer wall) and three coin packs paid with bucks.
class BuyCashView : public ScrollViewEx {
  public:
    static constexpr float kCardWidth = 122;
    static constexpr float kCardHeight = 114;
    static constexpr int kBucksTagBase = 400;  // + card index 1..4
    static constexpr int kCoinTagBase = 500;   // + pack index 0..2
    static constexpr int kBucksAmounts[3] = {10, 100, 1000};
    static constexpr float kBucksPrices[3] = {0.99f, 4.99f, 29.99f};
    static constexpr int32_t priceCoins[3] = {5, 25, 99};
    static constexpr int32_t coins[3] = {10000, 80000, 900000};

    static BuyCashView* create(engine::Size size, engine::Vec2 position);

    void addCashViewLevelFreeBuck(int index, bool free);
    void addMoneyViewLevel(int index);
    void buyCash(engine::Ref* sender);
    // Starts the purchase of bucks pack 0..2; the store credits it later.
    void purchaseItemWithIndexBuyCashView(int pack);
    void getFreeCash(engine::Ref* sender);
    void showOfferWall();
    void buyCoin(engine::Ref* sender);
    // The store reported a finished purchase or a refund.
    void setCurrencyBalanceLabel();

  protected:
    explicit BuyCashView(engine::Size size) : ScrollViewEx(size) {}

  private:
    bool build(engine::Vec2 position);
    engine::Vec2 cell(int row, int column) const;
    void addCardTitle(TarnSpriteHolder* card, const std::string& text);
    void placeCard(TarnSpriteHolder* card, MenuItemScaleSprite* item, int tag, int slot);

    float s_ = 1, contentHeight_ = 0;
    engine::Rect frame_;
    engine::Node* content_ = nullptr;
};
