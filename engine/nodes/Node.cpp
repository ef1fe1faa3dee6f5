/*
 * Holds the tree that the scene is made of and carries transforms, opacity, colour and running
 * state through it. A parent owns a reference to each child, while the child's pointer back is
 * plain and is cleared on removal. Entering and leaving a running scene spread from parent to
 * children, and actions and schedules, kept by the Director's managers, are paused and resumed
 * along the way. Sorting is lazy: changes mark the list dirty, and the next reader or visit sorts
 * it. Handlers may change the tree, so the lifecycle walks use copies of the child list that hold
 * references.
 */
#include "engine/nodes/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// One counter serves all nodes, so two insertions never share a number and equal z-orders can be
// settled by it.
uint64_t nextArrival() {
    static uint64_t n = 0;
    return ++n;
}
}  // namespace

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A node can only die unscheduled and without actions (the manager holds nodes with actions),
    // but drop any leftovers so no callback can reach freed memory.
    getScheduler()->unscheduleAllForTarget(this);
    // The back pointer goes first, because a child retained elsewhere outlives this node and would
    // be left pointing at freed memory.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
}

void Node::setPosition(Vec2 p) {
    position_ = p;
}
void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
}
void Node::setContentSize(Size s) {
    size_ = s;
}
void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
}
void Node::setScaleX(float s) {
    scaleX_ = s;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setVisible(bool v) {
    visible_ = v;
}

// ---- tree ----

void Node::addChild(Node* child) {
    // The z-order is read before the full overload rejects null, hence the check here.
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) return;
    for (const Node* p = this; p; p = p->parent_)
        if (p == child) return;  // would make a cycle
    // The old parent may hold the only reference, so the child must be kept alive between removal
    // and insertion.
    RefPtr<Node> keep(child);
    // Moving without cleanup preserves the child's actions and schedules: leaving pauses them and
    // entering resumes them.
    if (child->parent_) child->parent_->removeChild(child, false);
    child->tag_ = tag;
    insertChild(child, localZOrder);
    // Comes after insertion so that the child's handler already sees its parent. If this node is
    // not running, the child enters later through this node's onEnter.
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    // A fresh number on each insertion puts a child that is added again behind its equals in
    // z-order.
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    RefPtr<Node> keep(child);
    if (child->running_) child->onExit();
    // Follows onExit so that actions or schedules started by the exit handler are stopped too.
    if (cleanup) child->cleanup();
    // onExit may already have moved the child elsewhere.
    if (child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        // Balances the retain in insertChild. The local reference still holds the child, so it is
        // freed on return at the earliest.
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> kids = children_;
    for (Node* c : kids) removeChild(c, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may be the last one, so a caller without its own must not use this
    // node afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // This is the tag of every node that was never given one, so searching for it would match an
    // arbitrary untagged child.
    if (tag == kInvalidTag) return nullptr;
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

// Returns the live list, not a copy. Adding, removing or sorting children changes it, so a loop
// that may do so needs its own copy.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    // std::sort does not keep equal elements in order, so arrival decides ties: z 0 arrival 5, z 0
    // arrival 7 and z -1 arrival 9 come out as 9, 5, 7.
    std::sort(children_.begin(), children_.end(), [](const Node* x, const Node* y) {
        return x->z_ < y->z_ || (x->z_ == y->z_ && x->arrival_ < y->arrival_);
    });
    childrenDirty_ = false;
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    // Arrival is left alone, so a child that returns to its former z-order also regains its former
    // place among its equals.
    z_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child && child->parent_ == this) child->setLocalZOrder(localZOrder);
}

// ---- opacity and colour ----

// Both walk up while the parents cascade, multiplying from the top down (each step cuts to a
// whole value, so the order matters). Most nodes are fully opaque and white, which leaves the value
// below unchanged and needs no multiplying.
uint8_t Node::getDisplayedOpacity() const {
    const Node* chain[64];
    int n = 0;
    const Node* top = this;
    while (top->parent_ && top->parent_->cascadeOpacity_ && n < 64) chain[n++] = top, top = top->parent_;
    // The array is full, so the parent's value is found by recursion and this node's opacity
    // applied last, the same order as the loop below.
    if (n == 64) return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
    unsigned v = top->opacity_;
    while (n > 0) {
        // With 200 at the top, 100 below it and 128 here, v goes from 200 to 78 and then to 39.
        const unsigned o = chain[--n]->opacity_;
        if (o != 255) v = o * v / 255;
    }
    return static_cast<uint8_t>(v);
}

Color3B Node::getDisplayedColor() const {
    const Node* chain[64];
    int n = 0;
    const Node* top = this;
    while (top->parent_ && top->parent_->cascadeColor_ && n < 64) chain[n++] = top, top = top->parent_;
    if (n == 64) {
        const Color3B p = parent_->getDisplayedColor();
        return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
                static_cast<uint8_t>(color_.b * p.b / 255)};
    }
    // The channels are multiplied separately: (255, 128, 0) under a parent showing (200, 200, 200)
    // gives (200, 100, 0).
    unsigned r = top->color_.r, g = top->color_.g, b = top->color_.b;
    while (n > 0) {
        const Color3B c = chain[--n]->color_;
        if (c.r != 255) r = c.r * r / 255;
        if (c.g != 255) g = c.g * g / 255;
        if (c.b != 255) b = c.b * b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// ---- transforms ----

AffineTransform Node::nodeToParentTransform() const {
    // parent point = position + R(rotation) * S(scale) * (p - anchorInPoints)
    AffineTransform t = AffineTransform::concat(AffineTransform::scaling(scaleX_, scaleY_),
                                                AffineTransform::rotationClockwise(rotation_));
    const Vec2 ap = getAnchorPointInPoints();
    // Subtracting the scaled and rotated anchor pins it to the position. A 100 by 50 node with a
    // centred anchor, scale 2, no rotation and position (200, 200) has an offset of (100, 50), so
    // its corner lands at (100, 150).
    const Vec2 off = t.applyToVector(ap);
    t.tx = position_.x - off.x;
    t.ty = position_.y - off.y;
    return t;
}

// Walks to the root on each call and caches nothing, so the result is current but costs one
// multiplication per ancestor.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = AffineTransform::concat(t, p->nodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    // For a 100 by 50 node with a centred anchor, the bottom-left corner becomes (-50, -25).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, size_.width, size_.height});
}

// ---- drawing ----

void Node::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    // Handing the product down spares each node the walk to the root that nodeToWorldTransform
    // makes.
    const AffineTransform toWorld = AffineTransform::concat(nodeToParentTransform(), parentToWorld);
    sortChildren();
    // Indexes, not iterators: drawing code that changes the tree must not crash the walk.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(r, toWorld);
    draw(r, toWorld);
    // Continues from where the first loop stopped: with z-orders -2, 0 and 3, the first child is
    // drawn before this node and the other two after it.
    for (; i < children_.size(); ++i) children_[i]->visit(r, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::setDisplayFrameByName(const std::string&) {}

// ---- actions ----

Action* Node::runAction(Action* action) {
    // On a node that is not running the action starts paused, and the resume in onEnter sets it
    // going.
    if (action) getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) {
    // Reads the action's target, so the pointer must still be valid; an action running on another
    // node is left alone.
    if (action && action->getTarget() == this) getActionManager()->removeAction(action);
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- schedules ----

void Node::scheduleUpdate(int priority) {
    // The callback holds a plain pointer to this node and no reference, which is why the
    // destructor unschedules everything.
    getScheduler()->scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::scheduleFunction(std::function<void(float)> fn, const std::string& key, float interval,
                            unsigned repeat, float delay) {
    getScheduler()->schedule(this, key, std::move(fn), interval, repeat, delay, !running_);
}

void Node::unscheduleFunction(const std::string& key) {
    getScheduler()->unschedule(this, key);
}

bool Node::isFunctionScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    getScheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

// ---- lifecycle ----

void Node::onEnter() {
    RefPtr<Node> keep(this);
    // Set before the children are walked, so a child added by a handler during the walk is entered
    // by addChild. An override must call this base version, or neither the flag nor the children
    // change.
    running_ = true;
    resume();
    // Held before the walk: a child's handler may remove a sibling (a leaving dialog closes its
    // alerts), which must not free it while it is still in the list.
    const std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (const RefPtr<Node>& c : kids) {
        // Skips children that a handler has moved away or that have already entered, so none
        // enters twice.
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
}

void Node::onExit() {
    RefPtr<Node> keep(this);
    pause();
    const std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (const RefPtr<Node>& c : kids) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
    // Cleared last, so children still see a running parent while they leave. A child removed by a
    // handler has had its onExit from detachChild, and the check above skips it.
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    const std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (const RefPtr<Node>& c : kids) c->cleanup();
}

Scheduler* Node::getScheduler() const {
    // The destructor comes through here too, so the Director must still be usable when the last
    // node dies.
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

}  // namespace engine
