/*
 * Holds and advances the tower's state: it paces arrivals, queues them in the lobby, hands the
 * front one to the idle car and settles each delivered person as a resident or a visitor. update()
 * drives pacing, boarding and the floor ticks, while the later stages of a walk or delivery wait
 * for calls back into the world. Persons and floors refer to each other by id, with -1 meaning
 * none. References in residents_, the queue and the visitor lists hold persons, whereas persons_
 * keeps raw pointers so that back pointers to the world can be cleared. Changes are reported
 * through the observers.
 */
#include "model/TarnWorld.h"

#include <algorithm>
#include <limits>

#include "engine/base/Random.h"
#include "model/ObjectDefs.h"
#include "model/ShopObserver.h"
#include "model/StoreBridge.h"
#include "model/TarnGenerator.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/WorldObserver.h"

TarnWorld* TarnWorld::create() {
    auto* w = new TarnWorld();
    // The pool gives up its reference later, so a caller that keeps the world must take one of its
    // own.
    w->autorelease();
    return w;
}

TarnWorld::TarnWorld() = default;

TarnWorld::~TarnWorld() {
    // Floors, the car and persons may outlive the world (in the scene): none keeps a dangling world.
    for (auto& s : shops_) s->setWorld(nullptr);
    if (transport_) transport_->setWorld(nullptr);
    // This body runs before the members drop their references, so persons held by the world are
    // still alive here. Persons destroyed earlier must have left the set through forgetPerson.
    for (TarnPerson* p : persons_) p->setWorld(nullptr);
}

WorldObserver& TarnWorld::observer() const {
    // One shared default serves any world without an observer, so call sites need no null test.
    static WorldObserver none;
    return observer_ ? *observer_ : none;
}

void TarnWorld::setShopObserver(ShopObserver* observer) {
    shopObserver_ = observer;
    // A newly set observer has heard nothing from floors the schedule would skip as unchanged, so
    // a full tick is requested.
    schedule_.tickEveryFloorNext();
}

ShopObserver& TarnWorld::noShopObserver() {
    static ShopObserver none;
    return none;
}

ShopObserver& TarnWorld::getShopObserver() const {
    return shopObserver_ ? *shopObserver_ : noShopObserver();
}

void TarnWorld::adoptPerson(TarnPerson* person) {
    if (!person || person->getWorld() == this) return;
    // The old world lets go first, so a person is in one world's set at a time. releasePerson
    // clears the back pointer, hence the new one is set last.
    if (TarnWorld* other = person->getWorld()) other->releasePerson(person);
    persons_.insert(person);
    person->setWorld(this);
}

void TarnWorld::releasePerson(TarnPerson* person) {
    if (!person || person->getWorld() != this) return;
    persons_.erase(person);
    person->setWorld(nullptr);
}

void TarnWorld::forgetPerson(TarnPerson& person) {
    // Only the set entry goes; the person is being destroyed, so its own world pointer is left
    // alone.
    persons_.erase(&person);
}

void TarnWorld::setPlayerAvatar(TarnPerson* v) {
    adoptPerson(v);
    playerAvatar_ = v;
}
void TarnWorld::setResidents(std::vector<engine::RefPtr<TarnPerson>> v) {
    residents_ = std::move(v);
    for (auto& p : residents_) adoptPerson(p);
}
void TarnWorld::setShops(std::vector<engine::RefPtr<TarnShop>> v) {
    // Old floors are detached before the new ones are attached. In the other order, a floor
    // present in both lists would end up without a world.
    for (auto& s : shops_) s->setWorld(nullptr);
    shops_ = std::move(v);
    for (auto& s : shops_) s->setWorld(this);
    schedule_.reset(shops_);
}
void TarnWorld::setTransport(TarnTransport* v) {
    // The outgoing car is detached while transport_ still holds it, since the assignment below may
    // drop its last reference.
    if (transport_ && transport_.get() != v) transport_->setWorld(nullptr);
    transport_ = v;
    if (transport_) transport_->setWorld(this);
}
void TarnWorld::setMyNewComer(TarnPerson* v) {
    adoptPerson(v);
    myNewComer_ = v;
}
void TarnWorld::setComersQueue(std::vector<engine::RefPtr<TarnPerson>> v) {
    comersQueue_ = std::move(v);
    for (auto& p : comersQueue_) adoptPerson(p);
}

