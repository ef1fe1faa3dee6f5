/*
 * Moves person figures between a floor's view, a hidden stage and no parent at all, and runs the
 * timed steps of deliveries and visitors' departures. showOnFloor and takeOffTower choose the
 * place from whether the floor has a view and from the person's status; enterFloor and leaveFloor
 * use them as a view comes and goes. The timed steps run on the figure, or on the game layer when
 * the person has no figure, so the call-backs come either way.
 */
#include "scene/ResidentFigures.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "scene/FloorSubtree.h"
#include "scene/GameLayer.h"
#include "scene/PersonNode.h"
#include "scene/ShopView.h"
#include "scene/WorldLayer.h"

ResidentFigures::ResidentFigures(GameLayer& layer, const TowerMetrics& metrics)
    : layer_(layer), m_(metrics) {}

namespace {
// The person's animation reports to the world: the delivery of a newcomer, a visitor's stay.
bool drivesWorld(const TarnPerson& person) {
    const int32_t status = person.getStatus();
    return status == PersonStatusArriving || status == PersonStatusVisiting || status == PersonStatusMovingIn;
}
}  // namespace

void ResidentFigures::showOnFloor(TarnPerson& person, TarnShop& shop) {
    PersonNode* figure = PersonNode::of(&person);
    if (!figure) return;
    ShopView* view = layer_.viewForShop(shop);
    if (!view) {
        takeOffTower(person);
        return;
    }
    if (figure->getParent() == view) return;
    // Between leaving one parent and joining the next no parent holds the figure; this reference
    // keeps it alive.
    engine::RefPtr<engine::Node> keep(figure);
    if (figure->getParent()) figure->removeFromParentAndCleanup(false);  // its animations go on
    view->addChild(figure, 1);
    // Starts a stroll asked for while the figure had no parent, and clears the flag so that it
    // starts only once. This comes before the pause below, so that on a hidden floor the new
    // stroll is held as well.
    if (figure->isStrollPending()) {
        figure->setStrollPending(false);
        figure->getFigure()->startRandomWalking();
    }
    // A floor out of view keeps its figures still until it is shown.
    if (!view->isVisible()) FloorSubtree::pause(figure);
}

void ResidentFigures::takeOffTower(TarnPerson& person) {
    PersonNode* figure = PersonNode::of(&person);
    if (!figure) return;
    engine::RefPtr<engine::Node> keep(figure);
    // Nothing waits for this figure's animation, so it simply leaves the scene. Without cleanup
    // its actions are kept and go on when it is shown again.
    if (!drivesWorld(person)) {
        if (figure->getParent()) figure->removeFromParentAndCleanup(false);
        return;
    }
    // The stage is made at first need and then reused. While there is no tower layer to hold it,
    // the figure stays where it is.
    if (!stage_) {
        engine::Node* tower = layer_.getWorldLayer();
        if (!tower) return;
        stage_ = engine::Node::create();
        stage_->setVisible(false);
        tower->addChild(stage_);
    }
    if (figure->getParent() == stage_) return;
    if (figure->getParent()) figure->removeFromParentAndCleanup(false);
    stage_->addChild(figure);
    // The figure may come from a floor out of view, where showOnFloor paused it. Left paused, it
    // would never reach the call-backs the world waits for.
    FloorSubtree::resume(figure);
}

void ResidentFigures::enterFloor(TarnWorld& world, TarnShop& shop) {
    const int32_t id = shop.getShopID();
    // A person can be listed at one shop as resident and at another as worker, so only the shop
    // where the figure belongs now may take it. Someone listed twice at the same shop is no
    // problem: the second showOnFloor finds the figure already there.
    auto show = [&](TarnPerson* person) {
        if (person && person->getFigureShopID() == id) showOnFloor(*person, shop);
    };
    for (int32_t resident : shop.getResidents()) show(world.personFromID(resident));
    for (int32_t worker : shop.getWorkers()) show(world.personFromID(worker));
    for (const auto& visitor : shop.getVisitors()) show(visitor.get());
}

void ResidentFigures::leaveFloor(ShopView& view) {
    // Copied first: taking a figure off changes the list.
    std::vector<engine::RefPtr<PersonNode>> figures;
    for (engine::Node* child : view.getChildren()) {
        // Nodes whose person has been forgotten stay on the view, since takeOffTower needs a
        // person to find the figure.
        if (auto* figure = dynamic_cast<PersonNode*>(child); figure && figure->getPerson())
            figures.emplace_back(figure);
    }
    TarnShop* shop = view.getShop();
    for (const auto& figure : figures) {
        TarnPerson* person = figure->getPerson();
        if (shop && person == shop->getCurrentBuyer()) continue;  // the view sees its buyer out
        takeOffTower(*person);
    }
}

