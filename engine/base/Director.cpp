/*
 * Holds the running scene and the stack of pushed ones, and drives the game one frame at a time.
 * step() applies a waiting scene change, advances the scheduler and the actions unless paused,
 * then drains the autorelease pool; drawScene() renders the running scene. Replacing or popping a
 * running scene is only noted and waits for the next step, while a push or a first scene takes
 * effect at once. The stack, running_ and next_ each own a reference to the scenes they hold.
 */
#include "engine/base/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during process exit may still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()) {}

void Director::setRunning(Scene* scene) {
    // Retained before the old one is released, so setting the scene that is already running cannot
    // destroy it.
    if (scene) scene->retain();
    Scene* old = running_;
    running_ = scene;
    if (old) old->release();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    stack_.push_back(scene);
    setRunning(scene);
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // The latest request wins: a scene still waiting is let go without being entered, and a pop
    // noted earlier is dropped.
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
    popPending_ = false;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // Pushed scenes are entered at once but the old one stays on the stack, paused by onExit.
    running_->onExit();
    scene->retain();
    stack_.push_back(scene);
    setRunning(scene);
    scene->onEnter();
}

void Director::popScene() {
    // The last scene on the stack cannot be popped; such a call is ignored.
    if (stack_.size() > 1) popPending_ = true;
}

void Director::applyPendingScene() {
    if (next_) {
        Scene* incoming = next_;
        // Emptied before the callbacks run, so a replaceScene made from onExit or onEnter is kept
        // for the next step.
        next_ = nullptr;
        // Takes over the reference next_ owned; the retain further down is the stack's own.
        RefPtr<Scene> keep = RefPtr<Scene>::adopt(incoming);
        if (running_) {
            RefPtr<Scene> outgoing(running_);
            outgoing->onExit();
            outgoing->cleanup();
        }
        if (!stack_.empty()) {
            stack_.back()->release();
            stack_.back() = incoming;
        } else {
            stack_.push_back(incoming);
        }
        incoming->retain();
        setRunning(incoming);
        incoming->onEnter();
    }
    if (popPending_) {
        popPending_ = false;
        if (stack_.size() > 1) {
            RefPtr<Scene> outgoing = RefPtr<Scene>::adopt(stack_.back());
            stack_.pop_back();
            outgoing->onExit();
            outgoing->cleanup();
            setRunning(stack_.back());
            // This scene got onExit but no cleanup when another was pushed over it, so entering it
            // again resumes it.
            running_->onEnter();
        }
    }
}

void Director::step(float dt) {
    applyPendingScene();
    if (!paused_) {
        scheduler_->update(dt);
        actions_->update(dt);
    }
    AutoreleasePool::current().drain();
    ++frames_;
}

void Director::drawScene(Renderer& r) {
    if (!running_) return;
    // Keeps the scene alive through the visit even if running_ changes meanwhile.
    RefPtr<Scene> keep(running_);
    actions_->applyPoses();
    running_->visit(r, {});
}

void Director::reset() {
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    popPending_ = false;
    if (running_) {
        RefPtr<Scene> outgoing(running_);
        outgoing->onExit();
        outgoing->cleanup();
    }
    setRunning(nullptr);
    std::vector<Scene*> stack;
    // Emptied first, so code called during cleanup does not find scenes already released.
    stack.swap(stack_);
    for (Scene* s : stack) {
        s->cleanup();
        s->release();
    }
    touches_->cancelAllTouches();
    touches_->removeAllDelegates();
    actions_->removeAllActions();
    actions_->setPosesDeferred(false);
    scheduler_->unscheduleAll();
    paused_ = false;
    winSize_ = {320, 480};
    designSize_ = {320, 480};
    safeArea_ = {};
    scale_ = 2;
    interval_ = 1.0 / 60;
    frames_ = 0;
    // Drained last, to let go of what the teardown itself autoreleased.
    AutoreleasePool::current().drain();
}

}  // namespace engine
