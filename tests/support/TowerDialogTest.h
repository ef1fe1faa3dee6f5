#pragma once

// The tower scene headless with the real dialogs installed and a counting host that shows alerts
// on the tower's layer, plus helpers to press menus and alert buttons at their screen points and
// to set the bucks balance. A test that makes the application object lets it take the host's place.
#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "model/StoreBridge.h"
#include "tests/scene/TowerSceneFixture.h"
#include "tests/support/KitHostTest.h"
#include "tests/support/NodeQueries.h"
#include "ui/TowerDialogFactory.h"
#include "uikit/TarnAlertView.h"

class TowerDialogTest : public KitHostTest<TowerSceneTest> {
  protected:
    TowerDialogTest() { TowerDialogFactory::install(); }
    ~TowerDialogTest() override {
        engine::Director::getInstance()->reset();
        DialogFactory::set(nullptr);
    }

    // The scene on `world`, with the host showing alerts on it.
    GameLayer* attach(TarnWorld* world) {
        game = layerOn(world);
        host.layer = game;
        return game;
    }
    // The scene on `world`, ticked once so every floor shows its status.
    GameLayer* show(TarnWorld* world) {
        attach(world);
        seconds(1);
        return game;
    }

    template <typename T>
    T* dialog() const {
        return findChild<T>(game);
    }
    std::vector<TarnAlertView*> alerts() const { return openAlerts(game); }
    // The oldest alert still up, or null.
    TarnAlertView* alert() const {
        const auto all = alerts();
        return all.empty() ? nullptr : all.front();
    }
    std::string alertText() const {
        TarnAlertView* a = alert();
        return a && a->getMessageLabel() ? a->getMessageLabel()->getString() : std::string();
    }

    // Presses the only item of a menu at its screen point.
    void press(engine::Menu* menu) {
        ASSERT_NE(menu, nullptr);
        auto* item = findChild<engine::MenuItem>(menu);
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
    }
    void pressAlertAction() {
        ASSERT_NE(alert(), nullptr);
        press(alert()->getActionMenu());
        frames(20);
    }
    void pressAlertCancel() {
        ASSERT_NE(alert(), nullptr);
        press(alert()->getCancelMenu());
        frames(20);
    }

    static void setBucks(int32_t n) {
        const int32_t now = bucks();
        if (now > n) StoreBridge::removeCurrencyAmount(StoreBridge::kBucksCurrency, now - n);
        if (now < n) StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, n - now);
    }
    static int32_t bucks() { return StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency); }

    GameLayer* game = nullptr;
};
