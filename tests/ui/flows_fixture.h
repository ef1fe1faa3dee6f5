#pragma once

// The tower scene headless under the real application object (it keeps the open-dialog count and
// runs the activation steps), with the dialog factory and a settings object installed. Taps go
// through the touch dispatcher at screen points.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "model/StoreBridge.h"
#include "model/TarnUtility.h"
#include "model/VekoConfig.h"
#include "scene/TowerApp.h"
#include "scene/TowerSceneHooks.h"
#include "scene/WorldLayer.h"
#include "tests/scene/TowerSceneFixture.h"
#include "ui/TowerDialogFactory.h"
#include "ui/kit/TarnAlertView.h"

namespace flowstest {

// A label showing `text` anywhere below `root`, or null.
inline engine::LabelTTF* findLabel(engine::Node* root, const std::string& text) {
    if (!root) return nullptr;
    if (auto* l = dynamic_cast<engine::LabelTTF*>(root); l && l->getString() == text) return l;
    for (engine::Node* c : root->getChildren())
        if (auto* found = findLabel(c, text)) return found;
    return nullptr;
}

template <typename T>
T* findChild(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* c : root->getChildren())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

class FlowsTest : public TowerSceneTest {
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
        TowerDialogFactory::install();
    }
    ~FlowsTest() override {
        engine::Director::getInstance()->reset();
        DialogFactory::set(nullptr);
        config = nullptr;
    }

    static void setBucks(int32_t n) {
        const int32_t now = StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency);
        if (now > n) StoreBridge::removeCurrencyAmount(StoreBridge::kBucksCurrency, now - n);
        if (now < n) StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, n - now);
    }
    static int32_t bucks() { return StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency); }

    // The scene on `world`, ticked once so every floor shows its status.
    GameLayer* show(TarnWorld* world) {
        game = layerOn(world);
        seconds(1);
        return game;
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

    template <typename T>
    T* dialog() const {
        return findChild<T>(game);
    }
    TarnAlertView* alert() const {
        for (engine::Node* c : game->getChildren())
            if (auto* a = dynamic_cast<TarnAlertView*>(c); a && !a->isDismissed()) return a;
        return nullptr;
    }
    std::string alertText() const {
        TarnAlertView* a = alert();
        return a && a->getMessageLabel() ? a->getMessageLabel()->getString() : std::string();
    }

    static engine::Vec2 centreOf(engine::Node* n) {
        const engine::Size sz = n->getContentSize();
        return n->convertToWorldSpace({sz.width / 2, sz.height / 2});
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

    // Draws the screen into the test's temporary directory (looked at by eye).
    void shot(const std::string& name) {
        frames(30);
        engine::Renderer* r = engine::Renderer::current();
        ASSERT_NE(r, nullptr);
        engine::Director::getInstance()->drawScene(*r);
        const std::string path = ::testing::TempDir() + "flows-" + name + ".png";
        EXPECT_TRUE(r->saveScreenshot(path));
        std::printf("screen: %s\n", path.c_str());
    }

    VekoConfig settings;
    TowerApp app;
    GameLayer* game = nullptr;
};

}  // namespace flowstest
