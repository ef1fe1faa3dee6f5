/*
 * Builds a figure from separate part pictures turning on joints, and walks it about one step at a
 * time. A walk function fills the single record param_ with a step count, a direction and an end
 * call; walk2Direction then runs one step, is called back when it ends, and goes on until the
 * count is used up and endLeg makes the end call. In random walking that call picks the next move,
 * so the figure keeps going until it is cancelled. As all walks share param_ and pending_, one can
 * run at a time, and functions that begin a new walk from outside call cancelWalk first. Steps,
 * pauses and swings are built once and reused from cache_.
 */
#include "scene/AvatarSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "model/TarnPerson.h"
#include "scene/Breathing.h"
#include "scene/LimbSwing.h"
#include "scene/RandomDelayTime.h"
#include "uikit/KitHost.h"
#include "uikit/TarnSpriteHolder.h"

namespace {

// Joints in points from the canvas's top-left corner, at layout scale 1.
constexpr engine::Vec2 kLeftHip{37, 50};
constexpr engine::Vec2 kRightHip{33, 50};
constexpr engine::Vec2 kLeftShoulder{38, 43};
constexpr engine::Vec2 kRightShoulder{33, 43};
constexpr engine::Vec2 kNeck{33, 43};
// Canvas of the part pictures, used when the head picture is missing.
constexpr engine::Size kCanvas{64, 80};

// Limbs with firstLimb set swing together and opposite to the others, so the right foot goes with
// the left arm. forward and back are the largest angles to either side of rest.
struct Limb {
    AvatarSprite::Part part;
    bool firstLimb;
    float forward, back;
};
constexpr Limb kLimbs[5] = {
    {AvatarSprite::kRightFoot, true, 30, 20}, {AvatarSprite::kLeftFoot, false, 30, 20},
    {AvatarSprite::kLeftArm, true, 20, 20},   {AvatarSprite::kRightArm, false, 20, 20},
    {AvatarSprite::kHead, false, 3, 3},
};

// Indexed by AvatarSprite::Part, so the entries must stay in the order of that enum.
constexpr int32_t kPartImage[AvatarSprite::kPartCount] = {
    BodyPartBody,     BodyPartHead,      BodyPartLeftArm,   BodyPartRightArm,
    BodyPartLeftFoot, BodyPartRightFoot, BodyPartNoseMouth, BodyPartHair,
};

}  // namespace

AvatarSprite::AvatarSprite(TarnPerson* person, bool still) : person_(person), still_(still) {}

AvatarSprite* AvatarSprite::create(TarnPerson* person, bool still) {
    auto* figure = new AvatarSprite(person, still);
    figure->autorelease();
    figure->build();
    return figure;
}

AvatarSprite::~AvatarSprite() {
    // A cached step may still run on the person node; it must not call back into a freed figure.
    for (auto& [key, action] : cache_)
        if (action->isRunning()) action->reset();
}

void AvatarSprite::build() {
    const float personScale = person_ ? person_->getLayoutScale() : 0;
    scale_ = personScale > 0 ? personScale : KitHost::shopScale();
    // Seven steps cover the way from x = 30 to x = 230 at layout scale 1, about 28.6 points a
    // step.
    stepLength_ = (230 * scale_ - 30 * scale_) / 7;
    param_ = engine::RefPtr<WalkStepParam>::adopt(new WalkStepParam(this));
    param_->setSig("internal");
    // Parts get their own values; the parent's opacity is handed down explicitly.
    setCascadeOpacityEnabled(false);
    setAnchorPoint({0, 0});

    // All parts must exist before refreshAvatar, which sets pictures on them and reads the head's
    // size for the layout.
    for (int p = 0; p < kPartCount; ++p) {
        engine::Sprite* s = p == kHead ? static_cast<engine::Sprite*>(head_ = TarnSpriteHolder::create())
                                       : engine::Sprite::create();
        parts_[p] = s;
    }
    // Nose, mouth and hair are children of the head, so they follow its swing and its breathing
    // without actions of their own.
    head_->addChild(parts_[kNoseMouth]);
    head_->addChild(parts_[kHair]);
    refreshAvatar();
    // Back to front.
    for (Part p : {kRightArm, kRightFoot, kLeftFoot, kBody, kHead, kLeftArm}) addChild(parts_[p]);
    setScale(kScale);

    if (!still_) {
        head_->runAction(Breathing::create(0.4f, 1.04f, 0.96f));
    }
}

