#include "engine/actions/Action.h"

#include "engine/base/RefPtr.h"
#include "engine/actions/ActionManager.h"

namespace engine {

namespace {
uint64_t nextRunSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    runSerial_ = nextRunSerial();
}

void Action::stop() {
    target_ = nullptr;
}

bool Action::keepPose() {
    if (!manager_ || !manager_->arePosesDeferred()) return false;
    poseDue_ = true;
    manager_->poseDue(this);
    return true;
}

void Action::applyDeferredPose() {
    if (!poseDue_) return;
    poseDue_ = false;
    applyPose();
}

void Action::reset() {
    RefPtr<Action> keep(this);  // the manager may hold the last reference
    if (manager_) manager_->removeAction(this);
    if (target_) stop();  // a part of a composite, not run by a manager
    onReset();
}

}  // namespace engine
