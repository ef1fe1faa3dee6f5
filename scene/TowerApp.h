#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/platform/ApplicationDelegate.h"
#include "scene/TowerSceneHooks.h"
#include "uikit/KitHost.h"

namespace engine {
class Ref;
}

// The application object: the engine tells it about launch, background and foreground. It opens
// the store, loads the settings and the art, fixes the layout metrics, runs the tower scene and
// the activation steps, and keeps the open-dialog counter. One instance per process.
class TowerApp : public engine::ApplicationDelegate, public KitHost {
  public:
    // Settings-store key: the game pauses (music, ticks) while its window is not focused, as when
    // minimised. On unless stored as false.
    static constexpr const char* kPauseWhenUnfocusedKey = "pauseWhenUnfocused";

    // Without hooks the application runs makeTowerSceneHooks().
    explicit TowerApp(std::unique_ptr<TowerSceneHooks> hooks = nullptr);
    ~TowerApp() override;
    TowerApp(const TowerApp&) = delete;
    TowerApp& operator=(const TowerApp&) = delete;

    // The live instance, or null.
    static TowerApp* sharedTowerApp();
    // Shows the game in the language picked on the settings page, else the device's: the texts
    // (those on screen are rewritten at once), the name lists and the order of names drawn from
    // now on.
    static void applyLanguage();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    bool pausesWhenUnfocused() override;
    void applicationScreenChanged() override;

    // Notes what may finish while away, then the daily gift, then the daily rent when a new day
    // has begun, then the server check.
    void handleOnActive();
    void loadResources();

    // Both return the count before the change; the count never goes below 0.
    unsigned increaseDialogLayerCount() override;
    unsigned decreaseDialogLayerCount() override;
    unsigned getDialogLayerCount() const { return dialogLayerCount_; }
    engine::Node* gameLayer() override;

    // Layout metrics.
    float getShopScale() const override { return shopScale_; }
    virtual void setShopScale(float v) { shopScale_ = v; }
    virtual float getBaseHeight() const { return baseHeight_; }
    virtual void setBaseHeight(float v) { baseHeight_ = v; }
    virtual float getSHOP_WIDTH() const { return shopWidth_; }
    virtual void setSHOP_WIDTH(float v) { shopWidth_ = v; }
    virtual float getSHOP_HEIGHT() const { return shopHeight_; }
    virtual void setSHOP_HEIGHT(float v) { shopHeight_ = v; }
    virtual float getAVATAR_Y_POS() const { return avatarYPos_; }
    virtual void setAVATAR_Y_POS(float v) { avatarYPos_ = v; }
    virtual float getDialogYShift() const { return dialogYShift_; }
    virtual void setDialogYShift(float v) { dialogYShift_ = v; }
    virtual float getOrigX() const { return origX_; }
    virtual void setOrigX(float v) { origX_ = v; }

    TowerSceneHooks* getHooks() const { return hooks_.get(); }

  private:
    std::unique_ptr<TowerSceneHooks> hooks_;
    engine::RefPtr<engine::Ref> pumpTarget_;  // owns the per-frame store pump
    bool ownsConfig_ = false;
    uint32_t dialogLayerCount_ = 0;
    float shopScale_ = 1, baseHeight_ = 40, shopWidth_ = 254, shopHeight_ = 132, avatarYPos_ = 24, origX_ = 0,
          dialogYShift_ = 36;
};
