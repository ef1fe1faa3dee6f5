#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

class GameLayer;
class TarnShop;
struct ShopObjectDef;

// The dialogs the tower scene opens. They live in ui/, above the scene, so the scene reaches them
// only through this interface: ui/ implements it and the application installs it at start-up.
// Each call builds a dialog (autoreleased, not yet added anywhere) and returns null when no
// factory is installed or the dialog cannot be built; the scene adds it at depth 1 and animates
// it in. Every dialog holds one increase of the dialog counter while it is shown.
class DialogFactory {
  public:
    virtual ~DialogFactory() = default;

    // Floor information dialog of one floor.
    virtual engine::Node* createShopInfoLayer(TarnShop& shop) = 0;
    // New floor dialog of the tower `game` (genres, GET NOW of the special floor on offer).
    virtual engine::Node* createSelectShopLayer(GameLayer& game) = 0;
    // Offer of one special floor; okBlock runs when the player takes it and has the bucks.
    virtual engine::Node* createForSaleLayer(GameLayer& game, const ShopObjectDef& row,
                                             const std::string& imageFile, const std::string& promoText,
                                             std::function<void()> okBlock) = 0;
    // Daily gift dialog for the streak day the settings hold; closing it hands out the gift.
    virtual engine::Node* createDailyGiftLayer(GameLayer& game) = 0;
    // Store and settings dialog, scrolled to a page (0 the first tab, 1 bucks and coins).
    virtual engine::Node* createSettingLayer(int32_t page) = 0;
    // "Customize Your Avatar" for the owner's avatar.
    virtual engine::Node* createOwnerAvatarLayer() = 0;

    static DialogFactory* get();
    static void set(DialogFactory* factory);
};
