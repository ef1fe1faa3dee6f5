#pragma once

#include <array>
#include <cstdint>

#include "engine/base/RefPtr.h"
#include "ui/AvatarPageHost.h"
#include "uikit/DialogLayer.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine
class TarnPerson;
class TarnShop;
class TarnSpriteHolder;
class UIShopView;

// The modal dialog of one floor: title with name and level, a row of tabs with one page each
// (five person tabs on an apartment; products and three worker tabs on a commercial floor), the
// bonus badge, and UPGRADE and MOVE for bucks. The pages call back to reload and switch tabs and
// to leave follow-ups (instant-restock sparkle, the store, the moving mode) for the moment the
// dialog has gone.
class ShopInfoLayer : public DialogLayer, public AvatarPageHost {
  public:
    static constexpr int kTitleTag = 9080;
    static constexpr int kTabMenuTag = 900;
    static constexpr int kPageTag = 800;
    static constexpr int kMaxPages = 5;
    static constexpr int kTopLevel = 9;  // shown as LV 10
    static constexpr float kCloseFade = 0.15f;
    static constexpr float kPageFade = 0.5f;

    // Null for no floor.
    static ShopInfoLayer* nodeWithShop(TarnShop* shop);
    ~ShopInfoLayer() override;
    bool initWithShop(TarnShop* shop);

    // Fades out and goes; person cards apply pending edits; the follow-ups run once it has left.
    void closeDialog(engine::Ref* sender) override;
    void back2Game(engine::Ref* sender) override;
    void tabTapped(engine::Ref* sender);
    void showNextView(int index);
    void moveSelectedTab2Page(int index);
    // Both of the above.
    void scroll2Tab(int index);

    void setupViews4Apartment();
    void setupViews4Commercial();
    void setupPersonTab4Apartment(int index);
    void setupPersonTab4Commercial(int index);
    // Rebuilds one person tab and its page from the floor as it is now.
    void reloadPersonTab(int32_t index) override;
    void releaseTabAndViewAtIndex(int index);
    void refreshSkillBonusLabel();
    void refreshShopView();
    int getCurrentViewIndexPage() const { return currentPage_; }

    void upgradeBtnClicked(engine::Ref* sender);
    void moveBtnClicked(engine::Ref* sender);
    // YES on a "not enough bucks" alert: close, then open the store at its bucks page.
    void alertViewOkCallBack(engine::Ref* sender);
    // The same alert, for the pages as well.
    void askForMoreBucks();
    // The follow-ups; run by onExit once a close was asked for.
    void dialogDidClose();
    void onExit() override;

    bool getStartInstantRestockAniOnQuit() const { return startInstantRestockAniOnQuit_; }
    void setStartInstantRestockAniOnQuit(bool v) { startInstantRestockAniOnQuit_ = v; }
    bool getShowCashBuyingOnQuit() const { return showCashBuyingOnQuit_; }
    void setShowCashBuyingOnQuit(bool v) override { showCashBuyingOnQuit_ = v; }
    bool getMovePaid() const { return movePaid_; }
    bool isClosing() const { return closing_; }

    // Parts, for the pages and tests.
    TarnShop* getShop() const { return shop_; }
    int getPageCount() const { return pageCount_; }
    engine::Size getPageSize() const { return pageSize_; }
    engine::Vec2 getPageOrigin() const { return pageOrigin_; }
    engine::Node* getPage(int index) const;
    engine::Menu* getTabMenu(int index) const;
    UIShopView* getProductsPage() const { return productsPage_.get(); }
    engine::Sprite* getTabMarker() const { return tabMarker_.get(); }
    engine::LabelTTF* getBonusLabel() const { return bonusLabel_; }
    engine::Menu* getUpgradeMenu() const { return upgradeMenu_; }
    engine::Menu* getMoveMenu() const { return moveMenu_; }
    engine::Vec2 tabPosition(int index) const;

  protected:
    ShopInfoLayer() = default;

  private:
    void perSecondRefresh(float dt);
    void placeTabRow(int count, const char* image, engine::Vec2 markerAt);
    void placeTab(int index, TarnSpriteHolder* face);
    void placePage(int index, engine::Node* page);
    void placePersonPage(int index, TarnPerson* person);
    // Starts the fade-out that removes the dialog; false when it is already closing.
    bool fadeAway();
    void refreshTitle();
    void setUpgradePictures(engine::Ref* item);

    TarnShop* shop_ = nullptr;  // not retained: the world owns it and outlives the dialog
    int pageCount_ = 0;
    engine::Size pageSize_;
    engine::Vec2 pageOrigin_;
    int tabX0_ = 0, tabStep_ = 0, tabY_ = 0;
    float s_ = 1;
    int currentPage_ = 0;
    std::array<engine::Menu*, kMaxPages> tabMenus_{};  // children; null while empty
    std::array<engine::Node*, kMaxPages> pages_{};
    engine::RefPtr<UIShopView> productsPage_;
    engine::RefPtr<engine::Sprite> tabMarker_;
    engine::LabelTTF* bonusLabel_ = nullptr;
    TarnSpriteHolder* background_ = nullptr;
    engine::Menu* upgradeMenu_ = nullptr;
    engine::Menu* moveMenu_ = nullptr;
    bool startInstantRestockAniOnQuit_ = false;
    bool showCashBuyingOnQuit_ = false;
    bool movePaid_ = false;
    bool closing_ = false;
    bool followUpsDone_ = false;
};
