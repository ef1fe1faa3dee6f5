/*
 * Keeps a layer registered for touches while two things hold: touch is enabled and the node is
 * running.
 */
#include "engine/nodes/Layer.h"

#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

Layer::Layer() = default;

Layer::~Layer() {
    // Not tied to the flag, because the public register method can be called while touch is
    // disabled.
    unregisterFromTouchDispatcher();
}

void Layer::setTouchEnabled(bool on) {
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    if (!isRunning()) return;
    if (on)
        registerWithTouchDispatcher();
    else
        unregisterFromTouchDispatcher();
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    // Registering again updates the existing entry, so no removal is needed first.
    if (touchEnabled_ && isRunning()) registerWithTouchDispatcher();
}

void Layer::setSwallowsTouches(bool on) {
    swallowsTouches_ = on;
    if (touchEnabled_ && isRunning()) registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_,
                                                                       swallowsTouches_);
}

void Layer::unregisterFromTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::onEnter() {
    // Runs before the children enter, so a child layer of equal priority registers later and is
    // offered touches first.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterFromTouchDispatcher();
    Node::onExit();
}

}  // namespace engine
