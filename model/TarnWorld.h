#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "model/FloorSchedule.h"
#include "model/GameDate.h"
#include "model/JSONCoding.h"
#include "model/ShopGenre.h"

class PersonPresenter;
class ShopObserver;
class TarnPerson;
class TarnShop;
class TarnTransport;
class TransportPresenter;
class WorldObserver;

enum ComerState : int32_t {
    ComerStateIdle = 0,
    ComerStateWaiting = 1,
    ComerStateWalkingIn = 2,
};

// The whole game state: the floors bottom to top, every resident, the player's avatar, the car,
// the lobby queue and the coins. Bucks live in the store (StoreBridge); the world only moves them.
// Ticked about once a second by the tower scene; tells the scene things through WorldObserver.
class TarnWorld : public engine::Ref, public JSONCoding {
  public:
    static constexpr int kMaxQueue = 4;
    static constexpr int32_t kStartCoins = 8000;
    static constexpr int32_t kStartBucks = 8;

    // An empty world (no floors, no car); owned by the current autorelease pool.
    static TarnWorld* create();

    // The save file "gameWorld.dat" (SaveFile has the details and the damaged-file report).
    static std::string getGameSavingFilePath();
    static bool saveWorld2File(TarnWorld* world);
    // The world to play: the save file's, or a new default world; never none.
    static engine::RefPtr<TarnWorld> newWorldFromFile();
    static engine::RefPtr<TarnWorld> loadWorldFromFileImp(const std::string& path);
    // A world decoded from a document node, or none when the node is not an object.
    static engine::RefPtr<TarnWorld> createWithJson(const Doc& doc, const Node& node);
    ~TarnWorld() override;

    // Fills a fresh world: 8000 coins, car 1/1, the two first floors, the first resident and the
    // player's avatar; 8 bucks when the store balance is 0.
    void setupDefaultWorld();
    void setupDefaultPlayerAvatar();

    // Where new persons come from: (door number asked for or -1, build the figure).
    using PersonFactory = std::function<engine::RefPtr<TarnPerson>(int32_t doorNumber, bool setUpFigure)>;
    void setPersonFactory(PersonFactory factory) { personFactory_ = std::move(factory); }
    // What this world's scene draws for it (not owned; null draws nothing). Floors, persons and the
    // car reach theirs through the world that owns them.
    void setObserver(WorldObserver* observer) { observer_ = observer; }
    WorldObserver& observer() const;
    void setShopObserver(ShopObserver* observer);
    ShopObserver& getShopObserver() const;
    static ShopObserver& noShopObserver();
    void setPersonPresenter(PersonPresenter* presenter) { personPresenter_ = presenter; }
    PersonPresenter* getPersonPresenter() const { return personPresenter_; }
    void setTransportPresenter(TransportPresenter* presenter) { transportPresenter_ = presenter; }
    TransportPresenter* getTransportPresenter() const { return transportPresenter_; }

    // Persons of this world: residents, newcomers, visitors, buyers and the avatar. Taking a
    // person in points it at this world; letting go (or destroying the world) clears that.
    void adoptPerson(TarnPerson* person);
    void releasePerson(TarnPerson* person);
    // A person of this world is being destroyed.
    void forgetPerson(TarnPerson& person);
    // A new random person of this world (door number asked for or -1), with its figure if asked.
    engine::RefPtr<TarnPerson> newComer(int32_t doorNumber, bool setUpFigure);

