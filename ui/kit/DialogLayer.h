#pragma once

#include "engine/nodes/Layer.h"

// Base of the full-screen modal dialogs. While in the scene it holds one count of the
// application's open-dialog counter and takes every touch its own menus (served earlier) do not,
// so nothing below it reacts. When it leaves it closes the alerts on the game layer unless
// dismissAlertsOnExit was cleared.
class DialogLayer : public engine::Layer {
  public:
    ~DialogLayer() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Colour is stored only; opacity stays as it is (the dialog's parts fade themselves).
    void setColor(engine::Color3B c) override;
    void setOpacity(uint8_t) override {}
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    void dismissAllTarnAlertViews();
    // Hides the dialog and removes it from its parent with cleanup.
    void removeAndCleanupSelf();
    // Each dialog closes itself with its own animation under this name.
    virtual void back2Game(engine::Ref* sender);

    bool getDismissAlertsOnExit() const { return dismissAlertsOnExit_; }
    void setDismissAlertsOnExit(bool on) { dismissAlertsOnExit_ = on; }

  protected:
    DialogLayer();

  private:
    bool dismissAlertsOnExit_ = false;
};