engine::RefPtr<TarnPerson> TarnWorld::newComer(int32_t doorNumber, bool setUpFigure) {
    // The figure is built once the person is this world's, so it is drawn by this world's scene.
    engine::RefPtr<TarnPerson> p =
        personFactory_ ? personFactory_(doorNumber, false)
                       : TarnGenerator::sharedInstance()->newComerForWorld(*this, doorNumber, false);
    // Either source may yield no person; the empty result is passed on, so callers test it.
    if (!p) return p;
    adoptPerson(p);
    if (setUpFigure) p->setUpSceneObjects(TarnGenerator::sharedInstance()->getLayoutScale());
    return p;
}

void TarnWorld::setupDefaultWorld() {
    worldDataVersion_ = 1;
    residents_.clear();
    setShops({});
    bestCarGrade_ = 1;
    carDisplayGrade_ = 1;
    setTransport(TarnTransport::create(1, 1));
    totalCoins_ = kStartCoins;

    // Bucks belong to the store and not to the world, so a new world adds its starting amount only
    // to a balance of 0; a balance of 3 stays 3.
    if (StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency) == 0) {
        StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, kStartBucks);
    }

    // With the floor list just emptied, the apartment gets id 0 and door 0, and the restaurant id
    // 1 and door 1.
    engine::RefPtr<TarnShop> home = buildShop(ShopGenreApartment, 0);
    engine::RefPtr<TarnShop> restaurant = buildShop(ShopGenreRestaurant, 0);
    // newShopofGenreshopTypeInGenre leaves a floor under construction with a build time; the two
    // starting floors skip that wait.
    home->setStatus(ShopStatusOpen);
    restaurant->setStatus(ShopStatusOpen);

    // The first resident. Its figure is placed when the scene builds the world's views.
    engine::RefPtr<TarnPerson> first = newComer(0, false);
    if (first) movePersontoHome(first, home);

    setupDefaultPlayerAvatar();
}

void TarnWorld::setupDefaultPlayerAvatar() {
    // The avatar is adopted but not put in residents_, so personFromID does not find it.
    setPlayerAvatar(newComer(0, false));
}

// ---- tick -------------------------------------------------------------------------------------

void TarnWorld::update(float dt, const GameDate& date) {
    elapsedTime_ += dt;
    numOfShopNeedAction_ = 0;

    switch (comerState_) {
        case ComerStateIdle: {
            const uint32_t r = engine::Random::next();
            // The first arrival comes after 3 seconds, later ones after 8 to 12: a draw of 14
            // leaves remainder 4 and gives 12. comerCount_ rises with each attempt, including one
            // that yields no person.
            const float delay = comerCount_ == 0 ? 3.0f : 8.0f + static_cast<float>(r % 5);
            nextComerTime_ = elapsedTime_ + delay;
            comerState_ = ComerStateWaiting;
            break;
        }
        case ComerStateWaiting:
            // Does nothing while the queue is full, so this retries every tick.
            if (elapsedTime_ >= nextComerTime_) genAndStartNewComerAnimation();
            break;
        // reachedFirstPointInQueue moves the state back to idle, so the next delay starts after
        // the walk has ended.
        case ComerStateWalkingIn:
            break;
    }

    if (transport_ && transport_->getStatus() == TPStatusIdle) {
        // The previous passenger is dropped before the next is taken; with an empty queue
        // myNewComer_ stays null and the car stays idle, so this is tried again next tick.
        myNewComer_ = nullptr;
        if (dequeueNextNewComer()) {
            // Leaving the idle status keeps the next tick from replacing this passenger with
            // another one from the queue.
            transport_->setStatus(TPStatusStopped);
            observer().detachFromLobby(*myNewComer_);
            transport_->updateWithNewComer(myNewComer_.get());
        }
    }

    // An observer that draws every floor hears every tick of every floor.
    const bool everyFloor = shopObserver_ && shopObserver_->reportsEveryTick();
    schedule_.tick(shops_, dt, date, elapsedTime_, everyFloor);
    numOfShopNeedAction_ = schedule_.needTapCount();
}