    virtual int32_t getTotalCoins() const { return totalCoins_; }
    virtual void setTotalCoins(int32_t v) { totalCoins_ = v; }
    virtual int32_t getWorldDataVersion() const { return worldDataVersion_; }
    virtual void setWorldDataVersion(int32_t v) { worldDataVersion_ = v; }
    virtual int32_t getBestCarGrade() const { return bestCarGrade_; }
    virtual void setBestCarGrade(int32_t v) { bestCarGrade_ = v; }
    virtual int32_t getCarDisplayGrade() const { return carDisplayGrade_; }
    virtual void setCarDisplayGrade(int32_t v) { carDisplayGrade_ = v; }
    virtual TarnPerson* getPlayerAvatar() const { return playerAvatar_.get(); }
    virtual void setPlayerAvatar(TarnPerson* v);
    // Residents in insertion order; each is keyed by its person id.
    virtual const std::vector<engine::RefPtr<TarnPerson>>& getResidents() const { return residents_; }
    virtual void setResidents(std::vector<engine::RefPtr<TarnPerson>> v);
    virtual const std::vector<engine::RefPtr<TarnShop>>& getShops() const { return shops_; }
    // Replaces the floors (as decoded); each floor is attached to this world.
    virtual void setShops(std::vector<engine::RefPtr<TarnShop>> v);
    virtual TarnTransport* getTransport() const { return transport_.get(); }
    virtual void setTransport(TarnTransport* v);
    virtual TarnPerson* getMyNewComer() const { return myNewComer_.get(); }
    virtual void setMyNewComer(TarnPerson* v);
    virtual int32_t getNumOfShopNeedAction() const { return numOfShopNeedAction_; }
    virtual void setNumOfShopNeedAction(int32_t v) { numOfShopNeedAction_ = v; }
    virtual const std::vector<engine::RefPtr<TarnPerson>>& getComersQueue() const { return comersQueue_; }
    virtual void setComersQueue(std::vector<engine::RefPtr<TarnPerson>> v);
    virtual bool getIsSaving() const { return isSaving_; }
    virtual void setIsSaving(bool v) { isSaving_ = v; }
    // The day (local midnight, as the settings count it) whose daily gift this world was paid,
    // saved with the coins it paid so the two reach the disk together; 0 none yet, -1 unknown (a
    // file written before the mark existed).
    int64_t getDailyGiftPaidDay() const { return dailyGiftPaidDay_; }
    void setDailyGiftPaidDay(int64_t day) { dailyGiftPaidDay_ = day; }

    // The whole world as the save document (members in the file's order); decoding replaces
    // floors, residents, avatar and car and applies the load rules.
    bool initWithJson(const Doc& doc, const Node& node) override;
    void encodeWithJson(Writer& out) override;

    // Run-time pacing of new comers (never saved).
    float getElapsedTime() const { return elapsedTime_; }
    void setElapsedTime(float v) { elapsedTime_ = v; }
    float getNextComerTime() const { return nextComerTime_; }
    int32_t getComerCount() const { return comerCount_; }
    void setComerCount(int32_t v) { comerCount_ = v; }
    ComerState getComerState() const { return comerState_; }
    void setComerState(ComerState v) { comerState_ = v; }
    TarnPerson* getPendingComer() const { return pendingComer_.get(); }

    // One world tick: new comer pacing, boarding, then the floors, bottom to top. Unless the shop
    // observer asks for every floor's every tick, only the floors it follows, those changed since
    // and those with a timer ended are ticked (FloorSchedule); the others would stay as they are.
    void update(float dt, const GameDate& date);
    // A floor's view comes or goes: while followed, the floor is ticked every tick.
    void followFloor(TarnShop& shop, bool followed);
    // Something a tick reads is about to change on one of this world's floors (TarnShop calls it).
    void floorChanged(TarnShop& shop) { schedule_.changed(shops_, shop); }
    // Floors the last tick looked at.
    size_t floorsLastTicked() const { return schedule_.lastTickedCount(); }

    // Money. Amounts below 0 are refused. addCoin never wraps: the balance stops at INT32_MAX.
    bool addCoin(int32_t n);
    bool consumeCoin(int32_t n);
    int32_t getCashCount() const;
    bool addCash(int32_t n);
    // Pays the daily gift of `day`, the `streak`th day in a row: bucks go to the wallet once per
    // day and streak (a credit asked for again after a crash is refused there), the coins and the
    // paid mark into this world, so they are saved in the same write.
    bool payDailyGift(int64_t day, int32_t streak, int32_t coins, int32_t bucks);
    // Whether the gift of `day` (counted in the settings) is still owed: not paid by this world
    // and the world knows what it was paid.
    bool owesDailyGift(int64_t day) const { return dailyGiftPaidDay_ != -1 && dailyGiftPaidDay_ != day; }
    bool consumeCashreason(int32_t n, const std::string& reason);