void AvatarSprite::refreshAvatar() {
    // Without a person, or for a part without a picture name, the sprite keeps what it shows, but
    // the layout is still done.
    if (person_) {
        for (int p = 0; p < kPartCount; ++p)
            if (auto name = person_->imagePartName(kPartImage[p])) parts_[p]->setDisplayFrameByName(*name);
    }
    layoutParts();
}

void AvatarSprite::layoutParts() {
    const float s = scale_;
    engine::Size canvas = head_->getContentSize();
    if (canvas.width <= 0 || canvas.height <= 0) canvas = {kCanvas.width * s, kCanvas.height * s};
    const float w = canvas.width, h = canvas.height;
    const struct {
        Part part;
        engine::Vec2 joint;
    } jointed[] = {{kLeftFoot, kLeftHip},
                   {kRightFoot, kRightHip},
                   {kLeftArm, kLeftShoulder},
                   {kRightArm, kRightShoulder},
                   {kHead, kNeck}};
    for (const auto& j : jointed) {
        // Joints are measured from the top and anchors from the bottom, hence 1 - y. At scale 1 on
        // a 64 x 80 canvas the left hip (37, 50) gives the anchor (0.578, 0.375) and the position
        // (5, -10). That offset cancels the shift of the anchor, so at rotation 0 the part
        // canvases lie exactly over each other, while a rotation turns the part about its joint.
        const engine::Vec2 anchor{j.joint.x * s / w, 1 - j.joint.y * s / h};
        parts_[j.part]->setAnchorPoint(anchor);
        parts_[j.part]->setPosition((anchor.x - 0.5f) * w, (anchor.y - 0.5f) * h);
    }
    parts_[kBody]->setPosition(0, 0);
    const engine::Size hs = head_->getContentSize();
    // These positions are in the head's own space, which starts at its lower left corner, so half
    // its size is the middle.
    for (Part p : {kNoseMouth, kHair}) parts_[p]->setPosition(hs.width / 2, hs.height / 2);
}

void AvatarSprite::reverseFaceDirection() {
    setScaleX(-getScaleX());
}

void AvatarSprite::setOpacity(uint8_t opacity) {
    engine::Sprite::setOpacity(opacity);
    for (Part p : {kBody, kHead, kLeftArm, kRightArm, kLeftFoot, kRightFoot}) parts_[p]->setOpacity(opacity);
}

// ---- walking ---------------------------------------------------------------------------------

engine::Node* AvatarSprite::walker() {
    // Looked up at each use, since the figure can be put under another parent. Moving the parent
    // carries along whatever else hangs on it; a figure without one moves itself.
    return getParent() ? getParent() : this;
}

void AvatarSprite::placeAtStayPoint(int index, float y) {
    // Index and position are set together because walk2StayPoint works out its distance from
    // stayIndex_, not from where the node really is.
    stayIndex_ = index;
    walker()->setPosition(stayPointX(index), y);
}

void AvatarSprite::faceRight(bool right) {
    // Taking the absolute value makes the call repeatable: facing right twice still faces right,
    // whereas reverseFaceDirection flips at each call.
    const float sx = std::fabs(getScaleX());
    setScaleX(right ? -sx : sx);  // the pictures face left
}

void AvatarSprite::cancelWalk() {
    if (pending_) {
        engine::Action* a = pending_;
        pending_ = nullptr;
        if (a->isRunning()) {
            a->reset();
            // The step was cut short: bring the limbs back to rest.
            if (swing_ && swing_->isRunning()) swing_->reset();
            for (const Limb& limb : kLimbs) parts_[limb.part]->setRotation(0);
        }
    }
}

void AvatarSprite::stopWalking() {
    cancelWalk();
}

void AvatarSprite::cleanup() {
    // stopWalking leaves the end call in param_, to be overwritten by the next walk. Here it is
    // cleared too, as its target can be the figure itself.
    cancelWalk();
    if (param_) param_->clearCalls();
    engine::Sprite::cleanup();
}

void AvatarSprite::runPending(engine::Action* action) {
    // Recorded so that cancelWalk can find the action; one started without this would run on
    // beside the next walk.
    pending_ = action;
    walker()->runAction(action);
}

void AvatarSprite::startRandomWalking() {
    cancelWalk();
    goNextState(0);
}

