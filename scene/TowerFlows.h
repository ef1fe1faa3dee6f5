#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"
#include "scene/DailyVisit.h"
#include "scene/FindResidentTask.h"
#include "scene/ShopPromotion.h"
#include "scene/TowerMetrics.h"

namespace engine {
class LabelTTF;
class Menu;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class GameLayer;
class ShopView;
class TarnPerson;
struct ShopObjectDef;

// What the player's taps lead to, and the flows that run over several taps: the owner's avatar
// in the lobby, the new floor, the floor dialog, going to the next floor that needs a tap, moving
// floors. Builds and forwards to the find-a-resident task, the daily visit (gift, rent, welcome
// back) and the special-floor offers. Owns the to-do and more-games icons (children of the
// layer). Reaches the world, scrolling, sounds and dialogs through the layer.
class TowerFlows {
  public:
    using FindState = FindResidentTask::FindState;
    static constexpr FindState FindIdle = FindResidentTask::FindIdle;
    static constexpr FindState FindTimer = FindResidentTask::FindTimer;
    static constexpr FindState FindIconShown = FindResidentTask::FindIconShown;
    static constexpr FindState FindSearching = FindResidentTask::FindSearching;

    TowerFlows(GameLayer& layer, const TowerMetrics& metrics);

    // Builds the to-do icon, then the find icon, the find bar and the not-found bubble.
    void buildControls();
    // The screen changed: the find bar keeps to the bottom edge.
    void layoutControls() { find_.layoutControls(); }
    // Builds the more-games icon on the layer.
    void buildMoreGamesIcon();
    // Once a world tick: the to-do counter, the find icon timer and the more-games timer.
    void worldTicked(double totalTime);

    // A tap on the tower (tower-layer point), routed to the shaft, lobby, add-floor band or a floor.
    void gameWorldTapped(engine::Vec2 p);
    // Tap results.
    void lobbyRectTapped(engine::Vec2 p);
    void addShopRectTapped(engine::Vec2 p);
    void addShopAllNormalBuildAlertDone(engine::Ref* sender);
    void shopRectTapped(engine::Vec2 p, int32_t index);
    void openShopInfo(ShopView& floor);
    void showNotEnoughBucks();

    // Icon actions.
    void gotoNextTodoShop(engine::Ref* sender);
    void chooseFindResidentOrNot(engine::Ref* sender) { find_.chooseFindResidentOrNot(sender); }
    void showMoreGameImp(engine::Ref* sender);

    // Finding a resident: the search, its end with a reward, and the not-found bubble.
    void startFindResidentTask(TarnPerson* person) { find_.startFindResidentTask(person); }
    void cancelFindResidentTask(engine::Ref* sender) { find_.cancelFindResidentTask(sender); }
    void endFindResidentTask(int32_t reward) { find_.endFindResidentTask(reward); }
    void NotFoundBarAnimationDone(engine::Ref* sender) { find_.NotFoundBarAnimationDone(sender); }

    // A floor being moved: the tower follows it.
    void scrollWorldOnMovingShop(int32_t direction, int32_t index);

    // The special-floor offers.
    int32_t getShop4SaleCount() const { return promo_.getShop4SaleCount(); }
    const ShopObjectDef* getShop4SaleAtOrder(int32_t order) const {
        return promo_.getShop4SaleAtOrder(order);
    }
    void showShopPromotionPage(const ShopObjectDef* row) { promo_.showShopPromotionPage(row); }
    void purchaseSpecialShop(engine::Ref* wrapper) { promo_.purchaseSpecialShop(wrapper); }
    void handleShopPromotion() { promo_.handleShopPromotion(); }

    // The application's activation steps: true when a new day has begun.
    bool handleDailyGift();
    void handleDailyRent() { visit_.handleDailyRent(); }
    void activationBegins() { visit_.activationBegins(); }
    static std::string welcomeBackText(int32_t sold, int32_t ready, int32_t built, int32_t rent) {
        return DailyVisit::welcomeBackText(sold, ready, built, rent);
    }

    FindResidentTask& findTask() { return find_; }
    DailyVisit& dailyVisit() { return visit_; }
    ShopPromotion& shopPromotion() { return promo_; }

    int32_t getTodoCount() const { return todoCount_; }
    int32_t getFindState() const { return find_.getFindState(); }
    // The player is looking for a resident: taps test the search instead of their usual action.
    bool isFindingPerson() const { return find_.isSearching(); }
    float getFindIconTime() const { return find_.getFindIconTime(); }
    TarnPerson* getPersonToFind() const { return find_.getPersonToFind(); }
    engine::Menu* getTodoIcon() const { return todoIcon_; }
    engine::LabelTTF* getTodoLabel() const { return todoLabel_; }
    engine::Menu* getFindPeopleIcon() const { return find_.getFindPeopleIcon(); }
    engine::Menu* getMoreGamesIcon() const { return moreGamesIcon_; }
    engine::Node* getFindBar() const { return find_.getFindBar(); }
    engine::LabelTTF* getFindLabel() const { return find_.getFindLabel(); }
    engine::Node* getFindFigure() const { return find_.getFindFigure(); }
    engine::Sprite* getNotFoundBubble() const { return find_.getNotFoundBubble(); }

  private:
    GameLayer& layer_;
    TowerMetrics m_;
    FindResidentTask find_;
    DailyVisit visit_;
    ShopPromotion promo_;
    int32_t todoCount_ = -1;
    bool moreGamesArmed_ = true;
    int32_t moreGamesCounter_ = 0;

    // Children of the layer.
    engine::Menu* todoIcon_ = nullptr;
    engine::LabelTTF* todoLabel_ = nullptr;
    engine::Menu* moreGamesIcon_ = nullptr;
};
