#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "model/FloorSchedule.h"
#include "model/GameDate.h"
#include "model/JSONCoding.h"
#include "model/ProductStatus.h"
#include "model/ShopGenre.h"
#include "model/ShopObjectDef.h"
#include "model/ShopStatus.h"
#include "model/TarnProduct.h"

class ShopObserver;
class TarnPerson;
class TarnWorld;

// One floor of the tower: an apartment (up to 5 residents, daily rent) or a commercial floor
// (up to 3 workers, three product slots restocked and sold on wall-clock timers).
// Persons are referred to by id and looked up in the owning world. Drawing goes through the
// ShopObserver; the floor's view itself lives in the scene.
class TarnShop : public engine::Ref, public JSONCoding {
  public:
    static constexpr int kProductSlots = 3;
    static constexpr int kMaxResidents = 5;
    static constexpr int kMaxWorkers = 3;
    static constexpr int32_t kProductFactors[13] = {5, 15, 20, 30, 45, 55, 60, 75, 90, 100, 120, 150, 180};

    // Level 0, empty lists, buildPeriod 5; owned by the current autorelease pool.
    static TarnShop* create();
    ~TarnShop() override;

    // The drawing of this floor: its world's shop observer; one that draws nothing without a world.
    ShopObserver& observer() const;

    // The world this floor belongs to (set by the world; not owned). Needed for person look-ups,
    // for paying coins and for drawing.
    void setWorld(TarnWorld* world) { world_ = world; }
    TarnWorld* getWorld() const { return world_; }

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual ShopGenre getShopGenre() const { return shopGenre_; }
    virtual void setShopGenre(ShopGenre v) {
        stateChanged();
        shopGenre_ = v;
    }
    virtual int32_t getShopTypeInGenre() const { return shopTypeInGenre_; }
    virtual void setShopTypeInGenre(int32_t v) { shopTypeInGenre_ = v; }
    virtual int32_t getShopID() const { return shopID_; }
    virtual void setShopID(int32_t v) { shopID_ = v; }
    virtual int32_t getShopLevel() const { return shopLevel_; }
    virtual void setShopLevel(int32_t v) {
        stateChanged();
        shopLevel_ = v;
    }
    virtual int32_t getDoorNumber() const { return doorNumber_; }
    virtual void setDoorNumber(int32_t v) { doorNumber_ = v; }
    // The lists one may change in place count as changed when taken.
    virtual std::vector<int32_t>& getResidents() {
        stateChanged();
        return residents_;
    }
    virtual const std::vector<int32_t>& getResidents() const { return residents_; }
    virtual void setResidents(std::vector<int32_t> v) {
        stateChanged();
        residents_ = std::move(v);
    }
    virtual std::vector<int32_t>& getWorkers() {
        stateChanged();
        return workers_;
    }
    virtual const std::vector<int32_t>& getWorkers() const { return workers_; }
    virtual void setWorkers(std::vector<int32_t> v) {
        stateChanged();
        workers_ = std::move(v);
    }
    virtual const std::vector<engine::RefPtr<TarnProduct>>& getProducts() const { return products_; }
    // The slots become this floor's: a change to one counts as a change to the floor.
    virtual void setProducts(std::vector<engine::RefPtr<TarnProduct>> v);
    virtual std::vector<engine::RefPtr<TarnPerson>>& getVisitors() { return visitors_; }
    virtual void setVisitors(std::vector<engine::RefPtr<TarnPerson>> v);
    virtual ShopStatus getStatus() const { return status_; }
    virtual void setStatus(ShopStatus v) {
        stateChanged();
        status_ = v;
    }
    virtual int64_t getStartTime() const { return startTime_; }
    virtual void setStartTime(int64_t v) {
        stateChanged();
        startTime_ = v;
    }
    virtual int32_t getBuildPeriod() const { return buildPeriod_; }
    virtual void setBuildPeriod(int32_t v) {
        stateChanged();
        buildPeriod_ = v;
    }
    virtual int32_t getProductRevenueFactor() const { return productRevenueFactor_; }
    virtual void setProductRevenueFactor(int32_t v) { productRevenueFactor_ = v; }
    virtual int32_t getRoofTop() const { return roofTop_; }
    virtual void setRoofTop(int32_t v) { roofTop_ = v; }
    virtual const ShopObjectDef* getDef() const { return def_; }
    virtual void setDef(const ShopObjectDef* v) { def_ = v; }
    virtual int32_t getVisibleResidentsNum() const { return visibleResidentsNum_; }
    virtual void setVisibleResidentsNum(int32_t v) { visibleResidentsNum_ = v; }

    // Save-file coding of the floor and its three slots (the load rules of WorldCoding apply).
    bool initWithJson(const Doc& doc, const Node& node) override;
    void encodeWithJson(Writer& out) override;

    // Run-time state of the indicator, the put-on-sale freeze and the buyer pacing.
    int32_t getLastIndicatorStatus() const { return lastIndicatorStatus_; }
    void setLastIndicatorStatus(int32_t v) {
        stateChanged();
        lastIndicatorStatus_ = v;
    }
    int32_t getSellingTickCount() const { return sellingTickCount_; }
    int32_t getBuyerState() const { return buyerState_; }
    void setBuyerState(int32_t v) {
        stateChanged();
        buyerState_ = v;
    }
    int64_t getNextBuyerTime() const { return nextBuyerTime_; }
    TarnPerson* getCurrentBuyer() const { return currentBuyer_.get(); }
    void setCurrentBuyer(TarnPerson* p);

