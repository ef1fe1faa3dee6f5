#pragma once

#include <cstdint>
#include <string>

#include "engine/base/RefPtr.h"
#include "uikit/DialogLayer.h"
#include "uikit/TarnBlock.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine
class GameLayer;
class TarnSpriteHolder;
struct ShopObjectDef;

// The offer of one special floor: its picture, name and promotion text, the days left of the
// sale, GET NOW for bucks and NO. GET NOW with enough bucks closes the dialog and runs okBlock
// (the tower's purchase); without enough it asks to get more.
class ForSaleLayer : public DialogLayer {
  public:
    static constexpr int kFrameTag = 300;
    static constexpr float kFadeDuration = 0.15f;
    static constexpr int32_t kSaleDays = 5;

    static ForSaleLayer* create(GameLayer& game, const ShopObjectDef& row, const std::string& imageFile,
                                const std::string& promoText);
    bool initWithShopDef(const ShopObjectDef& row, const std::string& imageFile,
                         const std::string& promoText);

    void onExit() override;
    // The whole dialog fades.
    void setOpacity(uint8_t o) override { engine::Layer::setOpacity(o); }

    void okBtnClicked(engine::Ref* sender);
    void cancelBtnClicked(engine::Ref* sender);
    // "YES" of the not-enough-bucks alert: close, then the store opens at the bucks page.
    void alertViewOkCallBack(engine::Ref* sender);
    void setupPriceOffTag();
    void back2Game(engine::Ref* sender) override;

    // Days left (1 to 5) of the sale period that began at local midnight `periodBegin`, on `today`.
    static int32_t daysLeft(int64_t periodBegin, int64_t today);

    const ShopObjectDef* getShopDef() const { return shopDef_; }
    void setShopDef(const ShopObjectDef* row) { shopDef_ = row; }
    const std::string& getImageFile() const { return imageFile_; }
    void setImageFile(const std::string& f) { imageFile_ = f; }
    const std::string& getPromoText() const { return promoText_; }
    void setPromoText(const std::string& t) { promoText_ = t; }
    TarnBlock* getOkBlock() const { return okBlock_.get(); }
    void setOkBlock(TarnBlock* b) { okBlock_ = b; }
    TarnBlock* getCancelBlock() const { return cancelBlock_.get(); }
    void setCancelBlock(TarnBlock* b) { cancelBlock_ = b; }

    engine::Menu* getGetNowMenu() const { return getNowMenu_; }
    engine::Menu* getNoMenu() const { return noMenu_; }
    engine::LabelTTF* getDaysLeftLabel() const { return daysLeft_; }
    engine::Node* getPriceOffTag() const { return priceOffTag_; }

  private:
    explicit ForSaleLayer(GameLayer& game) : game_(game) {}
    void fadeAway();

    GameLayer& game_;  // the tower the dialog is shown on; outlives it
    const ShopObjectDef* shopDef_ = nullptr;
    std::string imageFile_, promoText_;
    engine::RefPtr<TarnBlock> okBlock_, cancelBlock_;
    TarnSpriteHolder* frame_ = nullptr;
    engine::Menu* getNowMenu_ = nullptr;
    engine::Menu* noMenu_ = nullptr;
    engine::LabelTTF* daysLeft_ = nullptr;
    engine::Node* priceOffTag_ = nullptr;
    bool showCashBuyingOnQuit_ = false;
    bool closing_ = false;
};
