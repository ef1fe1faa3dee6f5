#pragma once

#include "engine/base/RefPtr.h"
#include "uikit/ContainerLayer.h"

namespace engine {
class Menu;
}
class ShopInfoLayer;
class TarnShop;

// The card of a vacant slot: on an apartment RENT NOW (1 buck, a random new resident moves in at
// once), on a commercial floor HIRE, which slides the hiring list in.
class UIEmptyView : public ContainerLayer {
  public:
    static constexpr int kRentPrice = 1;

    static UIEmptyView* create(engine::Size cardSize, TarnShop* shop);
    ~UIEmptyView() override;
    bool initWithSizeShop(engine::Size cardSize, TarnShop* shop);

    void rentBtnClicked(engine::Ref* sender);
    void hireBtnClicked(engine::Ref* sender);
    void buyCoinAlertDone(engine::Ref* sender);

    ShopInfoLayer* getInfoLayer() const { return infoLayer_; }
    void setInfoLayer(ShopInfoLayer* layer) { infoLayer_ = layer; }
    engine::Menu* getActionMenu() const { return actionMenu_; }

  protected:
    UIEmptyView() = default;

  private:
    TarnShop* shop_ = nullptr;  // not retained: the dialog's floor
    float s_ = 1;
    engine::Size cardSize_;
    ShopInfoLayer* infoLayer_ = nullptr;
    engine::Menu* actionMenu_ = nullptr;
};