    bool isApartment() const { return shopGenre_ == ShopGenreApartment; }
    // Slot k is usable while the floor has more than k workers.
    int32_t unlockedSlotCount() const;
    TarnProduct* productAt(int32_t slot) const;

    // Draws the revenue factor by door number and rebuilds the three slots.
    void setUpProductBasedOnDoorNumber();
    // Product names and pictures from the catalogue row.
    void syncProductDefinition();
    int64_t preparePeriodAdjust() const { return 5 * static_cast<int64_t>(shopLevel_); }
    int64_t sellPeriodAdjust() const { return 10 * static_cast<int64_t>(shopLevel_); }
    int32_t priceAdjust() const { return 150 * shopLevel_; }
    // Bonus fraction on coins: workers' skills for commercial floors, the level for apartments.
    float skillBonusPercent() const;
    bool needTapAction() const;

    // Something a tick reads is about to change: the world's schedule looks at the floor on its
    // next tick. The setters and the floor's own actions call it.
    void stateChanged();
    // The world's schedule keeps its notes on the floor here.
    FloorSchedule::Mark& scheduleMark() { return scheduleMark_; }
    const FloorSchedule::Mark& scheduleMark() const { return scheduleMark_; }
    // Whether a tick would leave the floor as it is until one of its timers ends: its status and
    // indicator agree, nothing is being put on sale and no buyer is planned.
    bool settled() const;
    // The first second at which a tick finds one of the floor's timers ended (construction, or a
    // slot restocking or selling); FloorSchedule::kNever when none runs.
    int64_t nextTimerEnd() const;

    // The floor's tick; totalTime is the world's accumulated play time.
    void updatedateNowtotalTime(float dt, const GameDate& date, float totalTime);
    // Advances the slot timers and derives the status; totalTime -1 only recomputes.
    void updateShopStatustotalTime(const GameDate& date, float totalTime);
    void constructFinished();
    // Completes every unlocked slot in `status` (ProductStatusRestocking or ProductStatusSelling).
    void finishAllProductInStatus(ProductStatus status);
    // Bucks (one per started hour left) to finish all unlocked restocking slots now.
    int64_t cashNeeded2FinishRestockingProducts() const;
    // Seconds left of a running slot's timer at `now`, never below 0 (a start in the future counts
    // as now); 0 for any other slot.
    int64_t secondsLeftOfProduct(int32_t slot, int64_t now) const;
    // Bucks to finish one running slot (restocking or selling) now; 0 for any other slot.
    int64_t cashNeeded2FinishProduct(int32_t slot) const;
    // Bucks to finish construction now; at least 1 while under construction.
    int64_t cashNeeded2FinishConstruction() const;
    void doVIPJob(TarnPerson* person);

    // Products page: an empty, unlocked slot starts restocking now. False otherwise.
    bool startRestocking(int32_t slot);

    // The tap on a floor with products or money ready (status 2, 3 or 4): ready slots go on sale,
    // sold slots pay. Returns the coins paid into the world.
    struct CollectResult {
        int32_t coins = 0;
        int32_t putOnSale = 0;  // slots put on sale
    };
    CollectResult collectProductsAndMoney();
    // The tap on an apartment with rent ready (status 9): pays rent and reopens. Returns the coins.
    int32_t collectRent();
    // The put-on-sale animation ended: the derived status returns on the next tick.
    void sellingAnimationEnded();
    // The buyer walked out: a new one may be planned.
    void buyerLeft();

    TarnPerson* residentFromIndex(int32_t i) const;
    TarnPerson* workerFromIndex(int32_t i) const;

  protected:
    TarnShop() = default;

  private:
    void setIndicator(ShopStatus s);

    // Fields read on every tick first, so one floor's tick touches few cache lines.
    ShopStatus status_ = ShopStatusUnderConstruction;
    ShopGenre shopGenre_ = ShopGenreApartment;
    int32_t shopLevel_ = 0;
    int32_t buildPeriod_ = 5;
    int64_t startTime_ = 0;
    int32_t lastIndicatorStatus_ = -1;
    int32_t sellingTickCount_ = 0;
    int32_t buyerState_ = 0;
    int32_t visibleResidentsNum_ = 0;
    int64_t nextBuyerTime_ = -1;
    std::vector<engine::RefPtr<TarnProduct>> products_;
    std::vector<int32_t> workers_;
    std::vector<int32_t> residents_;

    TarnWorld* world_ = nullptr;
    std::string name_;
    int32_t shopTypeInGenre_ = 0;
    int32_t shopID_ = -1;
    int32_t doorNumber_ = 0;
    int32_t productRevenueFactor_ = 0;
    int32_t roofTop_ = 0;
    const ShopObjectDef* def_ = nullptr;
    std::vector<engine::RefPtr<TarnPerson>> visitors_;
    engine::RefPtr<TarnPerson> currentBuyer_;
    FloorSchedule::Mark scheduleMark_;
};
