#pragma once

// The tower scene with the real dialogs installed, a host that keeps the open-dialog count, the
// settings object, and helpers to find and press what is on screen.
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/VekoConfig.h"
#include "scene/HudLayer.h"
#include "tests/scene/TowerSceneFixture.h"
#include "ui/SettingLayer.h"
#include "ui/TowerDialogFactory.h"
#include "ui/kit/KitHost.h"
#include "ui/kit/TarnAlertView.h"

class SettingsTest : public TowerSceneTest {
  protected:
    struct Host : KitHost {
        unsigned count = 0;
        engine::Node* layer = nullptr;
        unsigned increaseDialogLayerCount() override { return count++; }
        unsigned decreaseDialogLayerCount() override {
            const unsigned before = count;
            if (count > 0) --count;
            return before;
        }
        engine::Node* gameLayer() override { return layer; }
    };

    SettingsTest() {
        TowerDialogFactory::install();
        KitHost::set(&host);
        savedConfig = config;
        ownConfig = std::make_unique<VekoConfig>();
        config = ownConfig.get();
    }
    ~SettingsTest() override {
        config = savedConfig;
        KitHost::set(nullptr);
        DialogFactory::set(nullptr);
    }

    // The tower on `world` with the dialog open at `page`.
    SettingLayer* openAt(TarnWorld* world, int page) {
        game = layerOn(world);
        host.layer = game;
        game->showSettingsAtPage(page);
        return dialog();
    }
    SettingLayer* dialog() const {
        for (engine::Node* child : game->getChildren())
            if (auto* d = dynamic_cast<SettingLayer*>(child)) return d;
        return nullptr;
    }
    std::vector<TarnAlertView*> alerts() const {
        std::vector<TarnAlertView*> out;
        for (engine::Node* child : game->getChildren())
            if (auto* a = dynamic_cast<TarnAlertView*>(child); a && !a->isDismissed()) out.push_back(a);
        return out;
    }
    std::string lastAlertText() const {
        auto all = alerts();
        return all.empty() ? std::string() : all.back()->getMessageLabel()->getString();
    }
    // A tap at the centre of a node on screen.
    void press(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // The first menu item of a menu.
    static engine::MenuItemSprite* itemOf(engine::Node* menu) {
        return menu && !menu->getChildren().empty()
                   ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildren()[0])
                   : nullptr;
    }
    void setBucks(int32_t n) {
        const int32_t now = StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency);
        if (n > now) StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, n - now);
        if (n < now) StoreBridge::removeCurrencyAmount(StoreBridge::kBucksCurrency, now - n);
    }

    Host host;
    GameLayer* game = nullptr;
    VekoConfig* savedConfig = nullptr;
    std::unique_ptr<VekoConfig> ownConfig;
};