    // Floors. The returned floor carries one reference for the caller to release.
    TarnShop* newShopofGenreshopTypeInGenre(ShopGenre genre, int32_t typeInGenre);
    // The same, with the caller's reference held by the RefPtr.
    engine::RefPtr<TarnShop> buildShop(ShopGenre genre, int32_t typeInGenre);
    int32_t coinsNeed4NextShop() const;
    TarnShop* shopFromID(int32_t id) const;
    TarnPerson* personFromID(int64_t id) const;
    bool allNormalShopHasBeenBuilt() const;
    // direction 1 = one floor up, 2 = one floor down.
    bool moveShopdirection(TarnShop* shop, int32_t direction);

    // Residents. A person lives in at most one apartment (5 residents) and works on at most one
    // commercial floor (3 workers). Refusals return false and change nothing.
    bool movePersontoHome(TarnPerson* person, TarnShop* shop);
    // Inserts a person under its own id (decoding); false when the id is taken or missing.
    bool insertResident(TarnPerson* person);
    // Shows a resident's figure on `shop` (its home or work floor) and starts its walk.
    void displayResidentinShop(TarnPerson* person, TarnShop* shop);
    // Gives a resident of this world a job; callers fire first to move a worker.
    bool assignJob2PersoninShopdisplayNow(TarnPerson* person, TarnShop* shop, bool displayNow);
    // Ends the job; the figure goes home. False without a (still existing) work floor.
    bool firePerson(TarnPerson* person);
    // Fires, then removes a resident from its home and from the world. A person without a home
    // floor is only fired; a person who is not a resident of this world is refused.
    bool evictPerson(TarnPerson* person);
    // Builds every resident's figure (layoutScale as in the scene) and shows it at home or at work,
    // spreading workers between both floors.
    void placeResidentsInitially(float layoutScale);

    // New comers: the tick starts one when due; the scene reports its arrival in the queue.
    void genAndStartNewComerAnimation();
    void reachedFirstPointInQueue();
    bool dequeueNextNewComer();

    // Delivery of the car's passenger (called by the ride when the car stops at `shop`), and the
    // call-backs of its animation (WorldObserver::startDelivery). The passenger moves into an
    // apartment with room that is not being built, unless it is a VIP; otherwise it visits.
    void unloadNewComerAtShop(TarnShop* shop);
    void unloadNewComerFadeoutDone(TarnShop* shop);
    void resetNewComerFacing(TarnPerson* person);
    void personMovedIn(TarnPerson* person);
    // A delivered visitor reached the door / finished fading out.
    void fadeOutVisitor(TarnPerson* person);
    void visitorMovedOut(TarnPerson* person);

    // Elevator drive buttons.
    void startTransportRunningFwd();
    void stopTransportRunningFwd();
    void startTransportRunningBack();
    void stopTransportRunningBack();

  protected:
    TarnWorld();

  private:
    // The world's record of which floor shows a figure, kept with the floors' counts.
    void showFigureOn(TarnPerson& person, TarnShop& shop);
    void takeFigureOff(TarnPerson& person);
    void uncountFigure(TarnPerson& person);

    int32_t totalCoins_ = 0;
    int32_t worldDataVersion_ = 0;
    int32_t bestCarGrade_ = 0;
    int32_t carDisplayGrade_ = 0;
    engine::RefPtr<TarnPerson> playerAvatar_;
    std::vector<engine::RefPtr<TarnPerson>> residents_;
    std::vector<engine::RefPtr<TarnShop>> shops_;
    engine::RefPtr<TarnTransport> transport_;
    engine::RefPtr<TarnPerson> myNewComer_;
    int32_t numOfShopNeedAction_ = 0;
    std::vector<engine::RefPtr<TarnPerson>> comersQueue_;
    bool isSaving_ = false;
    int64_t dailyGiftPaidDay_ = 0;

    float elapsedTime_ = 0;
    float nextComerTime_ = 0;
    int32_t comerCount_ = 0;
    ComerState comerState_ = ComerStateIdle;
    engine::RefPtr<TarnPerson> pendingComer_;

    WorldObserver* observer_ = nullptr;
    ShopObserver* shopObserver_ = nullptr;
    PersonPresenter* personPresenter_ = nullptr;
    TransportPresenter* transportPresenter_ = nullptr;
    PersonFactory personFactory_;
    FloorSchedule schedule_;
    std::unordered_set<TarnPerson*> persons_;  // every person pointing at this world
};
