#include "ui/TowerDialogFactory.h"

// Each dialog's header is included here and only here.
#include "model/TarnWorld.h"
#include "ui/OwnerAvatarLayer.h"
#include "ui/SettingLayer.h"
#include "ui/ShopInfoLayer.h"
#include "ui/TowerAccess.h"

engine::Node* TowerDialogFactory::createShopInfoLayer(TarnShop& shop) {
    return ShopInfoLayer::nodeWithShop(&shop);
}

engine::Node* TowerDialogFactory::createSelectShopLayer() {
    return nullptr;
}

engine::Node* TowerDialogFactory::createForSaleLayer(const ShopObjectDef&, const std::string&,
                                                     const std::string&, std::function<void()>) {
    return nullptr;
}

engine::Node* TowerDialogFactory::createDailyGiftLayer() {
    return nullptr;
}

engine::Node* TowerDialogFactory::createSettingLayer(int32_t page) {
    SettingLayer* dialog = SettingLayer::create();
    if (dialog) dialog->scroll2Tab(page);  // the fades run once the dialog is on screen
    return dialog;
}

engine::Node* TowerDialogFactory::createOwnerAvatarLayer() {
    TarnWorld* world = TowerAccess::world();
    return world ? OwnerAvatarLayer::create(world->getPlayerAvatar()) : nullptr;
}

TowerDialogFactory& TowerDialogFactory::instance() {
    static TowerDialogFactory factory;
    return factory;
}

void TowerDialogFactory::install() {
    DialogFactory::set(&instance());
}
