/*
 * Edits a person's job or home, updating the ids kept on the person and on the floors and then the
 * figure on screen. Eviction runs through firing first, so a worker loses the job before the home.
 * The model is changed before the figure is shown, and refused calls return false without showing
 * anything.
 */
#include "ui/WorldJobs.h"

#include <algorithm>

#include "engine/nodes/Node.h"
#include "model/ShopObserver.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"
#include "scene/ShopView.h"
#include "ui/PageKit.h"

namespace {
// Takes the figure off the floor it is shown on.
void detachFigure(TarnPerson* person) {
    auto* figure = dynamic_cast<engine::Node*>(person->getAvatar());
    engine::Node* parent = figure ? figure->getParent() : nullptr;
    if (!parent) return;
    // Holds the figure while it has no parent, since removal may drop the last reference. The
    // removal skips cleanup, so the figure can be put on another floor afterwards.
    engine::RefPtr<engine::Node> keep(figure);
    figure->removeFromParentAndCleanup(false);
    // Only a floor view keeps a count of visible figures; under another kind of parent the figure
    // is just removed.
    if (auto* floor = dynamic_cast<ShopView*>(parent))
        floor->getShop()->setVisibleResidentsNum(floor->getShop()->getVisibleResidentsNum() - 1);
}

void show(TarnPerson* person, TarnShop* shop) {
    if (GameLayer* game = PageKit::gameLayer()) game->displayResidentinShop(person, shop);
}

// Removes at most one entry and keeps the order of the rest; an id that is not listed changes
// nothing.
void eraseFirst(std::vector<int32_t>& ids, int64_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}
}  // namespace

bool WorldJobs::hire(TarnWorld& world, TarnPerson* person, TarnShop* shop) {
    (void)world;
    // Refuses apartments, full floors and a person who already works here, so the id cannot be
    // added twice.
    if (!person || !shop || shop->isApartment() ||
        shop->getWorkers().size() >= static_cast<size_t>(TarnShop::kMaxWorkers) ||
        person->getWorkShopID() == shop->getShopID())
        return false;
    person->setWorkShopID(shop->getShopID());
    shop->getWorkers().push_back(static_cast<int32_t>(person->getPersonID()));
    show(person, shop);
    PageKit::playEffect("avatar_job.wav");
    return true;
}

bool WorldJobs::fire(TarnWorld& world, TarnPerson* person) {
    // The job is looked up through the floor id on the person; when no floor is found there is
    // nothing to fire from.
    TarnShop* work = person ? world.shopFromID(person->getWorkShopID()) : nullptr;
    if (!work) return false;
    eraseFirst(work->getWorkers(), person->getPersonID());
    person->setWorkShopID(-1);
    detachFigure(person);
    show(person, world.shopFromID(person->getHomeShopID()));
    PageKit::playEffect("avatar_fire.wav");
    return true;
}

bool WorldJobs::evict(TarnWorld& world, TarnPerson* person) {
    if (!person) return false;
    // The resident list may hold the last reference, and the person is still used after leaving
    // it.
    engine::RefPtr<TarnPerson> keep(person);
    // A successful firing has already played the sound, so it is played here only for someone
    // without a job.
    if (!fire(world, person)) PageKit::playEffect("avatar_fire.wav");
    TarnShop* home = world.shopFromID(person->getHomeShopID());
    if (!home) return true;
    std::vector<engine::RefPtr<TarnPerson>> residents = world.getResidents();
    residents.erase(std::remove(residents.begin(), residents.end(), keep), residents.end());
    world.setResidents(std::move(residents));
    eraseFirst(home->getResidents(), person->getPersonID());
    // Detaching skips cleanup, so running actions must be stopped separately. Firing may just have
    // shown the figure at home, which is why it is detached again.
    if (auto* figure = dynamic_cast<engine::Node*>(person->getAvatar())) figure->stopAllActions();
    detachFigure(person);
    TarnShop::observer().refreshPersonIcon(*home);
    if (GameLayer* game = PageKit::gameLayer()) game->updateHud();
    return true;
}

bool WorldJobs::moveIn(TarnWorld& world, TarnPerson* person, TarnShop* home) {
    if (!world.movePersontoHome(person, home)) return false;
    show(person, home);
    return true;
}
