#pragma once

#include "engine/base/RefPtr.h"
#include "ui/AvatarPageHost.h"
#include "uikit/DialogLayer.h"

namespace engine {
class Menu;
}
class TarnPerson;
class TarnSpriteHolder;
class UICustomAvatarView;

// "Customize Your Avatar": the avatar page for the owner's own avatar, opened from the lobby.
// Closing applies the page's edits; when "YES" to more bucks closed it, the store opens at the
// bucks page once the dialog has gone.
class OwnerAvatarLayer : public DialogLayer, public AvatarPageHost {
  public:
    static constexpr float kFadeDuration = 0.15f;

    // Null without a person.
    static OwnerAvatarLayer* create(TarnPerson* person);

    void closeDialog(engine::Ref* sender) override;
    void back2Game(engine::Ref* sender) override { closeDialog(sender); }
    void onExit() override;

    virtual bool getShowCashBuyingOnQuit() const { return showCashBuyingOnQuit_; }
    void setShowCashBuyingOnQuit(bool on) override { showCashBuyingOnQuit_ = on; }

    UICustomAvatarView* getPage() const { return page_; }
    TarnSpriteHolder* getBackground() const { return background_; }
    engine::Menu* getCloseMenu() const { return closeMenu_; }
    bool isClosing() const { return closing_; }

  protected:
    OwnerAvatarLayer() = default;

  private:
    bool init(TarnPerson* person);

    bool showCashBuyingOnQuit_ = false;
    bool closing_ = false;
    // Children.
    TarnSpriteHolder* background_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    UICustomAvatarView* page_ = nullptr;
};
