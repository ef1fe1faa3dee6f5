#pragma once

#include "engine/input/KeyDispatcher.h"
#include "engine/nodes/Layer.h"

namespace engine {
class MenuItem;
}

// Base of the full-screen modal dialogs. While in the scene it holds one count of the
// application's open-dialog counter and takes every touch its own menus (served earlier) do not,
// so nothing below it reacts. When it leaves it closes the alerts on the game layer unless
// dismissAlertsOnExit was cleared. It also hears the keyboard first while shown: Escape closes it
// as its close button would, and no key reaches the tower below. Dialogs are laid out in a frame
// of the designed screen size (frameSize), which stays centred on a taller screen.
class DialogLayer : public engine::Layer, public engine::KeyListener {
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

    // The designed screen every dialog is laid out in, and where its bottom-left corner sits on
    // the screen now (centred; (0, 0) on the designed screen).
    static engine::Size frameSize();
    static engine::Vec2 frameOrigin();
    // Back to the centre of the screen (it changed its size).
    void recentre();
    // A world point in the coordinates of the dialog `inside` is part of (the frame's), or the
    // point itself outside any dialog.
    static engine::Vec2 toFrame(const engine::Node* inside, engine::Vec2 worldPoint);

    void dismissAllTarnAlertViews();
    // Hides the dialog and removes it from its parent with cleanup.
    void removeAndCleanupSelf();
    // Back to the game: each dialog closes itself with its own animation under this name; the
    // base just removes the dialog.
    virtual void back2Game(engine::Ref* sender);

    // Escape. By default it presses the dialog's close button (the red X) as a tap would, so
    // nothing happens while that button is switched off or hidden; a dialog without one goes
    // back to the game with back2Game.
    virtual void closeFromKeyboard();
    // The dialog's close button (the first red X in it), or null.
    engine::MenuItem* findCloseButton() const;

    // Keys: every press is the dialog's (modal); releases pass on, so a key held before the
    // dialog opened is still let go below.
    bool keyPressed(engine::Key key) override;

    bool getDismissAlertsOnExit() const { return dismissAlertsOnExit_; }
    void setDismissAlertsOnExit(bool on) { dismissAlertsOnExit_ = on; }

  protected:
    DialogLayer();

  private:
    bool dismissAlertsOnExit_ = false;
};
