#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "scene/TowerMetrics.h"

class GameLayer;
class TarnShop;

// What a visit to the tower brings: the daily gift of a new day, the day's rent, and the welcome
// back note telling what finished while the player was away. Dialogs wait until no other dialog,
// alert or ride holds the screen.
class DailyVisit {
  public:
    DailyVisit(GameLayer& layer, const TowerMetrics& metrics);
    ~DailyVisit();
    DailyVisit(const DailyVisit&) = delete;
    DailyVisit& operator=(const DailyVisit&) = delete;

    // Counts the day and opens its gift dialog (now or once the screen is free): true when a new
    // day has begun.
    bool handleDailyGift();
    // Every occupied open apartment has its rent ready.
    void handleDailyRent();
    // Activation (launch or return) begins: after ten minutes away, notes what may finish while
    // the world catches up, to tell the player once no dialog is open.
    void activationBegins();
    // Once a world tick: a waiting gift, then settling and showing the welcome back note.
    void worldTicked();

    // The welcome back text for what finished while away, or "" when nothing did.
    static std::string welcomeBackText(int32_t sold, int32_t ready, int32_t built, int32_t rent);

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
    bool giftDue_ = false;  // a counted day's gift not shown yet
    bool reoffer_ = false;  // that gift was counted before and is offered again, unpaid
    // Welcome back: floors marked at activation, compared after the next world tick.
    bool welcomeMarked_ = false;
    bool welcomeDue_ = false;
    std::vector<FloorMark> welcomeMarks_;
    int32_t welcomeSold_ = 0, welcomeReady_ = 0, welcomeBuilt_ = 0, welcomeRent_ = 0;
};
