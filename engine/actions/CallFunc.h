#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

namespace engine {

// Calls back when it runs: a method of a target object with one object argument, or a plain
// function. The argument object is retained by the action; the target is not (it usually owns
// the action, directly or through a node).
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> fn);
    // `method(object)` on `target`.
    template <typename T>
    static CallFunc* create(T* target, void (T::*method)(Ref*), Ref* object) {
        return createCall([target, method](Ref* arg, Node*) { (target->*method)(arg); }, object);
    }
    // `method(node)` on `target`, with the node that runs the action.
    template <typename T>
    static CallFunc* createWithSender(T* target, void (T::*method)(Ref*)) {
        return createCall([target, method](Ref*, Node* node) { (target->*method)(static_cast<Ref*>(node)); },
                          nullptr);
    }
    static CallFunc* createWithSender(std::function<void(Node*)> fn);

    using Call = std::function<void(Ref* object, Node* sender)>;
    CallFunc(Call call, Ref* object);
    void update(float) override;
    Ref* getObject() const { return object_.get(); }

  private:
    static CallFunc* createCall(Call call, Ref* object);
    Call call_;
    RefPtr<Ref> object_;
};

}  // namespace engine
