#pragma once

#include <string>

#include "ui/kit/ControlSwitchEx.h"
#include "ui/kit/MenuEx.h"
#include "ui/kit/ScrollViewEx.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine
class ControlSwitchEx;

// The settings page: music and effect switches (saved at once) and the support section with the
// player's id line.
class UISettingView : public ScrollViewEx {
  public:
    static constexpr int kMusicTag = 801;
    static constexpr int kEffectTag = 802;

    static UISettingView* create(engine::Size size, engine::Vec2 origin);

    // A switch changed: stores the setting and starts or stops the music.
    void switchValueChanged(engine::Ref* sender);
    void supportClicked(engine::Ref* sender);

    ControlSwitchEx* getMusicSwitch() const { return music_; }
    ControlSwitchEx* getEffectSwitch() const { return effect_; }
    engine::Menu* getSupportMenu() const { return support_; }
    engine::LabelTTF* getUserLabel() const { return user_; }

  protected:
    explicit UISettingView(engine::Size size) : ScrollViewEx(size) {}

  private:
    bool build(engine::Vec2 origin);
    ControlSwitchEx* makeSwitch(int tag, bool off, const engine::Rect& area);

    ControlSwitchEx* music_ = nullptr;
    ControlSwitchEx* effect_ = nullptr;
    engine::Menu* support_ = nullptr;
    engine::LabelTTF* user_ = nullptr;
};
