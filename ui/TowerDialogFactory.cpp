#include "ui/TowerDialogFactory.h"

// Each dialog's header is included here and only here.
#include "ui/DailyGiftLayer.h"
#include "ui/ForSaleLayer.h"
#include "ui/SelectShopLayer.h"

engine::Node* TowerDialogFactory::createShopInfoLayer(TarnShop&) {
    return nullptr;
}

engine::Node* TowerDialogFactory::createSelectShopLayer(GameLayer& game) {
    return SelectShopLayer::create(game);
}

engine::Node* TowerDialogFactory::createForSaleLayer(GameLayer& game, const ShopObjectDef& row,
                                                     const std::string& imageFile,
                                                     const std::string& promoText,
                                                     std::function<void()> okBlock) {
    ForSaleLayer* layer = ForSaleLayer::create(game, row, imageFile, promoText);
    if (layer && okBlock)
        layer->setOkBlock(TarnBlock::create([ok = std::move(okBlock)](engine::Ref*) { ok(); }));
    return layer;
}

engine::Node* TowerDialogFactory::createDailyGiftLayer(GameLayer& game) {
    return DailyGiftLayer::create(game);
}

engine::Node* TowerDialogFactory::createSettingLayer(int32_t) {
    return nullptr;
}

engine::Node* TowerDialogFactory::createOwnerAvatarLayer() {
    return nullptr;
}

TowerDialogFactory& TowerDialogFactory::instance() {
    static TowerDialogFactory factory;
    return factory;
}

void TowerDialogFactory::install() {
    DialogFactory::set(&instance());
}
