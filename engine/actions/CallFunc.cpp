/*
 * Both create functions wrap their argument in the one two-argument call that the action stores,
 * and update makes that call if there is a target.
 */
#include "engine/actions/CallFunc.h"

#include "engine/nodes/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createCall(
        [fn = std::move(fn)](Ref*, Node*) {
            // An empty function must be caught here, since the wrapping lambda itself is never
            // empty and passes the check in update.
            if (fn) fn();
        },
        nullptr);
}

CallFunc* CallFunc::createWithSender(std::function<void(Node*)> fn) {
    return createCall(
        [fn = std::move(fn)](Ref*, Node* node) {
            if (fn) fn(node);
        },
        nullptr);
}

CallFunc* CallFunc::createCall(Call call, Ref* object) {
    return makeAutoreleased<CallFunc>(std::move(call), object);
}

CallFunc::CallFunc(Call call, Ref* object) : call_(std::move(call)), object_(object) {}

void CallFunc::update(float) {
    if (!target_ || !call_) return;
    // The call may stop this action, reset its sequence or remove the node.
    RefPtr<CallFunc> self(this);
    // Local references keep the argument and the node alive until the call returns.
    RefPtr<Ref> object = object_;
    RefPtr<Node> sender(target_);
    call_(object.get(), sender.get());
}

}  // namespace engine
