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
    w->autorelease();
    return w;
}

namespace {
// The world whose floors and coins persons currently reach (installPersonHooks).
const TarnWorld* hookedWorld = nullptr;
}  // namespace

TarnWorld::TarnWorld() = default;

TarnWorld::~TarnWorld() {
    for (auto& s : shops_) s->setWorld(nullptr);
    if (hookedWorld == this) {
        // The hooks point at this world: never leave them dangling.
        TarnPerson::setWorldHooks({});
        hookedWorld = nullptr;
    }
}

WorldObserver& TarnWorld::observer() const {
    static WorldObserver none;
    return observer_ ? *observer_ : none;
}

void TarnWorld::installPersonHooks() {
    PersonWorldHooks hooks;
    hooks.shopFromID = [this](int32_t id) { return shopFromID(id); };
    hooks.addCoin = [this](int32_t coins) { addCoin(coins); };
    TarnPerson::setWorldHooks(std::move(hooks));
    hookedWorld = this;
}

void TarnWorld::setPlayerAvatar(TarnPerson* v) {
    playerAvatar_ = v;
}
void TarnWorld::setResidents(std::vector<engine::RefPtr<TarnPerson>> v) {
    residents_ = std::move(v);
}
void TarnWorld::setShops(std::vector<engine::RefPtr<TarnShop>> v) {
    for (auto& s : shops_) s->setWorld(nullptr);
    shops_ = std::move(v);
    for (auto& s : shops_) s->setWorld(this);
}
void TarnWorld::setTransport(TarnTransport* v) {
    transport_ = v;
}
void TarnWorld::setMyNewComer(TarnPerson* v) {
    myNewComer_ = v;
}
void TarnWorld::setComersQueue(std::vector<engine::RefPtr<TarnPerson>> v) {
    comersQueue_ = std::move(v);
}

engine::RefPtr<TarnPerson> TarnWorld::makePerson(int32_t doorNumber, bool setUpFigure) {
    if (personFactory_) return personFactory_(doorNumber, setUpFigure);
    return TarnGenerator::sharedInstance()->newComerForWorld(*this, doorNumber, setUpFigure);
}

void TarnWorld::setupDefaultWorld() {
    worldDataVersion_ = 1;
    residents_.clear();
    setShops({});
    bestCarGrade_ = 1;
    carDisplayGrade_ = 1;
    setTransport(TarnTransport::create(1, 1));
    totalCoins_ = kStartCoins;

    if (StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency) == 0) {
        StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, kStartBucks);
    }

    engine::RefPtr<TarnShop> home = buildShop(ShopGenreApartment, 0);
    engine::RefPtr<TarnShop> restaurant = buildShop(ShopGenreRestaurant, 0);
    home->setStatus(ShopStatusOpen);
    restaurant->setStatus(ShopStatusOpen);

    // The first resident. Its figure is placed when the scene builds the world's views.
    engine::RefPtr<TarnPerson> first = makePerson(0, false);
    if (first) movePersontoHome(first, home);

    setupDefaultPlayerAvatar();
}

void TarnWorld::setupDefaultPlayerAvatar() {
    setPlayerAvatar(makePerson(0, false));
}

// ---- tick -------------------------------------------------------------------------------------

void TarnWorld::update(float dt, const GameDate& date) {
    elapsedTime_ += dt;
    numOfShopNeedAction_ = 0;

    switch (comerState_) {
        case ComerStateIdle: {
            const uint32_t r = engine::Random::next();
            const float delay = comerCount_ == 0 ? 3.0f : 8.0f + static_cast<float>(r % 5);
            nextComerTime_ = elapsedTime_ + delay;
            comerState_ = ComerStateWaiting;
            break;
        }
        case ComerStateWaiting:
            // Does nothing while the queue is full, so this retries every tick.
            if (elapsedTime_ >= nextComerTime_) genAndStartNewComerAnimation();
            break;
        case ComerStateWalkingIn:
            break;
    }

    if (transport_ && transport_->getStatus() == TPStatusIdle) {
        myNewComer_ = nullptr;
        if (dequeueNextNewComer()) {
            transport_->setStatus(TPStatusStopped);
            observer().detachFromLobby(*myNewComer_);
            transport_->updateWithNewComer(myNewComer_.get());
        }
    }

    for (const auto& shop : shops_) {
        shop->updatedateNowtotalTime(dt, date, elapsedTime_);
        if (shop->needTapAction()) ++numOfShopNeedAction_;
    }
}

