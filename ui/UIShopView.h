#pragma once

#include <array>
#include <cstdint>

#include "engine/base/RefPtr.h"
#include "uikit/ContainerLayer.h"

class ShopInfoLayer;
class TarnShop;

// Page 0 of a commercial floor's dialog: one row per product slot. Each row shows one of seven
// modes after the slot's state, the workers and whether another slot restocks: RESTOCK (free),
// the countdown with its bar, and finishing a running restock or sale at once for bucks.
class UIShopView : public ContainerLayer {
  public:
    // Row children by tag.
    static constexpr int kNeedWorkersTag = 101;
    static constexpr int kRestockMenuTag = 200;  // + slot
    static constexpr int kFinishItemTag = 201;
    static constexpr int kTimeTag = 301;
    static constexpr int kStatusTag = 302;
    static constexpr int kBarTag = 303;
    static constexpr int kFinishMenuTag = 400;  // + slot
    static constexpr int kPriceTag = 701;
    static constexpr int kBarBackTag = 1000;

    enum Mode {
        ModeNeedWorkers = 1,
        ModeCanRestock = 2,
        ModeRestocking = 3,
        ModeInStock = 4,
        ModeSelling = 5,
        ModeSoldOut = 6,
        ModeWaitForOther = 7,
    };

    static UIShopView* create(engine::Size pageSize, TarnShop* shop, ShopInfoLayer* infoLayer);
    ~UIShopView() override;
    bool initWithSizeShopShopInfoLayer(engine::Size pageSize, TarnShop* shop, ShopInfoLayer* infoLayer);

    engine::Node* newView4Product(int slot);
    void switch2Mode(int mode, engine::Node* row, int slot);
    void refreshProductViewAtIndex(int slot, bool updateTexts);
    void refreshProductViews(bool updateTexts);
    // Counts the timers down, fills the bars and moves finished slots on.
    void perSecondRefresh();

    void restockGoods(engine::Ref* sender);
    void finishNow(engine::Ref* sender);
    void finishNowWithProductIndexUseCash(int slot, bool useCash);
    // 10 % per worker doing their dream job.
    bool shouldInstantRestock() const;

    ShopInfoLayer* getInfoLayer() const { return infoLayer_; }
    void setInfoLayer(ShopInfoLayer* layer) { infoLayer_ = layer; }
    engine::Node* getRow(int slot) const;
    int getMode(int slot) const;
    int getRestockingIndex() const { return restockingIndex_; }
    // Bucks to finish a running slot now: one per started hour left.
    int32_t finishPrice(int slot) const;

  protected:
    UIShopView() = default;

  private:
    // The mode a row should show for its slot now.
    int modeFor(int slot) const;
    // Seconds a running slot takes in its current state, 0 for other states.
    int64_t totalSeconds(int slot) const;
    void closeInfoLayer();

    engine::RefPtr<TarnShop> shop_;
    ShopInfoLayer* infoLayer_ = nullptr;
    std::array<engine::RefPtr<engine::Node>, 3> rows_;
    std::array<int, 3> modes_{};
    int rowHeight_ = 0;
    engine::Size pageSize_;
    float s_ = 1;
    int restockingIndex_ = -1;
};
