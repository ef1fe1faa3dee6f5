#pragma once

#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "model/ShopObserver.h"
#include "scene/ShopView.h"
#include "scene/TowerMetrics.h"

namespace engine {
class Node;
}
class FloorHost;

// Draws every floor: keeps one ShopView per TarnShop and turns the floors' reports into changes
// of their views. Given to the world with TarnWorld::setShopObserver by the tower scene.
class TowerShopObserver : public ShopObserver {
  public:
    TowerShopObserver(FloorHost* host, const TowerMetrics& metrics);
    ~TowerShopObserver() override;

    // Places floor `index` in the tower layer, builds its view and adds it to `layer`.
    ShopView* setUpShopWithLayer(TarnShop* shop, engine::Node* layer, int index);
    // The view of a floor, or null.
    ShopView* viewFor(const TarnShop& shop) const;
    // Forgets every view (their nodes stay wherever they are).
    void clear() { views_.clear(); }

    void switchIndicator(TarnShop& shop) override;
    void showConstructionClock(TarnShop& shop, float remainingSeconds) override;
    void constructionFinished(TarnShop& shop) override;
    void setRestockProgress(TarnShop& shop, float percent) override;
    void setDarkCoverVisible(TarnShop& shop, bool visible) override;
    bool isOnScreen(const TarnShop& shop) const override;
    void startNewBuyer(TarnShop& shop, int32_t slot) override;
    void startPutOnSale(TarnShop& shop, int32_t slot) override;
    void moneyCollected(TarnShop& shop, int32_t coins) override;
    void refreshPersonIcon(TarnShop& shop) override;
    void shopsSwapped(TarnShop& a, TarnShop& b) override;
    void turnElevLight(TarnShop& shop, bool on) override;

  private:
    FloorHost* host_;
    TowerMetrics m_;
    std::unordered_map<const TarnShop*, engine::RefPtr<ShopView>> views_;
};
