/*
 * Builds the lobby scene and moves newcomers through it. A newcomer's entry is a chain:
 * startNewComerWalk fades the figure in, newComerAnimationDone sends it walking to its place, and
 * reachedFirstPointInQueue tells the world. The first two links call back through the game layer.
 * Where a person has no node or figure to animate, the world is told at once, so the chain still
 * reaches its end. adjustPersonInLobbyQueue works from the figures' positions and reports nothing.
 */
#include "scene/LobbyQueueView.h"

#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Translator.h"
#include "model/TarnPerson.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "scene/GameLayer.h"
#include "scene/PersonNode.h"

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

}  // namespace

LobbyQueueView::LobbyQueueView(GameLayer& layer, const TowerMetrics& metrics) : layer_(layer), m_(metrics) {}

LobbyQueueView::~LobbyQueueView() {
    // The listener captures this view, so it is removed before the view goes.
    if (languageListener_) engine::Translator::instance().removeListener(languageListener_);
}

// Positions are design units times the scale s, measured from the tower's left edge and base.
// Terms with (s - 1) are corrections that vanish at scale 1: the right wall stands 312 from the
// edge at s = 1 and 623 at s = 2, and the sign's letters are 13 and 23 high.
void LobbyQueueView::build(engine::Node* worldLayer, TarnWorld& world) {
    const float s = m_.s;
    const float x0 = m_.origX;
    const float y0 = m_.baseHeight;

    lobby_ = picture("lobby.png");
    lobby_->setAnchorPoint({0, 0});
    lobby_->setPosition(x0 + 66 * s, y0);
    worldLayer->addChild(lobby_);

    engine::Sprite* pillar = picture("floorleft.png");
    pillar->setAnchorPoint({0, 0});
    pillar->setPosition(x0, y0);
    worldLayer->addChild(pillar, -2);
    engine::Sprite* sideWall = picture("wall_2_2.png");
    sideWall->setAnchorPoint({0, 0});
    sideWall->setPosition(x0 + 52 * s, y0);
    worldLayer->addChild(sideWall, -2);
    engine::Sprite* rightWall = picture("wall_2_3.png");
    rightWall->setAnchorPoint({0, 0});
    rightWall->setPosition(312 * s + x0 - (s - 1), y0);
    worldLayer->addChild(rightWall);
    engine::Sprite* top = picture("lobbytop.png");
    top->setAnchorPoint({0, 0});
    top->setPosition(x0 - 27 * (s - 1), 110 * s + y0);
    worldLayer->addChild(top);

    engine::Sprite* plate = picture("elevtag.png");
    plate->setAnchorPoint({0.5f, 0});
    plate->setPosition(x0 + 25 * s + 3 * (s - 1), y0 + 37 * s);
    worldLayer->addChild(plate, -2);
    engine::LabelAtlas* door = engine::LabelAtlas::create("1", "floor_num.png", 18, 30, '0');
    door->setAnchorPoint({0.5f, 0});
    door->setPosition(x0 + 25 * s + 3 * (s - 1), y0 + 50 * s);
    worldLayer->addChild(door, -2);

    engine::LabelTTF* name = engine::LabelTTF::create(engine::tr("Lobby"), kFont, 10 * (s - 1) + 13);
    // Held by a counted reference, so the language listener can still write to the label if the
    // tower layer has let go of it.
    name_ = name;
    if (!languageListener_)
        languageListener_ = engine::Translator::instance().addListener([this] {
            if (name_) name_->setString(engine::tr("Lobby"));
        });
    name->setColor(engine::Color3B::white());
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(x0 + 170 * s, y0 + 121 * s);
    worldLayer->addChild(name);

    // The player's avatar strolls in the lobby.
    if (TarnPerson* avatar = world.getPlayerAvatar()) {
        // The avatar may not have a node yet; it is set up here and looked up again below, since
        // only a person with a node can be placed.
        if (!PersonNode::of(avatar)) avatar->setUpSceneObjects(s);
        if (PersonNode* figure = PersonNode::of(avatar)) {
            // A little further back than the queue and drawn behind it, so the owner strolls
            // behind the newcomers rather than through them.
            figure->setPosition(30 * s, m_.avatarY + kAvatarSetBack * s);
            if (figure->getParent()) figure->removeFromParentAndCleanup(false);
            lobby_->addChild(figure, 0);
            avatar->startRandomWalking();
        }
    }
}

