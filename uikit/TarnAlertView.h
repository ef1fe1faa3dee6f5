#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyDispatcher.h"
#include "uikit/ContainerLayer.h"
#include "uikit/TarnBlock.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
class Touch;
}  // namespace engine
class TarnAlertViewDelegate;
class TarnSpriteHolder;

// The modal alert box: a message, an optional cancel button and an action button. It holds one
// count of the open-dialog counter from showInView until it is dismissed. A press takes it off
// the screen, then tells the delegate, then runs the block of that button. While shown it takes
// every touch ahead of the scroll views and menus below and serves its own buttons with them.
// It also hears the keyboard before the dialogs and the tower: Escape presses the cancel button
// (the only button when there is no cancel), Enter the action button; other keys stop here.
// One alert shows at a time in a layer: an alert shown while another is up waits behind it and
// comes up, in turn, once the ones before it have gone.
class TarnAlertView : public ContainerLayer, public engine::KeyListener {
  public:
    static constexpr int kActionItemTag = 400;
    // Ahead of ScrollViewEx (-99999999), which serves its touches before any menu.
    static constexpr int kTouchPriority = -100000000;
    static constexpr float kFadeInDuration = 0.15f;
    static constexpr const char* kFont = "UbuntuTitling-Bold.ttf";
    static constexpr engine::Color3B kMessageColor{70, 56, 40};
    // The box's frame is this thick; the mascot stands inside it, its feet above the buttons'
    // tops, and the message moves right to clear it.
    static constexpr float kFrameInset = 12;
    static constexpr float kMascotScale = 0.45f;
    static constexpr float kMascotFeet = 21;
    static constexpr float kMessageShift = 10;
    // The box frame's blue, also behind the row of buttons.
    static constexpr engine::Color4B kFrameColor{76, 143, 224, 255};
    // The frame's ledge under the buttons: how far it reaches below the box, how far up over the
    // box's lower border it starts, and the radius of the box's corners.
    static constexpr float kLedgeDepth = 28;
    static constexpr float kLedgeOverlap = 8;
    static constexpr float kFrameCorner = 14;

    // Null when it cannot be built. Without a cancel title there is only the action button.
    static TarnAlertView* create(const engine::Rect& frame, const std::string& message,
                                 const std::optional<std::string>& cancelTitle, const std::string& okTitle);
    ~TarnAlertView() override;

    bool initWithFrame(const engine::Rect& frame, const std::string& message,
                       const std::optional<std::string>& cancelTitle, const std::string& okTitle);
    // Adds the alert to `layer` (the game layer) at its centre, fading in; while another alert is
    // up there, it waits its turn.
    void showInView(engine::Node* layer);
    // Takes the alert off the screen (or out of the queue) without telling anyone; a second call
    // does nothing.
    void dismissAlert();
    // Waiting behind another alert, not shown yet.
    bool isWaiting() const { return waitingBehind_ != nullptr; }
    // The alerts waiting behind this one, first to show first.
    size_t waitingCount() const { return waiting_.size(); }
    void modifyActionButtonAsConsumeCash();
    void modifyFontSize(float size);
    void prepareAsWaitingDialog();
    // Moves the box (its background) to height y, keeping its x.
    void shiftYPos2(float y);

    void cancelClicked(engine::Ref* sender);
    void okClicked(engine::Ref* sender);
    bool keyPressed(engine::Key key) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    TarnAlertViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(TarnAlertViewDelegate* d) { delegate_ = d; }  // not retained
    TarnBlock* getOkBlock() const { return okBlock_.get(); }
    void setOkBlock(TarnBlock* b) { okBlock_ = b; }
    TarnBlock* getCancelBlock() const { return cancelBlock_.get(); }
    void setCancelBlock(TarnBlock* b) { cancelBlock_ = b; }

    bool isDismissed() const { return dismissed_; }
    const engine::Rect& getFrame() const { return frame_; }
    TarnSpriteHolder* getBackground() const { return background_; }
    engine::LabelTTF* getMessageLabel() const { return message_; }
    engine::Menu* getActionMenu() const { return actionMenu_; }
    engine::Menu* getCancelMenu() const { return cancelMenu_; }
    engine::Sprite* getSpinner() const { return spinner_; }
    engine::Sprite* getMascot() const { return mascot_; }
    engine::Node* getButtonBand() const { return buttonBand_; }

  protected:
    TarnAlertView() = default;

  private:
    void takeOffScreen();
    void present(engine::Node* layer);
    // Shows the first alert waiting behind this gone one in `layer`, or hands them all to the
    // alert now shown there.
    void handOverWaiting(engine::Node* layer);
    void pressed(int index);
    engine::LabelTTF* buttonLabel(const std::string& text) const;
    // The frame continued below the box, `w` wide, `depth` below it and `overlap` up over it.
    static engine::Node* frameLedge(float w, float depth, float overlap);

    engine::Rect frame_;
    engine::Size windowSize_;
    float layoutScale_ = 1, alertScale_ = 1, fontSize_ = 18;
    std::string okTitle_;
    // Parts live in the tree under the background.
    TarnSpriteHolder* background_ = nullptr;
    engine::LabelTTF* message_ = nullptr;
    engine::Menu* actionMenu_ = nullptr;
    engine::Menu* cancelMenu_ = nullptr;
    engine::LabelTTF* actionLabels_[2] = {nullptr, nullptr};
    engine::LabelTTF* cancelLabels_[2] = {nullptr, nullptr};
    engine::Sprite* spinner_ = nullptr;
    engine::Sprite* mascot_ = nullptr;
    engine::Node* buttonBand_ = nullptr;
    engine::RefPtr<engine::Menu> touchedMenu_;  // the button menu holding the current touch
    bool dismissed_ = true;                     // not shown yet
    TarnAlertViewDelegate* delegate_ = nullptr;
    engine::RefPtr<TarnBlock> okBlock_, cancelBlock_;
    std::vector<engine::RefPtr<TarnAlertView>> waiting_;  // shown after this one, in order
    TarnAlertView* waitingBehind_ = nullptr;              // the alert whose queue holds this one
};