void TarnWorld::followFloor(TarnShop& shop, bool followed) {
    schedule_.follow(shops_, shop, followed);
}

// ---- money ------------------------------------------------------------------------------------

bool TarnWorld::addCoin(int32_t n) {
    if (n < 0) return false;
    // The room left is compared instead of the sum, because a signed sum past the limit is
    // undefined. With 2147483000 coins and n = 1000 the room test is against 2147482647, so the
    // balance is set to 2147483647.
    if (totalCoins_ > std::numeric_limits<int32_t>::max() - n) {
        totalCoins_ = std::numeric_limits<int32_t>::max();
    } else {
        totalCoins_ += n;
    }
    observer().updateHud(*this);
    return true;
}

bool TarnWorld::consumeCoin(int32_t n) {
    // An amount equal to the balance is allowed and leaves 0; a refusal changes nothing and does
    // not touch the HUD.
    if (n < 0 || totalCoins_ < n) return false;
    totalCoins_ -= n;
    observer().updateHud(*this);
    return true;
}

int32_t TarnWorld::getCashCount() const {
    return StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency);
}

bool TarnWorld::addCash(int32_t n) {
    if (n < 0) return false;
    if (n == 0) return true;
    StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, n);
    observer().updateHud(*this);
    return true;
}

bool TarnWorld::payDailyGift(int64_t day, int32_t streak, int32_t coins, int32_t bucks) {
    // Both amounts are checked before anything is paid, so a refused gift leaves neither bucks nor
    // the paid mark behind.
    if (coins < 0 || bucks < 0) return false;
    if (bucks > 0) {
        // The id depends on nothing but day and streak, so a repeated request carries the same
        // one: day 86400 with streak 3 gives "daily-gift-86400-3".
        const std::string id = "daily-gift-" + std::to_string(day) + "-" + std::to_string(streak);
        StoreBridge::addCurrencyAmountOnce(id, StoreBridge::kBucksCurrency, bucks);
    }
    // The mark is set before addCoin notifies the observer, so whoever reads the world from that
    // call finds coins and mark together.
    dailyGiftPaidDay_ = day;
    if (coins > 0) return addCoin(coins);  // tells the observer
    observer().updateHud(*this);
    return true;
}

bool TarnWorld::consumeCashreason(int32_t n, const std::string& /*reason*/) {
    const int32_t balance = StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency);
    if (n < 0 || balance < n) return false;
    StoreBridge::removeCurrencyAmount(StoreBridge::kBucksCurrency, n);
    observer().updateHud(*this);
    return true;
}

// ---- floors -----------------------------------------------------------------------------------

