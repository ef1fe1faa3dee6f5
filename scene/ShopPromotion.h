#pragma once

#include <cstdint>

namespace engine {
class Ref;
}  // namespace engine

class GameLayer;
struct ShopObjectDef;

// The special floors on offer: which are not yet in the tower, the rotation of the one offered
// per sale period, its offer dialog and its purchase for bucks.
class ShopPromotion {
  public:
    explicit ShopPromotion(GameLayer& layer);

    // Special floors not yet in the tower, in catalogue order.
    int32_t getShop4SaleCount() const;
    const ShopObjectDef* getShop4SaleAtOrder(int32_t order) const;
    // The offer dialog of one special floor; taking it runs purchaseSpecialShop.
    void showShopPromotionPage(const ShopObjectDef* row);
    // Buys the special floor of a ShopDefWrapper for bucks, finishing the top floor first.
    void purchaseSpecialShop(engine::Ref* wrapper);
    // After the daily gift: the special floor of the current sale period, on its first five days.
    void handleShopPromotion();
    // The floor on offer now (the rotation's current one, else the first), if any.
    void showCurrentOffer();

  private:
    GameLayer& layer_;
};
