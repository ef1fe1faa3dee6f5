#pragma once

#include "engine/nodes/Layer.h"
#include "engine/widgets/MenuCallback.h"

namespace engine {

// An on/off switch: a strip of [on picture | thumb | off picture] slides inside the mask's
// rectangle (drawn behind it, and clipping it). A tap flips it; dragging the thumb sets it by
// which half the thumb ends in. Touches are served like a menu's (priority -128, swallowing).
// The value-changed call-back gets the switch as the sender, only when the state changed.
class ControlSwitch : public Layer {
  public:
    // Labels may be null.
    static ControlSwitch* create(Node* mask, Node* on, Node* off, Node* thumb, Node* onLabel = nullptr,
                                 Node* offLabel = nullptr);

    void setOn(bool on, bool animated = false);
    bool isOn() const { return on_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setValueChangedCallback(MenuCallback cb) { changed_ = std::move(cb); }
    // The thumb's centre x inside the switch.
    float getThumbX() const { return thumbX_; }
    bool hasMoved() const { return moved_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void visit(Renderer& r, const AffineTransform& parentToWorld) override;

  protected:
    ControlSwitch() = default;
    bool init(Node* mask, Node* on, Node* off, Node* thumb, Node* onLabel, Node* offLabel);

  private:
    void layoutAt(float thumbX);
    float onX() const;
    float offX() const;
    void finish(bool newState);

    Node *mask_ = nullptr, *on_img_ = nullptr, *off_img_ = nullptr, *thumb_ = nullptr;
    Node *onLabel_ = nullptr, *offLabel_ = nullptr;
    bool on_ = true;
    bool enabled_ = true;
    bool tracking_ = false;
    bool moved_ = false;
    int touchId_ = -1;
    float touchStartX_ = 0, thumbStartX_ = 0, thumbX_ = 0;
    MenuCallback changed_;
};

}  // namespace engine