void ResidentFigures::detach(TarnPerson& person) {
    PersonNode* figure = PersonNode::of(&person);
    // No cleanup, unlike remove: the figure can be put on a floor again with its animations
    // intact.
    if (figure && figure->getParent()) figure->removeFromParentAndCleanup(false);
}

void ResidentFigures::remove(TarnPerson& person) {
    PersonNode* figure = PersonNode::of(&person);
    if (!figure) return;
    // Asks only for a figure already built; figureOf would make one just to stop it.
    if (AvatarSprite* walker = PersonNode::builtFigureOf(&person)) walker->stopWalking();
    // Otherwise a later showOnFloor would start the old stroll.
    figure->setStrollPending(false);
    figure->stopAllActions();
    // Cleaned up also when already taken off its floor: the walk record lets go of the person.
    if (figure->getParent())
        figure->removeFromParentAndCleanup(true);
    else
        figure->cleanup();
}

void ResidentFigures::placeAtEntry(TarnPerson& person) {
    if (PersonNode* figure = PersonNode::of(&person)) figure->setPosition(30 * m_.s, m_.avatarY);
}

namespace {
// A step of a figure's animation, or a pause as long when there is no figure to animate: the
// world's call-backs keep their timing either way.
engine::ActionInterval* step(bool drawn, engine::ActionInterval* action, float seconds) {
    return drawn ? action : engine::DelayTime::create(seconds);
}
}  // namespace

void ResidentFigures::startDelivery(TarnWorld& world, TarnPerson& person, TarnShop& shop) {
    PersonNode* figure = PersonNode::of(&person);
    const bool drawn = figure != nullptr;
    engine::Node* runner = drawn ? static_cast<engine::Node*>(figure) : &layer_;
    // The sequence outlives this call, so its call-backs hold counted references to the world, the
    // floor and the person.
    engine::RefPtr<TarnWorld> w(&world);
    engine::RefPtr<TarnShop> floor(&shop);
    engine::RefPtr<TarnPerson> who(&person);
    // Counted from the start, the fade-out is reported at 1.5 s, the facing is reset at 2 s and
    // the move-in is reported at 4 s. The move to the entry lies between the two fades, while the
    // figure is transparent.
    runner->runAction(engine::Sequence::create({
        step(drawn, engine::FadeOut::create(1.5f), 1.5f),
        engine::CallFunc::create([w, floor] { w->unloadNewComerFadeoutDone(floor.get()); }),
        step(drawn, engine::MoveTo::create(0.5f, {30 * m_.s, m_.avatarY}), 0.5f),
        engine::CallFunc::create([w, who] { w->resetNewComerFacing(who.get()); }),
        step(drawn, engine::FadeIn::create(2), 2),
        engine::CallFunc::create([w, who] { w->personMovedIn(who.get()); }),
    }));
}

void ResidentFigures::walkVisitorOut(TarnPerson& person) {
    // figureOf builds the figure if the person has a node, so the timed wait below is only for a
    // person without one.
    if (AvatarSprite* walker = PersonNode::figureOf(&person)) {
        walker->walk2DoorExitWithtarget(&layer_, &GameLayer::visitorReachedDoor, &person);
        return;
    }
    // Makes the same call after the time the walk would take, 9.6 s, and keeps the person alive
    // until then.
    engine::RefPtr<TarnPerson> who(&person);
    GameLayer* layer = &layer_;
    layer_.runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWalkOutSeconds),
         engine::CallFunc::create([layer, who] { layer->visitorReachedDoor(who.get()); })}));
}

void ResidentFigures::fadeOutVisitor(TarnWorld& world, TarnPerson& person) {
    PersonNode* figure = PersonNode::of(&person);
    const bool drawn = figure != nullptr;
    engine::Node* runner = drawn ? static_cast<engine::Node*>(figure) : &layer_;
    engine::RefPtr<TarnWorld> w(&world);
    engine::RefPtr<TarnPerson> who(&person);
    // The world hears of the departure after 2 s, whether or not there is a figure to fade.
    runner->runAction(
        engine::Sequence::create({step(drawn, engine::FadeOut::create(2), 2),
                                  engine::CallFunc::create([w, who] { w->visitorMovedOut(who.get()); })}));
}
