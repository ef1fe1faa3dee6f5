#pragma once

#include "scene/DialogFactory.h"

// The dialogs of ui/ behind the scene's DialogFactory seam.
class TowerDialogFactory : public DialogFactory {
  public:
    engine::Node* createShopInfoLayer(TarnShop& shop) override;
    engine::Node* createSelectShopLayer(GameLayer& game) override;
    engine::Node* createForSaleLayer(GameLayer& game, const ShopObjectDef& row, const std::string& imageFile,
                                     const std::string& promoText, std::function<void()> okBlock) override;
    engine::Node* createDailyGiftLayer(GameLayer& game) override;
    engine::Node* createSettingLayer(int32_t page) override;
    engine::Node* createOwnerAvatarLayer() override;

    // The one factory of the process, installed by the application (and by ui tests).
    static TowerDialogFactory& instance();
    static void install();
};
