#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "uikit/ControlSwitchEx.h"
#include "uikit/MenuEx.h"
#include "uikit/ScrollViewEx.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine
class SettingLayer;
class TarnSpriteHolder;

// The car shop page: one card per car grade in two columns. The next car up can be bought for
// bucks (its speed for good) or tried once for four minutes; an owned car can be chosen as the
// picture; cars further up are locked.
class BuyVehicleView : public ScrollViewEx {
  public:
    static constexpr int kCarCount = 5;
    static constexpr float kCardWidth = 132;
    static constexpr float kCardHeight = 150;
    static constexpr int kBuyMenuTagBase = 400;
    static constexpr int kButtonTag = 314;
    static constexpr int kUseLabelTag = 901;
    static constexpr int kUsePressedLabelTag = 902;
    static constexpr int kTryMenuTagBase = 500;
    static constexpr int kPadlockTagBase = 600;

    static BuyVehicleView* create(engine::Size size, engine::Vec2 origin);

    void addCarView(const std::string& name, int32_t grade);
    // Visibility and use labels of every card from the world and the settings.
    void refreshCarViews();
    void useOrBuy(engine::Ref* sender);
    void updateButton2UseState(engine::MenuItemSprite* item, int32_t grade);
    void testDrive(engine::Ref* sender);

    SettingLayer* getSettingsLayer() const { return settings_; }
    void setSettingsLayer(SettingLayer* layer) { settings_ = layer; }  // not retained
    TarnSpriteHolder* getCard(int32_t grade) const;

  protected:
    explicit BuyVehicleView(engine::Size size) : ScrollViewEx(size) {}

  private:
    bool build(engine::Vec2 origin);

    float s_ = 1;
    engine::Rect frame_;
    std::vector<engine::RefPtr<TarnSpriteHolder>> cards_;
    SettingLayer* settings_ = nullptr;
};
