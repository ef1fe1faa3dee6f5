#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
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
class TarnShop;
struct ShopObjectDef;

// What the player's taps lead to, and the flows that run over several taps: the owner's avatar
// in the lobby, the new floor, the floor dialog, finding a resident, going to the next floor that
// needs a tap, moving floors, the special-floor offers, the daily gift and rent and the welcome
// back note. Owns the to-do, find and more-games icons,
// the find bar and the not-found bubble (children of the layer). Reaches the world, scrolling,
// sounds and dialogs through the layer.
class TowerFlows {
  public:
    // Find-a-resident states: waiting to arm, icon timer running, icon shown, search running.
    enum FindState : int32_t { FindIdle = 0, FindTimer = 1, FindIconShown = 2, FindSearching = 3 };

    TowerFlows(GameLayer& layer, const TowerMetrics& metrics);

    // Builds the to-do and find icons, the find bar and the not-found bubble on the layer.
    void buildControls();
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
    void chooseFindResidentOrNot(engine::Ref* sender);
    void showMoreGameImp(engine::Ref* sender);

    // Finding a resident: the search, its end with a reward, and the not-found bubble.
    void startFindResidentTask(TarnPerson* person);
    void cancelFindResidentTask(engine::Ref* sender);
    void endFindResidentTask(int32_t reward);
    void NotFoundBarAnimationDone(engine::Ref* sender);

    // A floor being moved: the tower follows it.
    void scrollWorldOnMovingShop(int32_t direction, int32_t index);

    // Special floors not yet in the tower, in catalogue order.
    int32_t getShop4SaleCount() const;
    const ShopObjectDef* getShop4SaleAtOrder(int32_t order) const;
    // The offer dialog of one special floor; taking it runs purchaseSpecialShop.
    void showShopPromotionPage(const ShopObjectDef* row);
    // Buys the special floor of a ShopDefWrapper for bucks, finishing the top floor first.
    void purchaseSpecialShop(engine::Ref* wrapper);
    // After the daily gift: the special floor of the current sale period, on its first five days.
    void handleShopPromotion();

    // The application's activation steps: true when a new day has begun.
    bool handleDailyGift();
    void handleDailyRent();
    // Activation (launch or return) begins: after ten minutes away, notes what may finish while
    // the world catches up, to tell the player once no dialog is open.
    void activationBegins();
    // The welcome back text for what finished while away, or "" when nothing did.
    static std::string welcomeBackText(int32_t sold, int32_t ready, int32_t built, int32_t rent);

    int32_t getTodoCount() const { return todoCount_; }
    int32_t getFindState() const { return findState_; }
    // The player is looking for a resident: taps test the search instead of their usual action.
    bool isFindingPerson() const { return findState_ == FindSearching; }
    float getFindIconTime() const { return findIconTime_; }
    TarnPerson* getPersonToFind() const { return personToFind_.get(); }
    engine::Menu* getTodoIcon() const { return todoIcon_; }
    engine::LabelTTF* getTodoLabel() const { return todoLabel_; }
    engine::Menu* getFindPeopleIcon() const { return findPeopleIcon_; }
    engine::Menu* getMoreGamesIcon() const { return moreGamesIcon_; }
    engine::Node* getFindBar() const { return findBar_; }
    engine::LabelTTF* getFindLabel() const { return findLabel_; }
    engine::Node* getFindFigure() const { return findFigure_; }
    engine::Sprite* getNotFoundBubble() const { return notFoundBubble_; }

  private:
    // A floor's state before the world catches up, for the welcome back note.
    struct FloorMark {
        engine::RefPtr<TarnShop> shop;
        int32_t status;
        std::vector<int32_t> products;
    };
    // Opens the daily gift dialog of a counted day once no dialog is open.
    void showDailyGiftIfFree();
    void markAway();
    void settleWelcome();
    void showWelcomeIfFree();
    void stampActive();

    GameLayer& layer_;
    TowerMetrics m_;
    int32_t todoCount_ = -1;
    int32_t findState_ = FindIdle;
    engine::RefPtr<TarnPerson> personToFind_;
    float findIconTime_ = 0;
    bool giftDue_ = false;  // a counted day's gift not shown yet
    bool moreGamesArmed_ = true;
    int32_t moreGamesCounter_ = 0;
    // Welcome back: floors marked at activation, compared after the next world tick.
    bool welcomeMarked_ = false;
    bool welcomeDue_ = false;
    std::vector<FloorMark> welcomeMarks_;
    int32_t welcomeSold_ = 0, welcomeReady_ = 0, welcomeBuilt_ = 0, welcomeRent_ = 0;

    // Children of the layer.
    engine::Menu* todoIcon_ = nullptr;
    engine::LabelTTF* todoLabel_ = nullptr;
    engine::Menu* findPeopleIcon_ = nullptr;
    engine::Node* findBar_ = nullptr;
    engine::LabelTTF* findLabel_ = nullptr;
    engine::Node* findFigure_ = nullptr;
    engine::LabelTTF* notFoundLabel_ = nullptr;
    engine::Sprite* notFoundBubble_ = nullptr;
    engine::Menu* moreGamesIcon_ = nullptr;
};
