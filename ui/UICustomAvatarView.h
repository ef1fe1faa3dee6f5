#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/widgets/ScrollViewDelegate.h"
#include "model/TarnPerson.h"
#include "uikit/ContainerLayer.h"

namespace engine {
class LabelTTF;
class Menu;
class MenuItemToggle;
class Sprite;
}  // namespace engine
class AvatarPageHost;
class AvatarSprite;
class CaretTextField;
class SpriteWrapper;
class UIAvatarScrollView;

// The avatar page: a person's name, sex and look. The look is the person's own (kept or re-rolled
// for coins) or one of five premium costumes per sex, bought once per person and sex for bucks.
// A strip of six cells shows the candidates: cell 0 the own look, cells 1..5 the costumes of the
// sex shown. Every edit is made on copies; onClose applies the chosen look, the sex and the name
// to the person, and only then.
//
// Every part is placed at the view origin plus its offset in the W × H page, so a host can put
// the page at (0, 0) of the node it replaces.
class UICustomAvatarView : public ContainerLayer, public engine::ScrollViewDelegate {
  public:
    static constexpr int kCandidates = 6;
    static constexpr int kCostumes = 5;
    static constexpr int32_t kCostumeBase = 9999;  // costume k has style 9999 + k
    static constexpr int32_t kCostumePrice = 5;    // bucks
    static constexpr int32_t kRandomPrice = 50;    // coins
    static constexpr size_t kNameLimit = 20;       // characters
    static constexpr int kCellTag = 800;           // + cell: background and portrait
    static constexpr int kArrowFrontTag = 2001, kArrowBackTag = 2002;
    static constexpr float kScrollDuration = 0.25f;

    // `person` is edited, `host` (borrowed) is told to close and, with OK, to reload a tab.
    static UICustomAvatarView* create(engine::Size size, engine::Vec2 origin, TarnPerson* person,
                                      AvatarPageHost* host, bool withOk);
    ~UICustomAvatarView() override;

    void buyAvatarClicked(engine::Ref* sender);
    void randomAvatarClicked(engine::Ref* sender);
    void useAvatarClicked(engine::Ref* sender);
    // "In Use" on the use button for the costume already chosen, "Use" otherwise.
    void refreshUseButton();
    engine::LabelTTF* getUseLabel() const { return useLabels_[0]; }
    void okBtnClicked(engine::Ref* sender);
    void changeSexItemTouched(engine::Ref* sender);

    // (Re)builds the six candidates for the sex shown; `first` also builds the cells.
    void reloadAvatarList(bool first);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    // From the strip when a touch ends: a tap at a content point, or the end of a drag.
    void scrollViewInternalTapped(engine::Vec2 point);
    void scrollViewDidEndDragging();
    void scroll2Offset(engine::Vec2 point, bool animated);

    // Applies the edits and removes the page's widgets. Later calls do nothing.
    void onClose(engine::Ref* sender);
    static void copyImagePartFrom(TarnPerson* from, TarnPerson* to);

    void setPersonTab2Reload(int32_t tab) { personTab2Reload_ = tab; }
    int32_t getPersonTab2Reload() const { return personTab2Reload_; }

    // Costume names, list index k - 1.
    static const std::array<const char*, kCostumes>& costumeNames(int32_t sex);

    // State and parts, for the hosts and tests.
    TarnPerson* getPerson() const { return person_.get(); }
    int32_t getShownSex() const { return shownSex_; }
    int getSelectedCell() const { return selectedCell_; }
    int getCellWidth() const { return cellWidth_; }
    TarnPerson* getCandidate(int cell) const;
    TarnPerson* getChosen() const { return chosen_.get(); }
    bool isClosed() const { return closed_; }
    UIAvatarScrollView* getScrollView() const { return scroll_; }
    engine::Menu* getBuyMenu() const { return buyMenu_; }
    engine::Menu* getRandomMenu() const { return randomMenu_; }
    engine::Menu* getUseMenu() const { return useMenu_; }
    engine::Menu* getOkMenu() const { return okMenu_; }
    CaretTextField* getNameField() const { return nameField_; }
    engine::MenuItemToggle* getFemaleToggle() const { return femaleToggle_; }
    engine::MenuItemToggle* getMaleToggle() const { return maleToggle_; }
    engine::LabelTTF* getCostumeLabel() const { return costumeLabel_; }
    engine::Sprite* getSelectionFrame() const { return frame_; }
    AvatarSprite* getPortrait(int cell) const;

  protected:
    UICustomAvatarView() = default;

  private:
    bool init(engine::Size size, engine::Vec2 origin, TarnPerson* person, AvatarPageHost* host, bool withOk);
    engine::Vec2 at(float x, float y) const { return {origin_.x + x, origin_.y + y}; }
    void showButtons(bool getIt, bool random, bool use);
    bool ownsCostume(int cell) const;
    void notEnoughBucks();
    // Ends a strip move in progress at once, so what it was going to show is selected.
    void finishScrolling();

    engine::Size size_;
    engine::Vec2 origin_;
    engine::RefPtr<TarnPerson> person_;
    AvatarPageHost* host_ = nullptr;
    bool withOk_ = false;
    int32_t personTab2Reload_ = -1;
    float s_ = 1;
    int cellWidth_ = 1;
    int32_t shownSex_ = 0;
    int selectedCell_ = -1;
    bool closed_ = false;
    std::vector<engine::RefPtr<TarnPerson>> candidates_;
    engine::RefPtr<TarnPerson> chosen_;
    std::array<AvatarSprite*, kCandidates> portraits_{};
    engine::Vec2 scrollTarget_;
    bool scrolling_ = false;

    // Children of the page or of the strip's content.
    UIAvatarScrollView* scroll_ = nullptr;
    engine::Node* content_ = nullptr;
    SpriteWrapper* wrapper_ = nullptr;
    engine::Menu* buyMenu_ = nullptr;
    engine::Menu* randomMenu_ = nullptr;
    engine::Menu* useMenu_ = nullptr;
    engine::LabelTTF* useLabels_[2] = {nullptr, nullptr};
    engine::Menu* okMenu_ = nullptr;
    engine::Menu* sexMenu_ = nullptr;
    CaretTextField* nameField_ = nullptr;
    engine::MenuItemToggle* femaleToggle_ = nullptr;
    engine::MenuItemToggle* maleToggle_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::LabelTTF* costumeLabel_ = nullptr;
};