TarnShop* TarnWorld::newShopofGenreshopTypeInGenre(ShopGenre genre, int32_t typeInGenre) {
    // Genre and type must name a defined floor, as the definition's name is read below.
    const ShopObjectDef* def =
        ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(genre, typeInGenre);
    TarnShop* shop = TarnShop::create();
    shop->retain();  // the caller's reference

    int32_t maxID = -1;
    // The new id is one above the highest in use, not the floor count. With ids 0, 1 and 4 the
    // next floor gets id 5 but door 3.
    for (const auto& s : shops_) maxID = std::max(maxID, s->getShopID());
    const int32_t door = static_cast<int32_t>(shops_.size());

    shop->setWorld(this);
    shop->setShopGenre(genre);
    shop->setShopID(maxID + 1);
    shop->setDoorNumber(door);
    shop->setShopTypeInGenre(typeInGenre);
    shop->setName(def->name);
    shop->setDef(def);
    shop->setStatus(ShopStatusUnderConstruction);
    shop->setStartTime(GameDate::now().seconds);
    // Doors 0 to 4 get a period of 5; from there it grows by 15 per door, so door 5 gets 15 and
    // door 10 gets 90.
    shop->setBuildPeriod(door < 5 ? 5 : door * 15 - 60);
    // This works from the door number, so it has to follow setDoorNumber.
    shop->setUpProductBasedOnDoorNumber();
    // The list takes its own reference here, in addition to the one retained for the caller.
    shops_.emplace_back(shop);
    schedule_.added(*shop, door);
    return shop;
}

engine::RefPtr<TarnShop> TarnWorld::buildShop(ShopGenre genre, int32_t typeInGenre) {
    // adopt takes over the reference already retained for the caller; an ordinary RefPtr would add
    // another and the floor would never be freed.
    return engine::RefPtr<TarnShop>::adopt(newShopofGenreshopTypeInGenre(genre, typeInGenre));
}

int32_t TarnWorld::coinsNeed4NextShop() const {
    // The price is 250 times the square of the new floor count: with 2 floors, 3 * 3 * 250 = 2250.
    // The 64-bit type lets the product be formed before it is capped.
    const int64_t next = static_cast<int64_t>(shops_.size()) + 1;
    return static_cast<int32_t>(std::min<int64_t>(next * next * 250, std::numeric_limits<int32_t>::max()));
}

TarnShop* TarnWorld::shopFromID(int32_t id) const {
    // Home, work, visit and figure ids use -1 for none. Callers pass them in directly and rely on
    // getting null back.
    if (id == -1) return nullptr;
    // Floors are numbered as they are built, so the id is nearly always the floor's place; the
    // walk is for towers whose floors were moved or whose ids have gaps.
    if (id >= 0 && static_cast<size_t>(id) < shops_.size() &&
        shops_[static_cast<size_t>(id)]->getShopID() == id)
        return shops_[static_cast<size_t>(id)].get();
    // After ids 0, 1, 2 are reordered to 0, 2, 1, place 1 holds id 2, so a lookup of 1 is resolved
    // by this walk.
    for (const auto& s : shops_) {
        if (s->getShopID() == id) return s.get();
    }
    return nullptr;
}

TarnPerson* TarnWorld::personFromID(int64_t id) const {
    for (const auto& p : residents_) {
        if (p->getPersonID() == id) return p.get();
    }
    return nullptr;
}

bool TarnWorld::allNormalShopHasBeenBuilt() const {
    ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
    int32_t normal = 0;
    for (const auto& s : shops_) {
        const ShopObjectDef* def = s->getDef();
        // A floor without an attached definition is looked up by genre and type for this count;
        // the result is not stored on the floor.
        if (!def)
            def = defs->getShopObjectDefByGenreAndShopTypeInGenre(s->getShopGenre(), s->getShopTypeInGenre());
        if (def->forSale == 0) ++normal;
    }
    return normal >= TOTAL_SHOP_NORMAL_COUNT;
}

