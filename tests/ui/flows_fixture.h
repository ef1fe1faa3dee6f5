#pragma once

// The tower scene with the real dialogs under the real application object (it keeps the
// open-dialog count and runs the activation steps), with a settings object installed.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "model/TarnUtility.h"
#include "model/VekoConfig.h"
#include "scene/TowerApp.h"
#include "scene/TowerSceneHooks.h"
#include "scene/WorldLayer.h"
#include "tests/support/TowerDialogTest.h"
#include "tests/support/GalleryShot.h"

namespace flowstest {

class FlowsTest : public TowerDialogTest {
  protected:
    // The application's view of the scene: the test's tower layer.
    struct Hooks : TowerSceneHooks {
        FlowsTest* test;
        explicit Hooks(FlowsTest* t) : test(t) {}
        engine::Scene* createScene() override { return nullptr; }
        engine::Node* gameLayer() override { return test->game; }
        void activationBegins() override {
            if (test->game) test->game->flows().activationBegins();
        }
        bool handleDailyGift() override { return test->game && test->game->flows().handleDailyGift(); }
        void handleDailyRent() override {
            if (test->game) test->game->flows().handleDailyRent();
        }
        void saveWorld() override {
            if (test->game) test->game->saveWorld();
        }
        void updateHud() override {}
    };

    FlowsTest() : settings(), app(std::make_unique<Hooks>(this)) {
        config = &settings;
        settings.loadState();
        settings.setSPECIAL_SHOP_PRICE(89);
    }
    ~FlowsTest() override {
        // The scene goes while the application and the settings it reaches are still alive.
        engine::Director::getInstance()->reset();
        config = nullptr;
    }

    // The daily gift is already counted today, so activation opens nothing by itself.
    void giftCountedToday() {
        settings.setLastLaunchDate(TarnUtility::getTodayBeginTime());
        settings.setDailyGiftCounter(1);
    }

    // Taps a tower-layer point: scrolls it into view first.
    void tapTower(engine::Vec2 p) {
        game->setContentOffset({0, std::max(0.0f, p.y - 240)}, false);
        tap(game->getWorldLayer()->convertToWorldSpace(p));
    }
    // The middle of the band above the roof.
    engine::Vec2 aboveRoof() const {
        const auto& m = game->metrics();
        return {160, m.baseHeight +
                         m.shopHeight * (static_cast<float>(game->getWorld()->getShops().size()) + 1.5f)};
    }

    // Draws the screen into the test's temporary directory (looked at by eye).
    void shot(const std::string& name) {
        frames(30);
        galleryShot("flows-" + name);
    }

    VekoConfig settings;
    TowerApp app;
};

}  // namespace flowstest
