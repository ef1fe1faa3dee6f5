/*
 * Follows each touch from began to ended or cancelled and offers it to handlers in ascending
 * priority. A began goes down the list until a handler both claims and swallows it; later phases
 * reach only handlers whose claimed set holds the id. Each dispatch walks a copy of the list, and
 * the removed flag, shared through the pointers, shows which handlers went away meanwhile.
 * Dispatchers register themselves in a global list, so a dying delegate can be taken out of each
 * one.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <set>

#include "engine/input/TouchDelegate.h"

namespace engine {

// A snapshot's shared_ptr keeps the handler alive after removal, but not its delegate, so
// `removed` must be checked before `delegate` is used.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    int priority = 0;
    bool swallows = false;
    uint64_t order = 0;
    bool removed = false;
    std::set<int> claimed;  // touch ids this handler accepted
};

namespace {
std::vector<TouchDispatcher*>& liveDispatchers() {
    static std::vector<TouchDispatcher*> all;
    return all;
}
}  // namespace

TouchDelegate::~TouchDelegate() {
    TouchDispatcher::forgetDelegate(this);
}

TouchDispatcher::TouchDispatcher() {
    liveDispatchers().push_back(this);
}

TouchDispatcher::~TouchDispatcher() {
    std::erase(liveDispatchers(), this);
}

void TouchDispatcher::forgetDelegate(const TouchDelegate* delegate) {
    for (TouchDispatcher* d : liveDispatchers()) d->removeDelegate(const_cast<TouchDelegate*>(delegate));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    // Adding a delegate again also forgets its claims: touches in progress no longer reach it.
    removeDelegate(delegate);
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->priority = priority;
    h->swallows = swallowsTouches;
    h->order = nextOrder_++;
    auto pos = std::find_if(handlers_.begin(), handlers_.end(),
                            [&](const auto& other) { return other->priority >= priority; });
    handlers_.insert(pos, h);  // ahead of existing handlers of the same priority
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    for (auto& h : handlers_)
        if (h->delegate == delegate) h->removed = true;
    std::erase_if(handlers_, [](const auto& h) { return h->removed; });
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : handlers_) h->removed = true;
    handlers_.clear();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return h->delegate == delegate; });
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    for (const TouchPoint& p : points) dispatchBegan(p);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    for (const TouchPoint& p : points) dispatchLater(&p, p.id, Phase::Moved);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    // Counts the reported points, even those whose touch never began.
    endedCount_ += points.size();
    for (const TouchPoint& p : points) dispatchLater(&p, p.id, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    for (const TouchPoint& p : points) dispatchLater(&p, p.id, Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches() {
    // Each cancel erases from touches_, so the ids are copied out first.
    std::vector<int> ids;
    for (const auto& [id, t] : touches_) ids.push_back(id);
    for (int id : ids) dispatchLater(nullptr, id, Phase::Cancelled);
}

void TouchDispatcher::dispatchBegan(const TouchPoint& p) {
    // A began for an id still in progress means its end was lost: cancel the old one first.
    if (touches_.count(p.id)) dispatchLater(nullptr, p.id, Phase::Cancelled);
    // A new Touch already carries one reference; adopt takes it over, where the plain constructor
    // would add a second and leak the touch.
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(p.id, p.location));
    touches_[p.id] = touch;
    // While disabled the touch is still recorded, but nobody claims it, so its later phases reach
    // no handler.
    if (!enabled_) return;
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) {
        if (h->removed) continue;
        if (!h->delegate->onTouchBegan(touch.get())) continue;
        if (h->removed) continue;  // removed itself while accepting
        h->claimed.insert(p.id);
        if (h->swallows) break;
    }
}

void TouchDispatcher::dispatchLater(const TouchPoint* p, int id, Phase phase) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;  // never began (or already ended)
    // Keeps the touch alive for the callbacks after touches_ lets go of it below.
    RefPtr<Touch> touch = it->second;
    if (p && phase == Phase::Moved) touch->moveTo(p->location);
    // An end at the last known point skips moveTo, which would set the previous location to the
    // current one and turn getDelta into zero.
    if (p && phase != Phase::Moved && p->location != touch->getLocation()) touch->moveTo(p->location);
    if (phase != Phase::Moved) touches_.erase(id);
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) {
        if (h->removed || !h->claimed.count(id)) continue;
        // The claim is dropped before the callback, so a new touch that reuses the id starts
        // unclaimed.
        if (phase != Phase::Moved) h->claimed.erase(id);
        switch (phase) {
            case Phase::Moved:
                h->delegate->onTouchMoved(touch.get());
                break;
            case Phase::Ended:
                h->delegate->onTouchEnded(touch.get());
                break;
            case Phase::Cancelled:
                h->delegate->onTouchCancelled(touch.get());
                break;
        }
        if (h->swallows) break;
    }
}

}  // namespace engine
