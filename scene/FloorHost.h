#pragma once

#include <string>

class ShopView;
class TarnWorld;

// What a floor view needs from the tower scene around it: sounds, the dialog counter, the floor
// dialog and the bucks alert. The tower scene implements it; tests may stand in.
class FloorHost {
  public:
    virtual ~FloorHost() = default;
    // Plays a sound effect unless effects are switched off.
    virtual void playEffect(const std::string& name) = 0;
    // True when no dialog or modal flow is open (the dialog counter is 0).
    virtual bool noDialogOpen() = 0;
    // Opens the floor information dialog for the floor (fading in over 0.1 s).
    virtual void openShopInfo(ShopView& floor) = 0;
    // "Not enough BUCKS. Get more BUCKS?" with NO / YES; YES opens the store at its bucks page.
    virtual void showNotEnoughBucks() = 0;
    virtual TarnWorld* getWorld() const = 0;
};
