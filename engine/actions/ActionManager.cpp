#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

namespace engine {

struct ActionManager::Element {
    Node* target = nullptr;        // retained while the element is listed
    std::vector<Action*> actions;  // retained
    uint64_t seq = 0;              // place in order_
    bool paused = false;
    bool listed = true;
    bool running = false;  // in running_
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    RefPtr<Action> keep(action);
    if (action->manager_) action->manager_->removeAction(action);
    auto it = byTarget_.find(target);
    std::shared_ptr<Element> el;
    if (it != byTarget_.end()) {
        el = it->second;
    } else {
        el = std::make_shared<Element>();
        el->target = target;
        el->paused = paused;
        el->seq = nextSeq_++;
        target->retain();
        byTarget_[target] = el;
        order_.push_back(el);
        if (!paused) activate(el.get());
    }
    action->retain();
    el->actions.push_back(action);
    action->manager_ = this;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action || action->manager_ != this) return;
    std::shared_ptr<Element> el;
    if (auto it = byTarget_.find(action->getTarget()); it != byTarget_.end()) el = it->second;
    if (!el || std::find(el->actions.begin(), el->actions.end(), action) == el->actions.end()) {
        // The action was stopped by hand; find its node the slow way.
        el = nullptr;
        for (const auto& [node, e] : byTarget_)
            if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) el = e;
        if (!el) {
            action->manager_ = nullptr;
            return;
        }
    }
    std::erase(el->actions, action);
    action->manager_ = nullptr;
    if (action->getTarget()) action->stop();
    dropIfEmpty(el);
    releaseListed(action);
}

void ActionManager::releaseListed(Action* action) {
    if (action->listed_ > 0)
        ++action->heldReleases_;
    else
        action->release();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    std::shared_ptr<Element> el = it->second;
    std::vector<Action*> actions;
    actions.swap(el->actions);
    for (Action* a : actions) {
        a->manager_ = nullptr;
        a->stop();
    }
    dropIfEmpty(el);
    for (Action* a : actions) releaseListed(a);
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& el : order_)
        if (el->listed) targets.push_back(el->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
    purge(true);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::kInvalidTag) return nullptr;
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (Action* a : it->second->actions)
        if (a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? 0 : it->second->actions.size();
}

void ActionManager::pauseTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end() || it->second->paused) return;
    it->second->paused = true;
    deactivate(it->second.get());
}

void ActionManager::resumeTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end() || !it->second->paused) return;
    it->second->paused = false;
    activate(it->second.get());
}

void ActionManager::activate(Element* el) {
    if (el->running) return;
    el->running = true;
    // Elements are made in order, so the newest goes last; a resumed one back into its place.
    auto at = std::lower_bound(running_.begin(), running_.end(), el->seq,
                               [](const Element* e, uint64_t seq) { return e->seq < seq; });
    running_.insert(at, el);
}

void ActionManager::deactivate(Element* el) {
    if (!el->running) return;
    el->running = false;
    auto at = std::lower_bound(running_.begin(), running_.end(), el->seq,
                               [](const Element* e, uint64_t seq) { return e->seq < seq; });
    if (at != running_.end() && *at == el) running_.erase(at);
}

void ActionManager::setPosesDeferred(bool deferred) {
    posesDeferred_ = deferred;
    if (!deferred) applyPoses();
}

void ActionManager::poseDue(Action* action) {
    posesDue_.emplace_back(action);
}

void ActionManager::applyPoses() {
    if (posesDue_.empty()) return;
    // Swapped out first: an action let go of here may reach the manager from its destructor.
    std::vector<RefPtr<Action>> due;
    due.swap(posesDue_);
    for (const RefPtr<Action>& a : due) a->applyDeferredPose();
}

bool ActionManager::isTargetPaused(const Node* target) const {
    auto it = byTarget_.find(target);
    return it != byTarget_.end() && it->second->paused;
}

void ActionManager::dropIfEmpty(const std::shared_ptr<Element>& el) {
    if (!el->actions.empty() || !el->listed) return;
    el->listed = false;
    deactivate(el.get());
    ++unlisted_;
    byTarget_.erase(el->target);
    purge(false);
    // Last: releasing the node may destroy it, and its destructor calls back into the manager.
    Node* target = el->target;
    target->release();
}

void ActionManager::purge(bool all) {
    if (updating_ > 0 || unlisted_ == 0 || (!all && unlisted_ * 2 <= order_.size())) return;
    std::erase_if(order_, [](const auto& el) { return !el->listed; });
    unlisted_ = 0;
}

void ActionManager::update(float dt) {
    // A nested update (from inside a step) must not disturb the outer one's list.
    std::vector<Item> nested;
    std::vector<Item>& items = updating_ == 0 ? items_ : nested;
    items.clear();
    for (Element* el : running_) {
        for (Action* a : el->actions) {
            items.push_back({el, a, a->getRunSerial()});
            ++a->listed_;
        }
    }
    ++updating_;
    for (Item& it : items) {
        Action* a = it.action;
        // Skip actions stopped, restarted or paused by an earlier step of this frame.
        if (a->manager_ != this || a->getRunSerial() != it.serial || !it.el->listed || it.el->paused)
            continue;
        a->step(dt);
        if (a->manager_ == this && a->getRunSerial() == it.serial && a->isDone()) removeAction(a);
    }
    --updating_;
    // In the list's order, as the references held by the list would go: an action removed
    // during the frame may be freed here.
    for (const Item& it : items) {
        Action* a = it.action;
        if (--a->listed_ > 0 || a->heldReleases_ == 0) continue;
        int n = a->heldReleases_;
        a->heldReleases_ = 0;
        while (n-- > 0) a->release();
    }
    items.clear();  // keeps the room for the next frame
    purge(false);
}

}  // namespace engine
