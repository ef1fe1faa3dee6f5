#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// A deferred call: a target's method with one stored argument object (retained). The target is
// not retained; it owns whatever holds the block.
class TarnBlock : public engine::Ref {
  public:
    template <typename T>
    static TarnBlock* create(T* target, void (T::*method)(engine::Ref*), engine::Ref* argument = nullptr) {
        return create([target, method](engine::Ref* arg) { (target->*method)(arg); }, argument);
    }
    static TarnBlock* create(std::function<void(engine::Ref*)> call, engine::Ref* argument = nullptr);

    void run();
    engine::Ref* getArgument() const { return argument_.get(); }

  private:
    TarnBlock(std::function<void(engine::Ref*)> call, engine::Ref* argument);
    std::function<void(engine::Ref*)> call_;
    engine::RefPtr<engine::Ref> argument_;
};