bool TarnWorld::moveShopdirection(TarnShop* shop, int32_t direction) {
    int32_t i = -1;
    for (size_t k = 0; k < shops_.size(); ++k) {
        if (shops_[k].get() == shop) i = static_cast<int32_t>(k);
    }
    if (i == -1) return false;
    int32_t j;
    if (direction == 1) {
        j = i + 1;
        if (j >= static_cast<int32_t>(shops_.size())) return false;
        // A finished floor cannot be moved up past one that is still being built.
        if (shops_[j]->getStatus() == ShopStatusUnderConstruction) return false;
    } else if (direction == 2) {
        if (i < 1) return false;
        j = i - 1;
    } else {
        return false;
    }
    TarnShop* other = shops_[j].get();
    // Doors are exchanged but ids stay with their floors, so the home and work ids held by persons
    // remain valid after a move.
    const int32_t door = shop->getDoorNumber();
    shop->setDoorNumber(other->getDoorNumber());
    other->setDoorNumber(door);
    // The shop observer hears of the swap when the door numbers are already new but getShops()
    // still has the old order.
    getShopObserver().shopsSwapped(*shop, *other);
    std::swap(shops_[i], shops_[j]);
    schedule_.swapped(*shop, *other);
    // j is the moved floor's new place in the list.
    observer().scrollWorldOnMovingShop(direction, j);
    return true;
}

// ---- residents --------------------------------------------------------------------------------

bool TarnWorld::movePersontoHome(TarnPerson* person, TarnShop* shop) {
    if (!person || !shop || !shop->isApartment() ||
        shop->getResidents().size() >= static_cast<size_t>(TarnShop::kMaxResidents)) {
        return false;
    }
    int64_t maxID = -1;
    // An id can come round again: with residents 0, 1 and 2, evicting 2 makes the next newcomer 2.
    // Eviction must therefore clear the id from the home and work lists.
    for (const auto& p : residents_) maxID = std::max(maxID, p->getPersonID());
    const int64_t id = maxID + 1;
    person->setHomeShopID(shop->getShopID());
    person->setPersonID(id);
    // personMovedIn later recognises a new resident by this status.
    person->setStatus(PersonStatusMovingIn);
    shop->getResidents().push_back(static_cast<int32_t>(id));
    residents_.emplace_back(person);
    adoptPerson(person);
    getShopObserver().refreshPersonIcon(*shop);
    observer().updateHud(*this);  // the residents count
    return true;
}

bool TarnWorld::insertResident(TarnPerson* person) {
    // The person keeps the id it came with. The home floor's resident list is not filled here,
    // unlike in movePersontoHome.
    if (!person || person->getPersonID() < 0 || personFromID(person->getPersonID())) return false;
    residents_.emplace_back(person);
    adoptPerson(person);
    return true;
}

namespace {
// Removes the first occurrence of `id`.
void eraseFirst(std::vector<int32_t>& ids, int64_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}
}  // namespace

void TarnWorld::showFigureOn(TarnPerson& person, TarnShop& shop) {
    // Showing a figure again on the floor it already occupies must not count it twice.
    if (person.getFigureShopID() == shop.getShopID()) return;
    // The old floor's count is lowered while the person still records that floor; overwriting the
    // id first would lose track of it.
    uncountFigure(person);
    person.setFigureShopID(shop.getShopID());
    shop.setVisibleResidentsNum(shop.getVisibleResidentsNum() + 1);
    observer().showFigureOnFloor(person, shop);
}

void TarnWorld::uncountFigure(TarnPerson& person) {
    if (person.getFigureShopID() == -1) return;
    TarnShop* from = shopFromID(person.getFigureShopID());
    // The recorded floor may no longer exist, and the count is kept from going below 0.
    if (from && from->getVisibleResidentsNum() > 0)
        from->setVisibleResidentsNum(from->getVisibleResidentsNum() - 1);
    person.setFigureShopID(-1);
}

void TarnWorld::takeFigureOff(TarnPerson& person) {
    uncountFigure(person);
    observer().detachFigure(person);
}

void TarnWorld::displayResidentinShop(TarnPerson* person, TarnShop* shop) {
    // A null floor is accepted quietly because callers pass the result of shopFromID straight in.
    if (!person || person->getHomeShopID() == -1 || !shop) return;
    person->setStatus(PersonStatusResident);
    showFigureOn(*person, *shop);
    person->startRandomWalking();
    person->setShowupAtWork(!shop->isApartment());
}