void AvatarSprite::goNextState(int value) {
    const uint32_t r = engine::Random::next();
    // At value 0 the figure pauses one time in three. After a pause it comes back with value 1,
    // which skips this branch, so two pauses never follow each other.
    if (value == 0 && r % 3 == 0) {
        const std::string key = "stay_random";
        engine::Action* pause = getReuseAction(key);
        if (!pause) {
            pause = engine::Sequence::create({RandomDelayTime::action(), engine::CallFunc::create([this] {
                                                  // Cleared before going on, since walk2StayPoint
                                                  // calls cancelWalk, which would otherwise reset the
                                                  // sequence this call is running in.
                                                  pending_ = nullptr;
                                                  goNextState(1);
                                              })});
            addReuseAction(key, pause);
        }
        runPending(pause);
        return;
    }
    const int n = kStayPointCount;
    // Picks any stay point but the present one. With 5 points and index 2, (2 + 1 + 0..3) % 5
    // gives 3, 4, 0 or 1. There must be at least two points, or the remainder is taken by zero.
    const int next = static_cast<int>((stayIndex_ + 1 + engine::Random::next() % (n - 1)) % n);
    walk2StayPoint(next);
}

void AvatarSprite::walk2StayPoint(int index) {
    cancelWalk();
    param_->setTarget(this);
    param_->setSel(
        [](engine::Ref* target, engine::Ref*) { static_cast<AvatarSprite*>(target)->goNextState(0); });
    param_->setObject(nullptr);
    const bool right = stayIndex_ < index;
    faceRight(right);
    param_->setBWalkLeft(!right);
    // Going from index 1 to index 4 takes 3 x kStepsPerStayPoint steps to the right; the way back
    // takes as many to the left.
    param_->setWalkCycle((right ? index - stayIndex_ : stayIndex_ - index) * kStepsPerStayPoint);
    // Recorded before the first step: a leg of no steps decides the next move at once.
    stayIndex_ = index;
    walk2Direction(param_.get());
}

void AvatarSprite::walk2DoorExitWithtarget(engine::Ref* target, Selector sel, engine::Ref* object) {
    cancelWalk();
    param_->setTarget(target);
    param_->setSel(std::move(sel));
    param_->setObject(object);
    param_->setSig("walk2exit");
    param_->setWalkCycle(kExitSteps);
    param_->setBWalkLeft(false);
    faceRight(true);
    walk2Direction(param_.get());
}

void AvatarSprite::walk2LobbyWaitingQueue(int steps, engine::Ref* target, Selector sel, engine::Ref* object) {
    cancelWalk();
    param_->setTarget(target);
    param_->setSel(std::move(sel));
    param_->setObject(object);
    param_->setSig("walk2queue");
    // With steps at 0 or below no step is run, and sel is called before this function returns.
    param_->setWalkCycle(steps);
    param_->setBWalkLeft(true);
    faceRight(true);  // the lobby mirrors the person node, so the figure faces its way
    walk2Direction(param_.get());
}

void AvatarSprite::walkOneRoundWithtarget(engine::Ref* target, Selector sel, engine::Ref* object) {
    cancelWalk();
    // The caller's end call waits in the final slots while the ordinary ones lead to stayAWhile.
    // The round is: kExitSteps to the right, a pause, then turnAround and the walk back.
    param_->setTargetFinal(target);
    param_->setSelFinal(std::move(sel));
    param_->setObjectFinal(object);
    param_->setTarget(this);
    param_->setSel([](engine::Ref* t, engine::Ref*) { static_cast<AvatarSprite*>(t)->stayAWhile(); });
    param_->setObject(nullptr);
    param_->setSig("walk2exit");
    param_->setWalkCycle(kExitSteps);
    param_->setBWalkLeft(false);
    faceRight(true);
    walk2Direction(param_.get());
}

void AvatarSprite::stayAWhile() {
    const std::string key = "stayAWhile";
    engine::Action* stay = getReuseAction(key);
    if (!stay) {
        stay = engine::Sequence::create(
            {engine::DelayTime::create(kBuyerPause), engine::CallFunc::create([this] {
                 pending_ = nullptr;
                 turnAround();
             })});
        addReuseAction(key, stay);
    }
    // The pause counts as pending like a step, so cancelWalk can break off the round in the middle
    // too.
    runPending(stay);
}

