#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "scene/TowerMetrics.h"

namespace engine {
class LabelAtlas;
class LabelTTF;
class ProgressTimer;
class Sprite;
class Menu;
}  // namespace engine

class FloorHost;
class TarnPerson;
class TarnProduct;
class TarnShop;

// The drawn floor: furnished picture, walls, name, number sign, status indicator, product
// pictures or resident icons, level icons, construction picture and clock, dark cover, call
// light, and the short reward animations. Its origin is the floor's lower left corner; the left
// pillar with the sign lives in the tower layer beside it. A tap turns into the action the
// floor's status asks for.
class ShopView : public engine::Node {
  public:
    static constexpr int kLastIndicatorUnset = 10;  // no status has it: the first tick redraws
    static constexpr float kAccButtonLifetime = 4.5f;
    // The inside of the room's right wall (the right side picture starts at 246 s).
    static constexpr float kRoomInnerRight = 246;

    static ShopView* create(TarnShop* shop, const TowerMetrics& metrics, FloorHost* host);
    ~ShopView() override;

    TarnShop* getShop() const { return shop_.get(); }
    const TowerMetrics& metrics() const { return m_; }

    // Builds every element; the view must already sit at the floor's place. The left pillar is
    // added to `layer` at depth -2.
    void setUpSceneObjectsWithLayer(engine::Node* layer);

    // A view made again for a floor that was drawn before: the status indicator shows the
    // floor's last status at once instead of at the next tick.
    void restoreIndicator(int32_t lastStatus);
    // The floor now stands at place `index` of the tower (after two floors traded places).
    void moveToFloor(int32_t index);
    // The view goes for good while its floor stays: the pillar leaves the tower layer, a buyer
    // walking in leaves the floor and a put-on-sale under way counts as shown. Figures of people
    // must have been taken off first; whatever is still a child is cleaned up with the view.
    void removeFromTower();
    // The call light on at once, without its fade (a view made while the car is called here).
    void showElevLightLit();

    // Culling: the floor, its pillar and the pillar's side picture together. A hidden floor's
    // animations are paused with it, so floors off screen cost nothing per frame.
    void setFloorVisible(bool visible);

    // Redraws from the floor's state.
    void switchIndicator();
    void refreshLevelIcons();
    void refreshPersonIcon();
    void refreshDoorLabel();
    void loadBlackCover();
    void setDarkCoverVisible(bool visible);
    void turnElevLight(bool on);
    void showConstructionClock(float remainingSeconds);
    void constructionFinished();
    void setRestockProgress(float percent);

    // "HH:MM:SS" when the time is an hour or more or `alwaysShowHour`, else "MM:SS".
    static std::string labelFromSecondsalwaysShowHour(int64_t seconds, bool alwaysShowHour);

    // The floor's reaction to a tap (tower-layer point).
    void shopTapped(engine::Vec2 point);

    // Finish-construction button.
    void showAccButton();
    void accBuildingButtonClicked(engine::Ref* sender);
    void hideAccButton();
    void hideAccButtonDone(engine::Ref* sender);
    engine::Node* getAccelerateButton() const;
    // Bucks asked to finish construction now: one per started hour left.
    int32_t accBuildingPrice() const;

    // Animations.
    void startSellingAnimationIndex(int32_t slot);
    void onSellingAnimationEnd(engine::Ref* product);
    void startMoneyAnimation(int32_t coins);
    void startBigCoinAnimation();
    void startSmallCoinAnimation();
    void startTextAnimationFromTo(const std::string& text, engine::Vec2 from, engine::Vec2 to);
    void startInstantStockAnimation();

    // Decorative buyers.
    void startNewBuyer(int32_t slot);
    void startNewBuyerAnimationDone(engine::Ref* person);
    void fadeOutBuyer(engine::Ref* person);
    void fadeOutBuyerAnimationDone(engine::Ref* person);

    // Elements, for the scene and tests.
    engine::Node* getFloorLeft() const { return floorLeft_.get(); }
    engine::LabelAtlas* getDoorLabel() const { return doorLabel_; }
    engine::Sprite* getLeftSideSprite() const { return leftSideSprite_; }
    engine::Sprite* getWallSprite() const { return wallSprite_; }
    engine::Sprite* getUpSprite() const { return upSprite_; }
    engine::LabelTTF* getTitleLabel() const { return titleLabel_; }
    engine::Sprite* getElevLight() const { return elevLight_; }
    engine::Sprite* getIndicatorBk() const { return indicatorBk_; }
    engine::Sprite* getCurIndicator() const { return curIndicator_; }
    engine::Sprite* getUpBlackCover() const { return upBlackCover_; }
    engine::Sprite* getConstructSprite() const { return constructSprite_; }
    engine::LabelTTF* getClockLabel() const { return clockLabel_; }
    engine::Node* getProgressBarBk() const { return progressBarBk_; }
    engine::ProgressTimer* getProgressTimer() const { return progressTimer_; }
    const std::vector<engine::Sprite*>& getIconSprites() const { return iconSprites_; }
    const std::vector<engine::Sprite*>& getLevelIcons() const { return levelIcons_; }

    // Icon bar position of product slot or resident icon `i`, floor coordinates.
    engine::Vec2 productIconPosition(int32_t slot) const;

  private:
    ShopView(TarnShop* shop, const TowerMetrics& metrics, FloorHost* host);
    void placeClockLabel();
    void removeBuyerFigure(TarnPerson* person);
    void genreSound();

    engine::RefPtr<TarnShop> shop_;
    TowerMetrics m_;
    FloorHost* host_;

    // Children of this node unless noted; cleared when removed.
    engine::RefPtr<engine::Node> floorLeft_;  // child of the tower layer
    engine::LabelAtlas* doorLabel_ = nullptr;
    engine::Sprite* doorTag_ = nullptr;
    engine::Sprite* leftSideSprite_ = nullptr;
    engine::Sprite* wallSprite_ = nullptr;
    engine::Sprite* upSprite_ = nullptr;
    engine::Sprite* rightSideSprite_ = nullptr;
    engine::LabelTTF* titleLabel_ = nullptr;
    int languageListener_ = 0;  // rewrites the title when the language changes
    engine::Sprite* elevLight_ = nullptr;
    engine::Sprite* indicatorBk_ = nullptr;
    engine::Sprite* curIndicator_ = nullptr;
    engine::Sprite* upBlackCover_ = nullptr;
    engine::Sprite* constructSprite_ = nullptr;
    engine::LabelTTF* clockLabel_ = nullptr;
    engine::Node* progressBarBk_ = nullptr;
    engine::ProgressTimer* progressTimer_ = nullptr;
    std::vector<engine::Sprite*> iconSprites_;
    std::vector<engine::Sprite*> levelIcons_;
    engine::Menu* accMenu_ = nullptr;
    size_t clockTextLength_ = 0;
    // Remaining construction time not yet written on the clock because the floor was off screen.
    std::optional<float> clockBehind_;
};