bool TarnWorld::assignJob2PersoninShopdisplayNow(TarnPerson* person, TarnShop* shop, bool displayNow) {
    // Worker lists hold resident ids, so only a resident of this world can be hired.
    if (!person || !shop || shop->isApartment() || personFromID(person->getPersonID()) != person)
        return false;
    auto& workers = shop->getWorkers();
    // The job is recorded on both sides, in the person's work id and in the floor's worker list,
    // and either record is enough to refuse a second hiring.
    if (workers.size() >= static_cast<size_t>(TarnShop::kMaxWorkers) ||
        person->getWorkShopID() == shop->getShopID() ||
        std::find(workers.begin(), workers.end(), person->getPersonID()) != workers.end()) {
        return false;
    }
    person->setWorkShopID(shop->getShopID());
    workers.push_back(static_cast<int32_t>(person->getPersonID()));
    if (displayNow) displayResidentinShop(person, shop);
    getShopObserver().refreshPersonIcon(*shop);
    observer().playEffect("avatar_job.wav");
    return true;
}

bool TarnWorld::firePerson(TarnPerson* person) {
    TarnShop* work = person ? shopFromID(person->getWorkShopID()) : nullptr;
    if (!work) return false;
    eraseFirst(work->getWorkers(), person->getPersonID());
    person->setWorkShopID(-1);
    takeFigureOff(*person);
    // If the home floor cannot be found this does nothing, and the figure stays off every floor.
    displayResidentinShop(person, shopFromID(person->getHomeShopID()));
    getShopObserver().refreshPersonIcon(*work);
    observer().playEffect("avatar_fire.wav");
    return true;
}

bool TarnWorld::evictPerson(TarnPerson* person) {
    if (!person) return false;
    // The pointer is compared as well as the id, so another person object carrying a resident's id
    // does not pass as that resident.
    const bool resident = person->getPersonID() >= 0 && personFromID(person->getPersonID()) == person;
    if (!resident && person->getHomeShopID() != -1) return false;
    // firePerson plays the sound itself, so it is played here only when no job was ended; either
    // way it is heard once.
    if (person->getWorkShopID() == -1 || !firePerson(person)) observer().playEffect("avatar_fire.wav");
    TarnShop* home = shopFromID(person->getHomeShopID());
    if (!home) return true;

    engine::RefPtr<TarnPerson> keep(person);  // the map may hold the last reference
    // The search cannot come up empty: a home was found, so the home id is not -1, and the test
    // above has refused non-residents with a home.
    residents_.erase(
        std::find_if(residents_.begin(), residents_.end(),
                     [person](const engine::RefPtr<TarnPerson>& p) { return p.get() == person; }));
    eraseFirst(home->getResidents(), person->getPersonID());
    observer().stopFigureAnimations(*person);
    takeFigureOff(*person);
    // Evicted in the middle of its delivery: the car lets go of it too.
    if (myNewComer_.get() == person) {
        if (transport_ && transport_->getPassenger() == person) transport_->removeNewComerReference();
        myNewComer_ = nullptr;
    }
    getShopObserver().refreshPersonIcon(*home);
    observer().updateHud(*this);
    // Letting go comes last, so the observer calls above still see a person that points at this
    // world.
    releasePerson(person);
    return true;
}