void LobbyQueueView::startNewComerWalk(TarnPerson& person) {
    PersonNode* node = PersonNode::of(&person);
    // With nothing to animate there would be no end of a walk to report, so the arrival is
    // reported straight away.
    if (!node || !lobby_) {
        if (TarnWorld* world = layer_.getWorld()) world->reachedFirstPointInQueue();
        return;
    }
    // Leaving the old parent may drop the last reference to the node; this one keeps it alive
    // until the lobby holds it.
    engine::RefPtr<engine::Node> keep(node);
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    node->setPosition(218 * m_.s, m_.avatarY);
    person.setOpacity(0);
    // Taking the absolute value first means a figure that already faces left is not flipped back
    // to the right.
    node->setScaleX(-std::fabs(node->getScaleX()));  // facing left, towards the car
    lobby_->addChild(node, 1);
    node->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.5f),
         engine::CallFunc::create(&layer_, &GameLayer::newComerAnimationDone, &person)}));
}

void LobbyQueueView::newComerAnimationDone(engine::Ref* object) {
    auto* person = dynamic_cast<TarnPerson*>(object);
    TarnWorld* world = layer_.getWorld();
    if (!person || !world) return;
    const int n = static_cast<int>(world->getComersQueue().size());
    person->displayWaitingLabelInLobby();
    if (AvatarSprite* figure = PersonNode::figureOf(person)) {
        // The fuller the queue, the shorter the walk: 6 with one person in the queue, 4 with
        // three. The figure calls the layer when it arrives.
        figure->walk2LobbyWaitingQueue(7 - n, &layer_, &GameLayer::reachedFirstPointInQueue, person);
    } else {
        reachedFirstPointInQueue(person);
    }
}

// The person is not used: the world is told only that a walk into the queue has ended.
void LobbyQueueView::reachedFirstPointInQueue(engine::Ref*) {
    if (TarnWorld* world = layer_.getWorld()) world->reachedFirstPointInQueue();
}

// Stopping the node's actions also cuts off an entry fade still running from startNewComerWalk,
// and with it the call that would start the walk.
void LobbyQueueView::stopFigureAnimations(TarnPerson& person) {
    if (PersonNode* node = PersonNode::of(&person)) {
        node->stopAllActions();
        node->setStrollPending(false);
    }
    if (AvatarSprite* figure = PersonNode::builtFigureOf(&person)) figure->stopWalking();
}

void LobbyQueueView::detachFromLobby(TarnPerson& person) {
    PersonNode* node = PersonNode::of(&person);
    // Taken out without cleanup; ending the figure's actions is the job of stopFigureAnimations.
    if (node && node->getParent()) node->removeFromParentAndCleanup(false);
}

void LobbyQueueView::adjustPersonInLobbyQueue(TarnWorld& world) {
    const float s = m_.s;
    const auto& queue = world.getComersQueue();
    for (size_t i = 0; i < queue.size(); ++i) {
        PersonNode* node = PersonNode::of(queue[i].get());
        AvatarSprite* figure = node ? node->getFigure() : nullptr;
        if (!figure) continue;
        // Works the place out from where the figure stands: places are 25 s apart, starting at 18
        // s. With s = 2, x = 86 gives 51 / 50, so place 1. The added point keeps a figure standing
        // a fraction short of its place from being counted one place lower.
        const int place = static_cast<int>((node->getPositionX() + 1 - 18 * s) / (25 * s));
        // Only figures behind their index move up, by the difference: at place 1 with index 0, one
        // place. No callback is passed, so closing up is not reported as an arrival.
        if (place > static_cast<int>(i)) {
            figure->walk2LobbyWaitingQueue(place - static_cast<int>(i), nullptr, AvatarSprite::Selector(),
                                           nullptr);
        }
    }
}
