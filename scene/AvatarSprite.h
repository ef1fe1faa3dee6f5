#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "scene/WalkStepParam.h"

class TarnPerson;
class TarnSpriteHolder;

// One person drawn as a jointed paper doll: body, head (carrying nose-and-mouth and hair), two
// arms and two feet, each a picture on the same canvas, turned about its joint. In the tower the
// figure is a child of its person's node and walks it sideways in steps of 1.6 s with swinging
// limbs; dialogs use still figures as portraits.
//
// Walking moves the figure's parent (the person node), so labels on the person move along.
// Every action the figure runs is built once and kept in its action cache, then reset and run
// again: a figure allocates nothing once it has walked each kind of step.
//
// Starting a behaviour (stroll, exit, queue, out-and-back) replaces whatever walk, pause or step
// was in progress; the figure goes on from where it stands.
class AvatarSprite : public engine::Sprite {
  public:
    using Selector = WalkStepParam::Selector;

    static constexpr float kScale = 0.86f;
    static constexpr float kStepDuration = 0.4f;  // a quarter swing; one step is four
    static constexpr int kStayPointCount = 8;
    static constexpr int kStepsPerStayPoint = 1;
    static constexpr int kExitSteps = 6;
    static constexpr float kBuyerPause = 2.0f;

    // `person` is borrowed (the person owns its figure). A still figure does not breathe.
    static AvatarSprite* create(TarnPerson* person, bool still);
    ~AvatarSprite() override;

    // Reloads every part picture from the person's look (frames must be loaded already).
    void refreshAvatar();
    // Negates the horizontal scale.
    void reverseFaceDirection();
    // Own opacity and the same on every part, so the figure fades as one.
    void setOpacity(uint8_t opacity) override;

    // Stroll between the stay points at random, pausing now and then.
    void startRandomWalking();
    // Decides the next stroll move after a leg (value 0) or after a pause (value 1).
    void goNextState(int value);
    void walk2StayPoint(int index);
    // Six steps towards larger x, then `sel(target, object)`.
    void walk2DoorExitWithtarget(engine::Ref* target, Selector sel, engine::Ref* object);
    // `steps` steps towards smaller x (the lobby mirrors the person node), then the call.
    void walk2LobbyWaitingQueue(int steps, engine::Ref* target, Selector sel, engine::Ref* object);
    // Six steps out, a 2 s pause, six steps back, then the call.
    void walkOneRoundWithtarget(engine::Ref* target, Selector sel, engine::Ref* object);
    void stayAWhile();
    void turnAround();
    // Runs the next step of the leg in `param`, or makes its end call when no steps are left.
    void walk2Direction(WalkStepParam* param);
    // Stops any walk, pause or step in progress (breathing goes on). No call-back is made.
    void stopWalking();
    // A figure removed for good walks no more: its walk record lets go of the floor, world or
    // person it would have called, which would otherwise hold the figure in a cycle.
    void cleanup() override;

    // Member-function forms: `target->method(object)` when the leg ends.
    template <typename T>
    void walk2DoorExitWithtarget(T* target, void (T::*method)(engine::Ref*), engine::Ref* object) {
        walk2DoorExitWithtarget(target, WalkStepParam::selector(method), object);
    }
    template <typename T>
    void walk2LobbyWaitingQueue(int steps, T* target, void (T::*method)(engine::Ref*), engine::Ref* object) {
        walk2LobbyWaitingQueue(steps, target, WalkStepParam::selector(method), object);
    }
    template <typename T>
    void walkOneRoundWithtarget(T* target, void (T::*method)(engine::Ref*), engine::Ref* object) {
        walkOneRoundWithtarget(target, WalkStepParam::selector(method), object);
    }

    // Action cache. A handed-out action has been stopped wherever it ran and rewound.
    engine::Action* getReuseAction(const std::string& key);
    void addReuseAction(const std::string& key, engine::Action* action);
    // How many actions this figure has built into its cache.
    size_t builtActionCount() const { return built_; }

    // Geometry of the stroll, in the floor's coordinates.
    float getLayoutScale() const { return scale_; }
    float getStepLength() const { return stepLength_; }
    float stayPointX(int index) const { return 30 * scale_ + index * stepLength_; }
    int getStayIndex() const { return stayIndex_; }
    void setStayIndex(int index) { stayIndex_ = index; }
    // Stands the person node at stay point `index` on the baseline `y` (the floor's coordinates).
    void placeAtStayPoint(int index, float y);
    WalkStepParam* getWalkParam() const { return param_.get(); }
    bool isStill() const { return still_; }
    TarnPerson* getPerson() const { return person_; }
    // The person is going away; the figure keeps its pictures but no longer reads its look.
    void forgetPerson() { person_ = nullptr; }

    // The parts, for inspection.
    enum Part { kBody, kHead, kLeftArm, kRightArm, kLeftFoot, kRightFoot, kNoseMouth, kHair, kPartCount };
    engine::Sprite* part(Part p) const { return parts_[p]; }

  protected:
    AvatarSprite(TarnPerson* person, bool still);

  private:
    void build();
    void layoutParts();
    // The node a walk moves: the person node, or the figure itself when it has no parent.
    engine::Node* walker();
    // Ends whatever walk, pause or step is in progress before a new behaviour starts.
    void cancelWalk();
    void runPending(engine::Action* action);
    void swingLimbs(bool walkLeft);
    void faceRight(bool right);  // right: towards larger x
    void endLeg(WalkStepParam* param);

    TarnPerson* person_;
    bool still_;
    float scale_ = 1;
    float stepLength_ = 0;
    int stayIndex_ = 0;
    std::array<engine::Sprite*, kPartCount> parts_{};  // children (retained by the node tree)
    TarnSpriteHolder* head_ = nullptr;
    engine::RefPtr<WalkStepParam> param_;
    std::unordered_map<std::string, engine::RefPtr<engine::Action>> cache_;
    size_t built_ = 0;
    engine::Action* pending_ = nullptr;  // cached move, pause or stay now running on the walker
    engine::Action* swing_ = nullptr;    // cached swing of the limbs, run on the body
};