void TarnWorld::placeResidentsInitially(float layoutScale) {
    // Counts and figure ids are reset together. A leftover figure id would make showFigureOn
    // return early and leave the floor uncounted.
    for (const auto& shop : shops_) shop->setVisibleResidentsNum(0);
    for (const auto& person : residents_) {
        person->setFigureShopID(-1);
        person->setUpSceneObjects(layoutScale);
        observer().placeFigureAtEntry(*person);
    }
    // Residents without a (still existing) job are shown at home first.
    for (const auto& person : residents_) {
        if (!shopFromID(person->getWorkShopID())) {
            person->setShowupAtWork(false);
            displayResidentinShop(person.get(), shopFromID(person->getHomeShopID()));
        }
    }
    // Workers fill floors that show nobody first, then even out between home and work.
    for (const auto& person : residents_) {
        TarnShop* work = shopFromID(person->getWorkShopID());
        if (!work) continue;
        TarnShop* home = shopFromID(person->getHomeShopID());
        bool atWork;
        // The counts include residents placed earlier in this loop, so the order of residents_
        // matters. An empty work floor wins, then an empty home. With 1 shown at home and 2 at
        // work the choice is even odds; with 2 at home and 1 at work the person goes to work.
        if (work->getVisibleResidentsNum() == 0) {
            atWork = true;
        } else if (!home || home->getVisibleResidentsNum() == 0) {
            atWork = !home;
        } else if (home->getVisibleResidentsNum() < work->getVisibleResidentsNum()) {
            atWork = engine::Random::nextMod(2) == 0;
        } else {
            atWork = true;
        }
        person->setShowupAtWork(atWork);
        displayResidentinShop(person.get(), atWork ? work : home);
    }
}

// ---- new comers -------------------------------------------------------------------------------

void TarnWorld::genAndStartNewComerAnimation() {
    // The state stays at waiting here, so a newcomer starts on the first tick after a place frees
    // up, without a new delay.
    if (comersQueue_.size() >= static_cast<size_t>(kMaxQueue)) return;
    ++comerCount_;
    comerState_ = ComerStateWalkingIn;
    pendingComer_ = newComer(-1, true);
    if (!pendingComer_) {
        // Going back to idle draws a fresh delay before the next attempt.
        comerState_ = ComerStateIdle;
        return;
    }
    // Persons from a custom factory are kept as it made them; the VIP draw applies to the
    // generator's own.
    if (!personFactory_) TarnGenerator::sharedInstance()->randomVIPTypeForWorld(*this, pendingComer_.get());
    // The observer has to answer with reachedFirstPointInQueue when the walk ends; until then the
    // state stays at walking in and no other newcomer is started.
    observer().startNewComerWalk(*this, *pendingComer_);
}

void TarnWorld::reachedFirstPointInQueue() {
    // Room is checked again on arrival because setComersQueue can have filled the queue during the
    // walk.
    if (pendingComer_ && comersQueue_.size() < static_cast<size_t>(kMaxQueue)) {
        comersQueue_.push_back(pendingComer_);
    }
    // Back to idle in every case, so pacing can never stall on a walk that found no room.
    comerState_ = ComerStateIdle;
    pendingComer_ = nullptr;
    observer().adjustPersonInLobbyQueue(*this);
}

bool TarnWorld::dequeueNextNewComer() {
    if (comersQueue_.empty()) return false;
    // The reference is taken before the erase, which drops the queue's own.
    myNewComer_ = comersQueue_.front();
    comersQueue_.erase(comersQueue_.begin());
    observer().stopFigureAnimations(*myNewComer_);
    observer().adjustPersonInLobbyQueue(*this);
    return true;
}

// ---- delivery ---------------------------------------------------------------------------------

void TarnWorld::unloadNewComerAtShop(TarnShop* shop) {
    TarnPerson* person = myNewComer_.get();
    if (!person || !shop) return;
    // movePersontoHome does not look at the construction status, so that condition is checked
    // here.
    const bool room = shop->isApartment() &&
                      shop->getResidents().size() < static_cast<size_t>(TarnShop::kMaxResidents) &&
                      shop->getStatus() != ShopStatusUnderConstruction;
    // The move is part of the condition: it is tried only for a non-VIP with room, and if it is
    // refused the person becomes a visitor instead of being lost.
    if (!(room && !person->isVIP() && movePersontoHome(person, shop))) {
        shop->getVisitors().emplace_back(person);
        person->setVisitShopID(shop->getShopID());
        person->setStatus(PersonStatusArriving);
    }
    observer().startDelivery(*this, *person, *shop);
}

