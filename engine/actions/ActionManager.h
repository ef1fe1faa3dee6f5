#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once per frame, nodes in the order they first got an
// action, each node's actions in the order they were run. The manager holds a reference to each
// running action and to each node that has one, so a call-back may remove the node from the
// scene safely. Actions started during a frame get their first step on the next frame. A frame
// walks only the nodes that are not paused, so paused nodes (a tower's floors far from the
// screen) cost nothing per frame however many there are.
class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void update(float dt);

    // Starts `action` on `target`; an action already running (anywhere) is stopped first.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);  // the first one with the tag
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // For a run that draws only some of its frames: actions that only pose their nodes keep the
    // pose of their last step (Action::deferPose) until `applyPoses`, which the director calls
    // before it draws. Turning it off applies the poses kept.
    void setPosesDeferred(bool deferred);
    bool arePosesDeferred() const { return posesDeferred_; }
    void applyPoses();

  private:
    friend class Action;
    void poseDue(Action* action);

    struct Element;
    struct Item {
        Element* el;     // kept alive by order_ until the frame's purge
        Action* action;  // kept alive while listed (Action::listed_)
        uint64_t serial;
    };
    // Lets go of the manager's reference to `action`, once no frame's list names it.
    static void releaseListed(Action* action);
    void dropIfEmpty(const std::shared_ptr<Element>& el);
    // Adds or removes the element from the running list, which keeps the order of order_.
    void activate(Element* el);
    void deactivate(Element* el);
    // Drops unlisted elements once they are a good share of order_ (so removing n nodes stays
    // linear), and always when `all` is set; never during update.
    void purge(bool all);

    std::vector<std::shared_ptr<Element>> order_;
    std::vector<Element*> running_;  // listed and not paused, in the order of order_
    uint64_t nextSeq_ = 0;
    std::unordered_map<const Node*, std::shared_ptr<Element>> byTarget_;
    size_t unlisted_ = 0;
    std::vector<Item> items_;  // the frame's steps, reused so a steady frame allocates nothing
    int updating_ = 0;
    bool posesDeferred_ = false;
    std::vector<RefPtr<Action>> posesDue_;  // each kept pose's action, once
};

}  // namespace engine
