#pragma once

// The tower scene with the real dialogs and a settings object of the test's own, with helpers to
// open the settings dialog and press what is on it.
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/VekoConfig.h"
#include "scene/HudLayer.h"
#include "tests/support/TowerDialogTest.h"
#include "ui/SettingLayer.h"

class SettingsTest : public TowerDialogTest {
  protected:
    SettingsTest() {
        savedConfig = config;
        ownConfig = std::make_unique<VekoConfig>();
        config = ownConfig.get();
    }
    ~SettingsTest() override { config = savedConfig; }

    // The tower on `world` with the dialog open at `page`.
    SettingLayer* openAt(TarnWorld* world, int page) {
        attach(world)->showSettingsAtPage(page);
        return dialog();
    }
    SettingLayer* dialog() const { return TowerDialogTest::dialog<SettingLayer>(); }
    std::string lastAlertText() const {
        auto all = alerts();
        return all.empty() ? std::string() : all.back()->getMessageLabel()->getString();
    }
    // A tap at the centre of a node on screen.
    void press(engine::Node* node) { tap(centreOf(node)); }
    // The first menu item of a menu.
    static engine::MenuItemSprite* itemOf(engine::Node* menu) {
        return menu && !menu->getChildren().empty()
                   ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildren()[0])
                   : nullptr;
    }

    VekoConfig* savedConfig = nullptr;
    std::unique_ptr<VekoConfig> ownConfig;
};
