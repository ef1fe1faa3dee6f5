// Stands in for the game until it plugs in: an empty sky-coloured scene. Replace this file's
// `createGameDelegate` with the game's own.
#include "app/GameDelegate.h"

#include "engine/base/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

namespace {

class PlaceholderDelegate : public engine::ApplicationDelegate {
  public:
    bool applicationDidFinishLaunching() override {
        auto* director = engine::Director::getInstance();
        director->setAnimationInterval(1.0 / 60);
        auto* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create({135, 200, 235, 255}));
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->pause(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->resume(); }
};

}  // namespace

std::unique_ptr<engine::ApplicationDelegate> createGameDelegate() {
    return std::make_unique<PlaceholderDelegate>();
}
