#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "model/ShopObserver.h"
#include "scene/ShopView.h"
#include "scene/TowerMetrics.h"

namespace engine {
class Node;
}
class FloorHost;

// Draws the floors: keeps a ShopView for each floor the tower scene asks for (those near the
// screen) and turns the floors' reports into changes of their views. What a report leaves on a
// floor that has no view at the moment (the call light, the restocking bar, the construction
// clock) is remembered here, so a view made later shows it. Given to the world with
// TarnWorld::setShopObserver by the tower scene.
class TowerShopObserver : public ShopObserver {
  public:
    TowerShopObserver(FloorHost* host, const TowerMetrics& metrics);
    ~TowerShopObserver() override;

    // Places floor `index` in the tower layer, builds its view and adds it to `layer`; a floor
    // that has a view already keeps it.
    ShopView* setUpShopWithLayer(TarnShop* shop, engine::Node* layer, int index);
    // Takes the floor's view out of the tower layer and lets it go (the floor keeps its state).
    void releaseView(const TarnShop& shop);
    // The view of a floor, or null when it has none now.
    ShopView* viewFor(const TarnShop& shop) const;
    size_t viewCount() const { return views_.size(); }
    // The floors that have views now.
    std::vector<TarnShop*> shopsWithViews() const;
    // Forgets every view (their nodes stay wherever they are).
    void clear();

    // Only the floors with views are drawn; they are followed in the world while they have one.
    bool reportsEveryTick() const override { return false; }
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
    // The last reports a floor got that its picture must show when a view is made for it.
    struct Memo {
        bool lit = false;
        std::optional<float> restock;
        std::optional<float> clock;
        bool empty() const { return !lit && !restock && !clock; }
    };
    Memo& memo(const TarnShop& shop) { return memos_[&shop]; }
    void forgetIfEmpty(const TarnShop& shop);

    FloorHost* host_;
    TowerMetrics m_;
    std::unordered_map<const TarnShop*, engine::RefPtr<ShopView>> views_;
    std::unordered_map<const TarnShop*, Memo> memos_;
};
