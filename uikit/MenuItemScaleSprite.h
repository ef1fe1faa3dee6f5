#pragma once

#include "engine/widgets/MenuItemSprite.h"

// The item behind every button: it grows to 1.15 of its resting scale while pressed and shrinks
// back when released, both over 0.1 s. A press during a running scale keeps the resting scale
// it had, so quick presses never ratchet it up. Disabled, it neither grows nor calls back.
class MenuItemScaleSprite : public engine::MenuItemSprite {
  public:
    static constexpr int kScaleActionTag = 0x5ca1e;
    static constexpr float kPressedFactor = 1.15f;
    static constexpr float kScaleDuration = 0.1f;

    static MenuItemScaleSprite* create(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                                       engine::MenuCallback handler, engine::MenuCallback selected = {},
                                       engine::MenuCallback unselected = {});
    template <typename T>
    static MenuItemScaleSprite* create(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                                       T* target, void (T::*method)(engine::Ref*)) {
        return create(normal, pressed, disabled, engine::MenuCallback(target, method));
    }
    template <typename T>
    static MenuItemScaleSprite* create(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                                       T* target, void (T::*method)(engine::Ref*),
                                       void (T::*selectedMethod)(engine::Ref*),
                                       void (T::*unselectedMethod)(engine::Ref*)) {
        return create(normal, pressed, disabled, engine::MenuCallback(target, method),
                      engine::MenuCallback(target, selectedMethod),
                      engine::MenuCallback(target, unselectedMethod));
    }

    void selected() override;
    void unselected() override;

    float getNormalScale() const { return normalScale_; }
    void setSelectedCallback(engine::MenuCallback cb) { selectedCallback_ = std::move(cb); }
    void setUnselectedCallback(engine::MenuCallback cb) { unselectedCallback_ = std::move(cb); }

  protected:
    MenuItemScaleSprite() = default;

  private:
    void scaleTo(float scale);
    float normalScale_ = 1;
    engine::MenuCallback selectedCallback_, unselectedCallback_;
};
