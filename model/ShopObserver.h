#pragma once

#include <cstdint>

class TarnShop;

// The drawn side of a floor. The tower scene implements it (one object for all floors of a world,
// given to it with TarnWorld::setShopObserver); the defaults draw nothing, so the model runs on its own.
// Sounds that go with an event are the scene's to play.
class ShopObserver {
  public:
    virtual ~ShopObserver() = default;

    // The status the indicator shows changed (shop.getLastIndicatorStatus()).
    virtual void switchIndicator(TarnShop&) {}
    // Under construction: time left, for the floor's clock.
    virtual void showConstructionClock(TarnShop&, float /*remainingSeconds*/) {}
    // Construction ended: construction picture and clock go, furnished picture, walls and title come.
    virtual void constructionFinished(TarnShop&) {}
    // Restocking bar, 0..100.
    virtual void setRestockProgress(TarnShop&, float /*percent*/) {}
    virtual void setDarkCoverVisible(TarnShop&, bool /*visible*/) {}
    // Whether every floor's every tick reaches this observer (the default). One that answers false
    // draws only the floors it follows (TarnWorld::followFloor); another floor is then ticked only
    // when one of its timers ends or something on it changes, and it is told nothing in between
    // but what it was told last (its clock and restocking bar are brought up to date before the
    // floor changes or is followed).
    virtual bool reportsEveryTick() const { return true; }
    // Buyers are planned only for floors on screen.
    virtual bool isOnScreen(const TarnShop&) const { return false; }
    // A buyer walks in for one selling slot; when it leaves the scene calls shop.buyerLeft().
    virtual void startNewBuyer(TarnShop&, int32_t /*slot*/) {}
    // Put-on-sale animation for a slot (with "taxi_arrive.wav"); ends with shop.sellingAnimationEnded().
    virtual void startPutOnSale(TarnShop&, int32_t /*slot*/) {}
    // Coins were collected: money animation and "shop_get_money.wav".
    virtual void moneyCollected(TarnShop&, int32_t /*coins*/) {}
    // Resident or worker icons and product pictures need redrawing.
    virtual void refreshPersonIcon(TarnShop&) {}
    // The elevator call light beside the floor's door.
    virtual void turnElevLight(TarnShop&, bool /*on*/) {}
    // Two floors traded places: swap their views and refresh both door labels.
    virtual void shopsSwapped(TarnShop&, TarnShop&) {}
};
