#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

class GameLayer;

// The head-up display over the tower: floors, residents, coins and bucks on their bars at the
// screen edges, and the settings button that opens the store and settings dialog. It also hears
// the store's reports (finished purchases, refunds, failures, notices) and shows them.
class HudLayer : public engine::Layer {
  public:
    static constexpr const char* kFont = "faktos.ttf";

    // Null when the layer cannot be built.
    static HudLayer* create();
    ~HudLayer() override;

    GameLayer* getGamelayer() const { return game_; }
    void setGamelayer(GameLayer* game) { game_ = game; }  // not retained

    // Reads coins, bucks, residents and floors (+1 for the lobby) into the labels.
    void updateHud();
    // The settings button: click, then the dialog at its first page.
    void showSettings(engine::Ref* sender);
    // Opens the store and settings dialog at a page (0 first tab, 1 bucks and coins) unless
    // another dialog is open. The one way into that dialog.
    void showSettingsAtPage(int32_t page);

    engine::LabelTTF* getCoinsLabel() const { return coins_; }
    engine::LabelTTF* getBucksLabel() const { return bucks_; }
    engine::LabelTTF* getResidentsLabel() const { return residents_; }
    engine::LabelTTF* getFloorsLabel() const { return floors_; }
    engine::Menu* getSettingsButton() const { return settingsButton_; }
    // The counters' bars take their own taps: coins and bucks open the store at the bucks and
    // coins page, floors and residents name what they count for a moment.
    enum Counter { kFloors = 0, kResidents, kCoins, kBucks, kCounterCount };
    engine::Menu* getCounterMenu() const { return counterMenu_; }
    engine::Node* getCounterItem(Counter c) const {
        return c >= 0 && c < kCounterCount ? counterItems_[c] : nullptr;
    }
    // The caption last shown by a counter tap (null before any).
    engine::LabelTTF* getCaption() const { return caption_; }
    void counterTapped(engine::Ref* sender);

    // Follows the screen's height and safe area: the top row keeps to the top edge, the bottom
    // row to the bottom edge, each inside the safe area.
    void layout();
    // The top edge of the coins and bucks counters, so bars shown along the bottom of the
    // screen sit above them.
    float bottomRowTop() const;

  protected:
    HudLayer() = default;
    bool build();

  private:
    engine::LabelTTF* counter(const std::string& text, float x, float y);
    void listenToStore();
    void tellPlayer(const std::string& message);
    void showCaption(const std::string& text, engine::Node* over);

    GameLayer* game_ = nullptr;
    engine::LabelTTF* coins_ = nullptr;
    engine::LabelTTF* bucks_ = nullptr;
    engine::LabelTTF* residents_ = nullptr;
    engine::LabelTTF* floors_ = nullptr;
    engine::Menu* settingsButton_ = nullptr;
    engine::Menu* counterMenu_ = nullptr;
    engine::Node* counterItems_[kCounterCount] = {};
    engine::LabelTTF* caption_ = nullptr;
    // The two rows and the edges they are placed against now.
    std::vector<engine::Node*> topRow_, bottomRow_;
    float topEdge_ = 0, bottomEdge_ = 0;
};