void AvatarSprite::turnAround() {
    param_->setTarget(param_->getTargetFinal());
    param_->setSel(param_->getSelFinal());
    param_->setObject(param_->getObjectFinal());
    param_->setTargetFinal(nullptr);  // handed over to the walk back
    param_->setSelFinal(nullptr);
    param_->setObjectFinal(nullptr);
    param_->setSig("walk2exit");
    // As many steps as on the way out, so the walk ends at the x it began from.
    param_->setWalkCycle(kExitSteps);
    param_->setBWalkLeft(true);
    faceRight(false);
    walk2Direction(param_.get());
}

void AvatarSprite::walk2Direction(WalkStepParam* param) {
    if (!param) return;
    engine::RefPtr<AvatarSprite> keep(this);  // the end call may drop the figure
    pending_ = nullptr;                       // the previous step, if any, has ended
    if (param->getWalkCycle() <= 0) {
        endLeg(param);
        return;
    }
    const int direction = param->getBWalkLeft() ? -1 : 1;
    // Counted down before the step runs: a count of 3 gives steps with 2, 1 and 0 left, and the
    // fourth call ends the leg.
    param->setWalkCycle(param->getWalkCycle() - 1);

    // The step's length and time are the figure's own, so the kind of walk and the way name it.
    std::string key = "walk2Direction_";
    key += param->getSig();
    key += direction < 0 ? "_left" : "_right";
    // The cached step reads the count and the end call from param when it finishes, so neither has
    // to be in the key. For a leg of several steps, this same sequence is reset and started again
    // from its own last callback.
    engine::Action* move = getReuseAction(key);
    if (!move) {
        move =
            engine::Sequence::create({engine::MoveBy::create(4 * kStepDuration, {stepLength_ * direction, 0}),
                                      engine::CallFunc::create([this, param] { walk2Direction(param); })});
        addReuseAction(key, move);
    }
    runPending(move);
    swingLimbs(param->getBWalkLeft());
}

void AvatarSprite::endLeg(WalkStepParam* param) {
    // Copied first: the call may start a new leg, which overwrites the record.
    engine::RefPtr<engine::Ref> target(param->getTarget());
    engine::RefPtr<engine::Ref> object(param->getObject());
    const Selector sel = param->getSel();
    // A finished leg holds on to nothing: a person kept here would outlive its visit.
    param->setTarget(nullptr);
    param->setObject(nullptr);
    param->setSel(nullptr);
    if (sel) sel(target.get(), object.get());
}

void AvatarSprite::swingLimbs(bool walkLeft) {
    const std::string key = walkLeft ? "swing_left" : "swing_right";
    engine::Action* swing = getReuseAction(key);
    if (!swing) {
        // Walking left swings the first limb of each pair forward (positive) first, then back;
        // walking right the other way round.
        const float d = walkLeft ? 1.0f : -1.0f;
        std::vector<LimbSwing::Limb> limbs;
        for (const Limb& limb : kLimbs) {
            // Walking left, the right foot gets 30, 0, -20, 0 and the left foot -20, 0, 30, 0.
            // Walking right, they get -30, 0, 20, 0 and 20, 0, -30, 0.
            const float first = limb.firstLimb ? d * limb.forward : -d * limb.back;
            const float third = limb.firstLimb ? -d * limb.back : d * limb.forward;
            limbs.push_back({parts_[limb.part], {first, 0, third, 0}});
        }
        swing = LimbSwing::create(kStepDuration, std::move(limbs));
        addReuseAction(key, swing);
    }
    // The swing for the other direction turns the same parts, so it has to stop before this one
    // starts.
    if (swing_ && swing_ != swing && swing_->isRunning()) swing_->reset();
    swing_ = swing;
    // The body turns no part of its own; it carries the swing so that it pauses with the figure.
    parts_[kBody]->runAction(swing);
}

// ---- action cache ----------------------------------------------------------------------------

engine::Action* AvatarSprite::getReuseAction(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    // Reset before it is handed out, so the caller can run it from the beginning. There is one
    // action per key, so asking for it also ends a run still going on.
    it->second->reset();
    return it->second.get();
}

void AvatarSprite::addReuseAction(const std::string& key, engine::Action* action) {
    if (!action) return;
    cache_[key] = action;
    // Counts the actions added and not their uses, so it stops rising once the kinds of walk in
    // use are cached.
    ++built_;
}