// ---- money ------------------------------------------------------------------------------------

bool TarnWorld::addCoin(int32_t n) {
    if (n < 0) return false;
    if (totalCoins_ > std::numeric_limits<int32_t>::max() - n) {
        totalCoins_ = std::numeric_limits<int32_t>::max();
    } else {
        totalCoins_ += n;
    }
    observer().updateHud(*this);
    return true;
}

bool TarnWorld::consumeCoin(int32_t n) {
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

bool TarnWorld::consumeCashreason(int32_t n, const std::string& /*reason*/) {
    const int32_t balance = StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency);
    if (n < 0 || balance < n) return false;
    StoreBridge::removeCurrencyAmount(StoreBridge::kBucksCurrency, n);
    observer().updateHud(*this);
    return true;
}

// ---- floors -----------------------------------------------------------------------------------

TarnShop* TarnWorld::newShopofGenreshopTypeInGenre(ShopGenre genre, int32_t typeInGenre) {
    const ShopObjectDef* def =
        ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(genre, typeInGenre);
    TarnShop* shop = TarnShop::create();
    shop->retain();  // the caller's reference

    int32_t maxID = -1;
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
    shop->setBuildPeriod(door < 5 ? 5 : door * 15 - 60);
    shop->setUpProductBasedOnDoorNumber();
    shops_.emplace_back(shop);
    return shop;
}

engine::RefPtr<TarnShop> TarnWorld::buildShop(ShopGenre genre, int32_t typeInGenre) {
    return engine::RefPtr<TarnShop>::adopt(newShopofGenreshopTypeInGenre(genre, typeInGenre));
}

int32_t TarnWorld::coinsNeed4NextShop() const {
    const int64_t next = static_cast<int64_t>(shops_.size()) + 1;
    return static_cast<int32_t>(std::min<int64_t>(next * next * 250, std::numeric_limits<int32_t>::max()));
}

TarnShop* TarnWorld::shopFromID(int32_t id) const {
    if (id == -1) return nullptr;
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
        if (shops_[j]->getStatus() == ShopStatusUnderConstruction) return false;
    } else if (direction == 2) {
        if (i < 1) return false;
        j = i - 1;
    } else {
        return false;
    }
    TarnShop* other = shops_[j].get();
    const int32_t door = shop->getDoorNumber();
    shop->setDoorNumber(other->getDoorNumber());
    other->setDoorNumber(door);
    TarnShop::observer().shopsSwapped(*shop, *other);
    std::swap(shops_[i], shops_[j]);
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
    for (const auto& p : residents_) maxID = std::max(maxID, p->getPersonID());
    const int64_t id = maxID + 1;
    person->setHomeShopID(shop->getShopID());
    person->setPersonID(id);
    person->setStatus(PersonStatusMovingIn);
    shop->getResidents().push_back(static_cast<int32_t>(id));
    residents_.emplace_back(person);
    TarnShop::observer().refreshPersonIcon(*shop);
    return true;
}

bool TarnWorld::insertResident(TarnPerson* person) {
    if (!person || person->getPersonID() < 0 || personFromID(person->getPersonID())) return false;
    residents_.emplace_back(person);
    return true;
}

// ---- new comers -------------------------------------------------------------------------------

void TarnWorld::genAndStartNewComerAnimation() {
    if (comersQueue_.size() >= static_cast<size_t>(kMaxQueue)) return;
    ++comerCount_;
    comerState_ = ComerStateWalkingIn;
    pendingComer_ = makePerson(-1, true);
    if (!pendingComer_) {
        comerState_ = ComerStateIdle;
        return;
    }
    if (!personFactory_) TarnGenerator::sharedInstance()->randomVIPTypeForWorld(*this, pendingComer_.get());
    observer().startNewComerWalk(*this, *pendingComer_);
}

void TarnWorld::reachedFirstPointInQueue() {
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
    myNewComer_ = comersQueue_.front();
    comersQueue_.erase(comersQueue_.begin());
    observer().stopFigureAnimations(*myNewComer_);
    observer().adjustPersonInLobbyQueue(*this);
    return true;
}

// ---- elevator ---------------------------------------------------------------------------------

void TarnWorld::startTransportRunningFwd() {
    if (!transport_) return;
    transport_->switch2Direction(1);
    transport_->setStatus(TPStatusRunningUp);
}

void TarnWorld::stopTransportRunningFwd() {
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
