/*
 * Offers the catalogue's special floors one at a time and sells them. The list of unowned floors
 * is worked out from the catalogue and the world on each request, while the rotation's position
 * and the start of the sale period live in the config and outlast the dialog. Both entry points
 * pick a row by that position and open the dialog, whose callback leads to the purchase. A
 * purchase shortens the list, so a stored position has to be checked against the current count
 * before use.
 */
#include "scene/ShopPromotion.h"

#include "engine/base/RefPtr.h"
#include "model/ObjectDefs.h"
#include "model/ShopDefWrapper.h"
#include "model/TarnShop.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/DialogFactory.h"
#include "scene/GameLayer.h"

ShopPromotion::ShopPromotion(GameLayer& layer) : layer_(layer) {}

// Asks for order 0, 1, 2 and so on until none is left; each step scans the catalogue again.
// Without a world the first request already gives null, so the count is 0.
int32_t ShopPromotion::getShop4SaleCount() const {
    int32_t n = 0;
    while (getShop4SaleAtOrder(n)) ++n;
    return n;
}

const ShopObjectDef* ShopPromotion::getShop4SaleAtOrder(int32_t order) const {
    TarnWorld* world = layer_.getWorld();
    if (!world || order < 0) return nullptr;
    const ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
    // k counts the unowned rows for sale passed so far. With rows A, B and C for sale and B owned,
    // order 1 yields C.
    int32_t k = 0;
    for (int i = 0; i < TOTAL_SHOP_COUNT; ++i) {
        const ShopObjectDef& row = defs->rowAt(i);
        if (row.forSale != 1) continue;
        bool owned = false;
        for (const auto& shop : world->getShops())
            owned =
                owned || (shop->getShopGenre() == row.genre && shop->getShopTypeInGenre() == row.typeInGenre);
        if (owned) continue;
        if (k == order) return &row;
        ++k;
    }
    return nullptr;
}

void ShopPromotion::showShopPromotionPage(const ShopObjectDef* row) {
    if (!row || !layer_.noDialogOpen()) return;
    DialogFactory* dialogs = DialogFactory::get();
    if (!dialogs) return;
    const char* promo = ObjectDefs::sharedObjectDefs()->promoTextFor(row->genre, row->typeInGenre);
    engine::RefPtr<ShopDefWrapper> wrapper(ShopDefWrapper::create(row));
    // The callback holds its own reference to the wrapper, so the wrapper lives as long as the
    // dialog can still call it.
    engine::Node* dialog =
        dialogs->createForSaleLayer(layer_, *row, row->upImage, promo ? promo : "",
                                    [this, wrapper] { purchaseSpecialShop(wrapper.get()); });
    if (dialog) layer_.addChild(dialog, 1);
}

void ShopPromotion::purchaseSpecialShop(engine::Ref* wrapper) {
    // A null or an object of another type leaves row null, and nothing is bought.
    auto* w = dynamic_cast<ShopDefWrapper*>(wrapper);
    const ShopObjectDef* row = w ? w->getShopDef() : nullptr;
    TarnWorld* world = layer_.getWorld();
    if (!row || !world) return;
    // The new floor goes on top, finished; the one being built below it is finished first.
    const auto& shops = world->getShops();
    if (!shops.empty() && shops.back()->getStatus() == ShopStatusUnderConstruction)
        shops.back()->constructFinished();
    const int32_t price = config ? config->getSPECIAL_SHOP_PRICE() : 99;
    if (!world->consumeCashreason(price, "SpecialShop")) return;
    engine::RefPtr<TarnShop> shop = world->buildShop(static_cast<ShopGenre>(row->genre), row->typeInGenre);
    layer_.updateGameWithNewShop(shop.get());
    shop->constructFinished();
    if (config) {
        // A new sale period begins today with the next special floor still unowned.
        config->setShopSalePeriodBegin(TarnUtility::getTodayBeginTime());
        config->saveState();
    }
    layer_.saveWorld();
}

void ShopPromotion::handleShopPromotion() {
    const int32_t n = getShop4SaleCount();
    if (n < 1 || !config) return;
    const int64_t today = TarnUtility::getTodayBeginTime();
    const int64_t d = TarnUtility::daysBetween(config->getShopSalePeriodBegin(), today);
    if (d <= 4) {
        const int32_t counter = config->getShopSaleDisplayCounter();
        // Buying a floor can leave the counter past the end: with three on offer and counter 2,
        // one purchase makes n 2 and the counter returns to 0.
        if (counter < 0 || counter >= n) {
            config->setShopSaleDisplayCounter(0);
            config->saveState();
        }
        // A stored start later than today would stretch the offer beyond its five days, so the
        // period starts again today.
        if (d < 0) {
            config->setShopSalePeriodBegin(today);
            config->saveState();
        }
    } else if (d <= 6) {
        return;  // the last two days of a period offer nothing
    } else {
        // From day 7 on the rotation moves one floor, however long the absence: with n 3, counter
        // 2 wraps to 0.
        config->setShopSaleDisplayCounter(n >= 2 ? (config->getShopSaleDisplayCounter() + 1) % n : 0);
        config->setShopSalePeriodBegin(today);
        config->saveState();
    }
    if (const ShopObjectDef* row = getShop4SaleAtOrder(config->getShopSaleDisplayCounter()))
        showShopPromotionPage(row);
}

void ShopPromotion::showCurrentOffer() {
    const int32_t n = getShop4SaleCount();
    if (n < 1) return;
    const int32_t counter = config ? config->getShopSaleDisplayCounter() : 0;
    // An out-of-range counter is replaced for this display alone; the stored value stays as it is.
    const int32_t k = counter >= 0 && counter < n ? counter : 0;
    if (const ShopObjectDef* row = getShop4SaleAtOrder(k)) showShopPromotionPage(row);
}
