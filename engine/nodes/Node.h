#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Touch;

// A scene-graph node. Positions are in points with the origin at the bottom-left and y up;
// rotation is in degrees, clockwise positive. The node is placed so that its anchor point
// (normalised over the content size) sits at `position` in the parent's space.
//
// Children are retained and kept sorted by local z-order, equal z in the order they were added.
// Actions and schedules of a node only advance while the node is in a running scene: they are
// paused when the node leaves (onExit) and resumed when it enters (onEnter). `cleanup` (done by
// removal with cleanup) stops them for good.
class Node : public Ref {
  public:
    Node();
    static Node* create();
    ~Node() override;

    // Geometry.
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    virtual void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return size_; }
    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    // The x scale; use getScaleX/getScaleY when they differ.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool v);
    bool isVisible() const { return visible_; }

    // Identity.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    static constexpr int kInvalidTag = -1;

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Sorted by z-order, then order of addition.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    void setZOrder(int z) { setLocalZOrder(z); }
    int getZOrder() const { return z_; }
    // Changes the z-order of one of this node's children.
    void reorderChild(Node* child, int localZOrder);

    // Opacity and colour. A node passes its displayed opacity/colour on to its children while
    // the cascade flag is on (the default for every node except colour layers).
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Transforms and point conversion.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Same, with node points measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space (axis-aligned box when rotated).
    Rect getBoundingBox() const;

    // Drawing: children with z < 0, then `draw`, then the other children; invisible nodes are
    // skipped with their subtree.
    virtual void visit(Renderer& r, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& r, const AffineTransform& nodeToWorld);
    // Frame swap used by frame animations; nodes that show sheet frames override both.
    virtual void setDisplayFrameByName(const std::string& frameName);
    virtual std::string getDisplayFrameName() const { return {}; }

    // Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Schedules. `update` runs every frame after scheduleUpdate; member timers are keyed by the
    // member function, function timers by a name.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        scheduleFunction([self, method](float dt) { (self->*method)(dt); }, memberKey(method), interval,
                         repeat, delay);
    }
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unscheduleFunction(memberKey(method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isFunctionScheduled(memberKey(method));
    }
    void scheduleFunction(std::function<void(float)> fn, const std::string& key, float interval = 0,
                          unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    void unscheduleFunction(const std::string& key);
    bool isFunctionScheduled(const std::string& key) const;
    void unscheduleAllSelectors();

    // Pauses/resumes this node's actions and schedules (not its children's).
    void pause();
    void resume();
    void pauseSchedulerAndActions() { pause(); }
    void resumeSchedulerAndActions() { resume(); }

    // Lifecycle.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and schedules of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

  private:
    template <typename M>
    static std::string memberKey(M method) {
        std::string key(sizeof(M) + 2, '\0');
        key[0] = '#';
        key[1] = 'm';
        std::memcpy(key.data() + 2, &method, sizeof(M));
        return key;
    }
    void insertChild(Node* child, int z);
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    int tag_ = kInvalidTag;
    std::string name_;
    int z_ = 0;
    uint64_t arrival_ = 0;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    bool running_ = false;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;  // retained
    mutable bool childrenDirty_ = false;
};

}  // namespace engine
