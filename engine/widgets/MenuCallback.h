#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A button's handler: a target object's method taking the sender, or a plain function. The
// target is not retained (it usually owns the menu that calls it).
class MenuCallback {
  public:
    MenuCallback() = default;
    MenuCallback(std::nullptr_t) {}
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Ref*> &&
                                                      !std::is_same_v<std::decay_t<F>, MenuCallback>>>
    MenuCallback(F fn) : fn_(std::move(fn)) {}
    template <typename T>
    MenuCallback(T* target, void (T::*method)(Ref*)) {
        if (!target || !method) return;
        target_ = target;
        fn_ = [target, method](Ref* sender) { (target->*method)(sender); };
    }

    // The object whose method runs (null for a plain function).
    const void* getTarget() const { return target_; }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Ref* sender) const {
        if (fn_) fn_(sender);
    }

  private:
    const void* target_ = nullptr;
    std::function<void(Ref*)> fn_;
};

}  // namespace engine
