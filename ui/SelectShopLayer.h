#pragma once

#include <cstdint>

#include "engine/base/Types.h"
#include "uikit/DialogLayer.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine
class GameLayer;
class TarnSpriteHolder;
class TarnWorld;
struct ShopObjectDef;

// The new floor dialog: one button per genre that still has a normal floor type to build; the
// dialog picks the type, charges the coins and builds the floor. With a special floor on offer it
// also shows that floor with GET NOW for bucks.
class SelectShopLayer : public DialogLayer {
  public:
    static constexpr int kGenreMenuTag = 900;  // + genre
    static constexpr float kCloseDuration = 0.15f;

    static SelectShopLayer* create(GameLayer& game);

    void onExit() override;
    // The whole dialog fades (the grow-in and the shrink).
    void setOpacity(uint8_t o) override { engine::Layer::setOpacity(o); }

    // Close button: shrink away with a click. back2Game: shrink away.
    void closeDialog(engine::Ref* sender);
    void back2Game(engine::Ref* sender) override;
    // True when every normal type of the genre stands in the tower.
    static bool allShopTypeInGenreCreated(const TarnWorld& world, int32_t genre);
    // The floor type to build in a genre: a normal type with the fewest floors, drawn at random
    // among equals; special types only once every normal type has a hundred.
    static int32_t pickShopTypeInGenre(const TarnWorld& world, int32_t genre);
    // A genre button: builds one floor of that genre when the coins still cover it, then closes.
    void shopTypeSelected(engine::Ref* sender);
    void setupShopPromotion(const ShopObjectDef* row);
    // The coins a genre button spends, with the coin icon, left-centred at `at`.
    void setupFloorPrice(int64_t coins, engine::Vec2 at, engine::Color3B colour);
    engine::LabelTTF* getPriceLabel() const { return priceLabel_; }
    void setupPriceOffTag();
    // GET NOW of the special floor.
    void okBtnClicked(engine::Ref* sender);
    // "YES" of the not-enough-bucks alert: close, then the store opens at the bucks page.
    void okBtnCallbackFunc(engine::Ref* sender);

    const ShopObjectDef* getPromotedRow() const { return promotedRow_; }
    TarnSpriteHolder* getBackground() const { return background_; }
    engine::Menu* getGenreMenu(int32_t genre) const;
    engine::Menu* getGetNowMenu() const { return getNowMenu_; }
    engine::Menu* getCloseMenu() const { return closeMenu_; }
    engine::Node* getPriceOffTag() const { return priceOffTag_; }
    bool getSelectionMade() const { return selectionMade_; }

  private:
    explicit SelectShopLayer(GameLayer& game) : game_(game) {}
    bool init();
    void shrinkAway();

    GameLayer& game_;  // the tower the dialog is shown on; outlives it
    const ShopObjectDef* promotedRow_ = nullptr;
    engine::Size windowSize_;
    TarnSpriteHolder* background_ = nullptr;
    engine::Size backgroundSize_;
    engine::Menu* getNowMenu_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    engine::Node* priceOffTag_ = nullptr;
    engine::LabelTTF* priceLabel_ = nullptr;
    bool selectionMade_ = false;
    bool showCashBuyingOnQuit_ = false;
    bool closing_ = false;
};
