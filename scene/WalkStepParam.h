#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// The walk leg a figure is on: direction, steps left, and the calls made when it ends.
// Object-valued fields are retained, except a target that is the record's owner (the figure
// owns its record, so retaining it back would keep both alive forever).
class WalkStepParam : public engine::Ref {
  public:
    // A leg-end call: `sel(target, object)`. Use `selector(&T::method)` for `target->method(object)`.
    using Selector = std::function<void(engine::Ref* target, engine::Ref* object)>;

    template <typename T>
    static Selector selector(void (T::*method)(engine::Ref*)) {
        return [method](engine::Ref* target, engine::Ref* object) {
            if (auto* t = dynamic_cast<T*>(target)) (t->*method)(object);
        };
    }

    // `owner` is the object whose record this is (may be null); it is never retained.
    static WalkStepParam* create(engine::Ref* owner = nullptr);
    explicit WalkStepParam(engine::Ref* owner = nullptr) : owner_(owner) {}

    virtual bool getBWalkLeft() const { return bWalkLeft_; }
    virtual void setBWalkLeft(bool v) { bWalkLeft_ = v; }
    virtual int getWalkCycle() const { return walkCycle_; }
    virtual void setWalkCycle(int v) { walkCycle_ = v; }
    virtual engine::Ref* getTarget() const { return target_.get(); }
    virtual void setTarget(engine::Ref* v) { target_.set(v, owner_); }
    virtual const Selector& getSel() const { return sel_; }
    virtual void setSel(Selector v) { sel_ = std::move(v); }
    virtual engine::Ref* getObject() const { return object_.get(); }
    virtual void setObject(engine::Ref* v) { object_.set(v, owner_); }
    virtual engine::Ref* getTargetFinal() const { return targetFinal_.get(); }
    virtual void setTargetFinal(engine::Ref* v) { targetFinal_.set(v, owner_); }
    virtual const Selector& getSelFinal() const { return selFinal_; }
    virtual void setSelFinal(Selector v) { selFinal_ = std::move(v); }
    virtual engine::Ref* getObjectFinal() const { return objectFinal_.get(); }
    virtual void setObjectFinal(engine::Ref* v) { objectFinal_.set(v, owner_); }
    // Forgets both end calls and what they hold, so a record never keeps its targets alive.
    void clearCalls() {
        target_.set(nullptr, owner_);
        object_.set(nullptr, owner_);
        targetFinal_.set(nullptr, owner_);
        objectFinal_.set(nullptr, owner_);
        sel_ = nullptr;
        selFinal_ = nullptr;
    }
    virtual const std::string& getSig() const { return sig_; }
    virtual void setSig(const std::string& v) { sig_ = v; }

  private:
    // A reference that is counted unless it points at the owner.
    class Slot {
      public:
        void set(engine::Ref* v, const engine::Ref* owner) {
            if (v == get()) return;
            raw_ = v;
            counted_ = (v && v != owner) ? engine::RefPtr<engine::Ref>(v) : engine::RefPtr<engine::Ref>();
        }
        engine::Ref* get() const { return raw_; }

      private:
        engine::Ref* raw_ = nullptr;
        engine::RefPtr<engine::Ref> counted_;
    };

    engine::Ref* owner_;
    bool bWalkLeft_ = false;
    int walkCycle_ = 0;
    Slot target_;
    Selector sel_;
    Slot object_;
    Slot targetFinal_;
    Selector selFinal_;
    Slot objectFinal_;
    std::string sig_;
};
