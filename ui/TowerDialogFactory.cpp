/*
 * Creates the dialogs the scene asks for through the factory interface, so the scene needn't know
 * their classes. Each creator hands back a new node, or null where none could be made, and the
 * caller shows it.
 */
#include "ui/TowerDialogFactory.h"

// Each dialog's header is included here and only here.
#include "model/TarnWorld.h"
#include "ui/DailyGiftLayer.h"
#include "ui/ForSaleLayer.h"
#include "ui/OwnerAvatarLayer.h"
#include "ui/SelectShopLayer.h"
#include "ui/SettingLayer.h"
#include "ui/ShopInfoLayer.h"
#include "ui/TowerAccess.h"

engine::Node* TowerDialogFactory::createShopInfoLayer(TarnShop& shop) {
    return ShopInfoLayer::nodeWithShop(&shop);
}

engine::Node* TowerDialogFactory::createSelectShopLayer(GameLayer& game) {
    return SelectShopLayer::create(game);
}

engine::Node* TowerDialogFactory::createForSaleLayer(GameLayer& game, const ShopObjectDef& row,
                                                     const std::string& imageFile,
                                                     const std::string& promoText,
                                                     std::function<void()> okBlock) {
    ForSaleLayer* layer = ForSaleLayer::create(game, row, imageFile, promoText);
    // The dialog's block passes a sender the scene's callback has no use for, so it is wrapped. An
    // empty callback sets no block.
    if (layer && okBlock)
        layer->setOkBlock(TarnBlock::create([ok = std::move(okBlock)](engine::Ref*) { ok(); }));
    return layer;
}

engine::Node* TowerDialogFactory::createDailyGiftLayer(GameLayer& game) {
    return DailyGiftLayer::create(game);
}

engine::Node* TowerDialogFactory::createSettingLayer(int32_t page) {
    SettingLayer* dialog = SettingLayer::create();
    if (dialog) dialog->scroll2Tab(page);  // the fades run once the dialog is on screen
    return dialog;
}

engine::Node* TowerDialogFactory::createOwnerAvatarLayer() {
    TarnWorld* world = TowerAccess::world();
    // The avatar belongs to the world, so without a world there is no dialog.
    return world ? OwnerAvatarLayer::create(world->getPlayerAvatar()) : nullptr;
}

TowerDialogFactory& TowerDialogFactory::instance() {
    // Built on first use and kept until the process ends, so the pointer given to DialogFactory
    // stays valid.
    static TowerDialogFactory factory;
    return factory;
}

void TowerDialogFactory::install() {
    DialogFactory::set(&instance());
}
