#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class ActionManager;

// Base of everything a node can run. The action manager steps a running action once per frame
// until it is done. An action runs on one node at a time; running it again (on any node) first
// stops the run in progress.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    // Starts a run on `target`, rewinding the action's progress.
    virtual void startWithTarget(Node* target);
    // Ends the run; the node keeps whatever state the action last set.
    virtual void stop();
    // Advances by `dt` seconds of frame time.
    virtual void step(float dt) = 0;
    // Applies progress `t` in [0, 1] (composites drive their parts through this).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    // Length of one run in seconds (0 for instant actions, infinite for endless ones).
    virtual float getDuration() const = 0;

    // Stops the action on whatever node runs it and rewinds it, so a cached action can be run
    // again (also from inside one of its own call-backs).
    void reset();

    Node* getTarget() const { return target_; }
    // True while an action manager runs this action for a node.
    bool isRunning() const { return manager_ != nullptr; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Changes on every start; composites use it to notice a restart from inside a call-back.
    uint64_t getRunSerial() const { return runSerial_; }

  protected:
    Action() = default;
    // Rewind hook of `reset` for state beyond what `startWithTarget` rewinds (e.g. a random
    // length drawn anew). Composites pass it on to their parts.
    virtual void onReset() {}

    // For actions that only pose their nodes (nothing the game reads, no call-backs): true when
    // the manager running this action shows poses only on the frames that are drawn. The action
    // then keeps the pose of this step for `applyPose`, which runs before the next drawing or
    // when the action stops, whichever comes first. Keeping only the last pose must give the
    // same pose as setting every one.
    bool deferPose() { return poseDue_ || keepPose(); }
    virtual void applyPose() {}
    // Sets a kept pose now, if there is one (the first thing an action deferring poses does
    // when it stops).
    void applyDeferredPose();

    Node* target_ = nullptr;

  private:
    friend class ActionManager;
    bool keepPose();                    // deferPose for an action with no pose kept yet
    ActionManager* manager_ = nullptr;  // set while a manager runs this action
    bool poseDue_ = false;              // a step's pose is kept for applyPose
    // While a frame's list of steps names the action: how many lists do, and the references the
    // manager let go of meanwhile (dropped once no list names it, so the walk never meets a
    // freed action).
    int listed_ = 0;
    int heldReleases_ = 0;
    int tag_ = kInvalidTag;
    uint64_t runSerial_ = 0;
};

}  // namespace engine
