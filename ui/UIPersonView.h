#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "uikit/ContainerLayer.h"

namespace engine {
class Menu;
}
class ShopInfoLayer;
class TarnPerson;
class TarnShop;

// The card of a resident (apartment) or a worker (commercial floor): name, portrait, home,
// workplace, dream job and the five skills, with EVICT or FIRE and DRESS. A person who is
// stocking products leaves only once the player pays to finish the restocking.
class UIPersonView : public ContainerLayer {
  public:
    static constexpr int kAvatarPageTag = 400;

    static UIPersonView* create(engine::Size cardSize, TarnPerson* person, TarnShop* shop);
    ~UIPersonView() override;
    bool initWithSizePersonShop(engine::Size cardSize, TarnPerson* person, TarnShop* shop);

    void showPersonBasicInfo();
    void showPersonSkills();
    void addSkillViewAtPoint(engine::Vec2 p, int value, const std::string& name, int index, bool highlight);
    // Colour of a skill or genre by skill index (genre - 2); black outside 0..4.
    static engine::Color3B colorForIndex(int index);

    void evictBtnClicked(engine::Ref* sender);
    void fireBtnClicked(engine::Ref* sender);
    void dressBtnClicked(engine::Ref* sender);
    // Pays `reason` ("FireNow" or "EvictNow") to finish the restocking, then lets the person go.
    void alertViewOkBlock(const std::string& reason);
    void subAlertViewOkBlock();
    void doActualFire();
    void doActualEvict();
    // Turns the card into the avatar page for this person.
    void openAvatarPage();
    void onDialogClose(engine::Ref* sender);

    ShopInfoLayer* getInfoLayer() const { return infoLayer_; }
    void setInfoLayer(ShopInfoLayer* layer) { infoLayer_ = layer; }
    TarnPerson* getPerson() const { return person_.get(); }
    engine::Menu* getLeaveMenu() const { return leaveMenu_; }
    engine::Menu* getDressMenu() const { return dressMenu_; }

  protected:
    UIPersonView() = default;

  private:
    int tabIndex() const;
    // The floor whose restocking must finish before the person leaves, or null.
    TarnShop* floorToFinish(const std::string& reason) const;
    void askToPay(const std::string& message, const std::string& action, const std::string& reason);

    engine::RefPtr<TarnPerson> person_;
    engine::RefPtr<TarnShop> shop_;
    float s_ = 1;
    engine::Size cardSize_;
    ShopInfoLayer* infoLayer_ = nullptr;
    engine::Menu* leaveMenu_ = nullptr;
    engine::Menu* dressMenu_ = nullptr;
};