void TarnWorld::unloadNewComerFadeoutDone(TarnShop* shop) {
    // This local reference keeps the person alive until the end of the method, whatever the steps
    // below release.
    engine::RefPtr<TarnPerson> person = myNewComer_;
    if (!person || !shop) return;
    observer().detachFigure(*person);
    if (transport_ && transport_->getPassenger() == person.get()) transport_->removeNewComerReference();
    person->prepare4Vehicle(false);
    // The figure is counted on the delivery floor now. When personMovedIn later shows a resident
    // on that same floor, showFigureOn returns early and the count stays right.
    showFigureOn(*person, *shop);
    const int32_t door = person->getTargetDoorNumber();
    // The target is a place in the floor list, not a floor id, and may lie outside it.
    if (door >= 0 && door < static_cast<int32_t>(shops_.size()))
        getShopObserver().turnElevLight(*shops_[static_cast<size_t>(door)], false);
    // From here the floor's visitors list or the residents map holds the person.
    myNewComer_ = nullptr;
}

void TarnWorld::resetNewComerFacing(TarnPerson* person) {
    if (person) person->faceRight();
}

void TarnWorld::personMovedIn(TarnPerson* person) {
    if (!person) return;
    if (person->getStatus() == PersonStatusArriving) {
        TarnShop* visited = shopFromID(person->getVisitShopID());
        if (!visited) return;
        auto& visitors = visited->getVisitors();
        // A late call for a visitor that has already left the floor's list ends here.
        if (std::find(visitors.begin(), visitors.end(), person) == visitors.end()) return;
        // Once the status is visiting, a repeated call matches neither branch and has no effect.
        person->setStatus(PersonStatusVisiting);
        person->setMoveInNotification(1);
        if (person->isVIP()) {
            // The VIP kind replaces the ordinary 1 before startMoveInNotification runs.
            person->setMoveInNotification(3);
            visited->doVIPJob(person);
        }
        person->startMoveInNotification();
        observer().walkVisitorOut(*this, *person);
    } else if (person->getStatus() == PersonStatusMovingIn) {
        // Evicted while it was still being delivered: nothing left to show.
        if (personFromID(person->getPersonID()) != person) return;
        person->setMoveInNotification(2);
        displayResidentinShop(person, shopFromID(person->getHomeShopID()));
    }
}

void TarnWorld::fadeOutVisitor(TarnPerson* person) {
    if (person) observer().fadeOutVisitor(*this, *person);
}

void TarnWorld::visitorMovedOut(TarnPerson* person) {
    if (!person) return;
    engine::RefPtr<TarnPerson> keep(person);  // the visitors list may hold the last reference
    TarnShop* visited = shopFromID(person->getVisitShopID());
    // The visit id is set to -1 at the end of a departure, so a second call for the same visitor
    // stops here.
    if (!visited) return;
    auto& visitors = visited->getVisitors();
    auto it = std::find(visitors.begin(), visitors.end(), person);
    if (it == visitors.end()) return;
    visitors.erase(it);
    takeFigureOff(*person);
    observer().removeFigure(*person);
    person->setVisitShopID(-1);
    // The person is released after its figure is gone, so the observer calls above still run while
    // it belongs to this world.
    releasePerson(person);
}

// ---- elevator ---------------------------------------------------------------------------------

void TarnWorld::startTransportRunningFwd() {
    if (!transport_) return;
    transport_->switch2Direction(1);
    transport_->setStatus(TPStatusRunningUp);
}

void TarnWorld::stopTransportRunningFwd() {
    // Stopped and not idle: an idle car would make the next update() drop the current passenger
    // and board another from the queue.
    if (transport_) transport_->setStatus(TPStatusStopped);
}

void TarnWorld::startTransportRunningBack() {
    if (!transport_) return;
    transport_->switch2Direction(-1);
    transport_->setStatus(TPStatusRunningDown);
}

void TarnWorld::stopTransportRunningBack() {
    if (transport_) transport_->setStatus(TPStatusStopped);
}
