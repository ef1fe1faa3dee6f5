#pragma once

#include <string>

#include "uikit/ControlSwitchEx.h"
#include "uikit/MenuEx.h"
#include "uikit/ScrollViewEx.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine
class ControlSwitchEx;

// The settings page: music and effect switches (saved at once), the support section with the
// player's id line, and where the platform allows it (the browser) export and import of the save.
class UISettingView : public ScrollViewEx {
  public:
    static constexpr int kMusicTag = 801;
    static constexpr int kEffectTag = 802;

    static UISettingView* create(engine::Size size, engine::Vec2 origin);

    // A switch changed: stores the setting and starts or stops the music.
    void switchValueChanged(engine::Ref* sender);
    void supportClicked(engine::Ref* sender);
    // Downloads the save as it is now ("gameWorld.dat").
    void exportClicked(engine::Ref* sender);
    // Asks for a file; only a tower save replaces the tower (the game restarts from it), anything
    // else changes nothing and the player is told why.
    void importClicked(engine::Ref* sender);
    // English or 中文 (the button's tag, a VekoConfig::Language): kept in the settings and shown at
    // once; the dialog opens anew at this page in the new language.
    void languageClicked(engine::Ref* sender);

    ControlSwitchEx* getMusicSwitch() const { return music_; }
    ControlSwitchEx* getEffectSwitch() const { return effect_; }
    engine::Menu* getSupportMenu() const { return support_; }
    engine::LabelTTF* getUserLabel() const { return user_; }
    engine::Menu* getSaveMenu() const { return saveMenu_; }  // null where there is no file exchange
    engine::Menu* getLanguageMenu() const { return languageMenu_; }

  protected:
    explicit UISettingView(engine::Size size) : ScrollViewEx(size) {}

  private:
    bool build(engine::Vec2 origin);
    ControlSwitchEx* makeSwitch(int tag, bool off, const engine::Rect& area);

    ControlSwitchEx* music_ = nullptr;
    ControlSwitchEx* effect_ = nullptr;
    engine::Menu* support_ = nullptr;
    engine::LabelTTF* user_ = nullptr;
    engine::Menu* saveMenu_ = nullptr;
    engine::Menu* languageMenu_ = nullptr;
};
