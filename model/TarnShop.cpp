/*
 * Runs one floor: building it, restocking and selling its three slots, pacing buyers, and paying
 * coins. A tick first settles construction, then moves slots whose timers ended from restocking to
 * ready or from selling to sold, and derives the floor's status from the slots. Taps and VIP jobs
 * change the same fields between ticks, so they call stateChanged() to make the world's schedule
 * look at the floor again. lastIndicatorStatus_ remembers what was last drawn; where it differs
 * from status_, a later tick redraws. Timers are stored as start times and compared with the
 * clock, so they also run while nothing ticks.
 */
#include "model/TarnShop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "model/ShopObserver.h"
#include "model/TarnPerson.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/WorldCoding.h"

namespace {
// Seconds left of a timer of `total` seconds started at `start`, never below 0. Any 64-bit start
// (a save file can hold any) is safe: a start in the future counts as now, one in the far past as
// long ago.
int64_t remainingSeconds(int64_t total, int64_t start, int64_t now) {
    if (start > now) start = now;
    int64_t elapsed;
    // The subtraction overflows only for a start so far in the past that the timer must have
    // ended, hence 0. Normally a 300-second timer started at 1000 has 200 seconds left at 1100.
    if (__builtin_sub_overflow(now, start, &elapsed)) return 0;
    return elapsed >= total ? 0 : total - elapsed;
}

// The first second at which remainingSeconds(total, start, now) is 0, for a start no later than
// now: at once for a timer of no length, never when the end lies beyond 64 bits.
int64_t timerEnd(int64_t total, int64_t start) {
    // The smallest value lies before any clock reading, so a timer of no length is due on the next
    // look.
    if (total <= 0) return std::numeric_limits<int64_t>::min();
    int64_t end;
    if (__builtin_add_overflow(start, total, &end)) return FloorSchedule::kNever;
    return end;
}

int32_t toCoins(double v) {
    // Written as a negated comparison so that NaN gives 0 as well as zero and negative amounts.
    if (!(v > 0)) return 0;
    // Converting a double beyond the int32_t range is undefined in C++, so large amounts are
    // capped before the cast.
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);  // truncation
}
}  // namespace

TarnShop* TarnShop::create() {
    auto* s = new TarnShop();
    s->autorelease();
    return s;
}

TarnShop::~TarnShop() {
    // Products are reference counted and can outlive the floor; clearing the back pointer keeps a
    // later setter from calling into a destroyed floor.
    for (auto& p : products_) p->setOwner(nullptr);
}

void TarnShop::stateChanged() {
    if (world_) world_->floorChanged(*this);
}

void TarnShop::setProducts(std::vector<engine::RefPtr<TarnProduct>> v) {
    stateChanged();
    // Old slots are released before the new ones are claimed. In the other order, a product
    // present in both lists would end up without an owner. Entries must not be null, since each is
    // dereferenced.
    for (auto& p : products_) p->setOwner(nullptr);
    products_ = std::move(v);
    for (auto& p : products_) p->setOwner(this);
}

ShopObserver& TarnShop::observer() const {
    return world_ ? world_->getShopObserver() : TarnWorld::noShopObserver();
}

bool TarnShop::initWithJson(const Doc& doc, const Node& node) {
    return WorldCoding::decodeShopInto(*this, doc, node);
}

void TarnShop::encodeWithJson(Writer& out) {
    WorldCoding::encodeShop(*this, out);
}

void TarnShop::setVisitors(std::vector<engine::RefPtr<TarnPerson>> v) {
    visitors_ = std::move(v);
}

void TarnShop::setCurrentBuyer(TarnPerson* p) {
    currentBuyer_ = p;
}

int32_t TarnShop::unlockedSlotCount() const {
    // A floor with 2 workers has slots 0 and 1 unlocked; workers beyond the third unlock nothing
    // more.
    return std::min<int32_t>(static_cast<int32_t>(workers_.size()), kProductSlots);
}

TarnProduct* TarnShop::productAt(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(products_.size())) return nullptr;
    return products_[slot].get();
}

// Door 1 gets factor 5, doors 4 to 7 draw from 15 to 75, doors from 8 up draw from 60 to 180, and
// the rest draw from 5 to 20. The ranges depend on the order of kProductFactors: 6 + 6 = 12 is its
// last index, so a shorter table needs new offsets here.
void TarnShop::setUpProductBasedOnDoorNumber() {
    int index;
    if (doorNumber_ == 1) {
        index = 0;
    } else if (doorNumber_ >= 8) {
        index = 6 + static_cast<int>(engine::Random::nextMod(7));
    } else if (doorNumber_ >= 4) {
        index = 1 + static_cast<int>(engine::Random::nextMod(7));
    } else {
        index = static_cast<int>(engine::Random::nextMod(3));  // doors 0, 2 and 3
    }
    productRevenueFactor_ = kProductFactors[index];
    const double f = productRevenueFactor_;

    stateChanged();
    for (auto& p : products_) p->setOwner(nullptr);
    products_.clear();
    // Each slot doubles the times and price of the one before. With factor 20, the slots prepare
    // in 20, 40 and 80 minutes, sell in 40, 80 and 160, and cost 600, 1200 and 2400 coins before
    // level adjustments.
    for (int k = 1; k <= kProductSlots; ++k) {
        TarnProduct* p = TarnProduct::create();
        p->setProductOrderID(k);
        p->setStatus(ProductStatusEmpty);
        p->setStartTime(0);
        p->setPreparePeriod(static_cast<int32_t>(std::ldexp(1.0, k - 1) * f));
        p->setSellPeriod(static_cast<int32_t>(std::ldexp(1.0, k) * f));
        p->setPrice(static_cast<int32_t>(std::ldexp(1.0, k - 1) * 30 * f));
        // The owner is set after the values, so the setters above notify nobody; the single
        // stateChanged() before the loop covers the whole rebuild.
        p->setOwner(this);
        products_.emplace_back(p);
    }
    syncProductDefinition();
}

void TarnShop::syncProductDefinition() {
    // Without a catalogue row the slots keep the names and pictures they have.
    if (!def_) return;
    for (size_t k = 0; k < products_.size() && k < kProductSlots; ++k) {
        products_[k]->setName(def_->productNames[k]);
        products_[k]->setImageFile(def_->productImages[k]);
    }
}

// The result is a fraction to which callers add 1. On a commercial floor, skills adding up to 2
// give 2 / 40 = 0.05. An apartment compounds 10 percent per level, about 0.21 at level 2, and
// stops growing at level 10; at level 0 it gets nothing.
float TarnShop::skillBonusPercent() const {
    if (isCommercialGenre(shopGenre_)) {
        int64_t sum = 0;
        for (int32_t id : workers_) {
            TarnPerson* p = world_ ? world_->personFromID(id) : nullptr;
            // The skill index is the genre value minus 2, so reordering genres or skills breaks
            // this match. Workers whose id the world can't find add nothing.
            if (p) sum += p->getSkills()[shopGenre_ - 2];
        }
        return static_cast<float>(sum / 40.0);
    }
    if (isApartment() && shopLevel_ >= 1) {
        return std::pow(1.1f, static_cast<float>(std::min(shopLevel_, 10))) - 1.0f;
    }
    return 0.0f;
}

bool TarnShop::needTapAction() const {
    switch (status_) {
        case ShopStatusProductsReady:
        case ShopStatusMoneyReady:
        case ShopStatusProductsAndMoneyReady:
        case ShopStatusNeedsRestock:
        case ShopStatusRentReady:
            return true;
        default:
            return false;
    }
}

// Both fields are set before the observer is called, so it reads the new status and the next tick
// sees no difference left to draw.
void TarnShop::setIndicator(ShopStatus s) {
    status_ = s;
    lastIndicatorStatus_ = s;
    observer().switchIndicator(*this);
}

bool TarnShop::settled() const {
    // Construction only counts down until it ends; an apartment has no buyers.
    if (status_ == ShopStatusUnderConstruction) return true;
    // A difference means that an action changed the status and a tick still has to redraw the
    // indicator.
    if (status_ != lastIndicatorStatus_) return false;
    // The put-on-sale freeze is counted in ticks and buyers are paced by ticks, so a commercial
    // floor in either state can't be skipped.
    return isApartment() || (status_ != ShopStatusSellingStarted && buyerState_ == 0);
}

int64_t TarnShop::nextTimerEnd() const {
    // The same totals the tick runs.
    if (status_ == ShopStatusUnderConstruction)
        return timerEnd(static_cast<int64_t>(buildPeriod_) * 60, startTime_);
    if (isApartment()) return FloorSchedule::kNever;
    // The 64-bit level makes the sums and products below 64-bit too. A sell period of 40 minutes
    // at level 3 gives (40 + 30) * 60 = 4200 seconds.
    const int64_t level = shopLevel_;
    int64_t end = FloorSchedule::kNever;
    for (const auto& p : products_) {
        const bool restocking = p->getStatus() == ProductStatusRestocking;
        if (!restocking && p->getStatus() != ProductStatusSelling) continue;
        const int64_t total =
            restocking ? (p->getPreparePeriod() + 5 * level) * 60 : (p->getSellPeriod() + 10 * level) * 60;
        end = std::min(end, timerEnd(total, p->getStartTime()));
    }
    return end;
}

void TarnShop::updatedateNowtotalTime(float /*dt*/, const GameDate& date, float totalTime) {
    stateChanged();
    if (status_ == ShopStatusUnderConstruction) {
        // A start in the future (the clock went back) is settled as a start now.
        if (startTime_ > date.seconds) startTime_ = date.seconds;
        // The corrected start is stored, not just used: otherwise the countdown would stand at its
        // full length until the clock caught up with the old start.
        const int64_t remaining =
            remainingSeconds(static_cast<int64_t>(buildPeriod_) * 60, startTime_, date.seconds);
        if (remaining <= 0) {
            constructFinished();
        } else {
            observer().showConstructionClock(*this, static_cast<float>(remaining));
        }
        // Slots are not looked at in the tick that ends construction; a later tick derives the
        // status from them.
        return;
    }
    if (!isApartment()) {
        updateShopStatustotalTime(date, totalTime);
        return;
    }
    // Apartments change status only by construction, the daily rent and collecting it.
    observer().setDarkCoverVisible(*this, residents_.empty());
    // constructFinished() and collectRent() change only the status, so the indicator catches up
    // here.
    if (status_ != lastIndicatorStatus_) {
        lastIndicatorStatus_ = status_;
        observer().switchIndicator(*this);
    }
}

void TarnShop::updateShopStatustotalTime(const GameDate& date, float totalTime) {
    // Only construction ends construction: recomputing from the slots (after finishing products
    // of a floor that already has workers) must not open it early.
    if (status_ == ShopStatusUnderConstruction) return;
    stateChanged();
    ShopObserver& view = observer();
    const int64_t level = shopLevel_;

    for (auto& p : products_) {
        const bool restocking = p->getStatus() == ProductStatusRestocking;
        if (!restocking && p->getStatus() != ProductStatusSelling) continue;
        // A start in the future (the clock went back) is settled as a start now.
        if (p->getStartTime() > date.seconds) p->setStartTime(date.seconds);
        const int64_t total =
            restocking ? (p->getPreparePeriod() + 5 * level) * 60 : (p->getSellPeriod() + 10 * level) * 60;
        const int64_t remaining = remainingSeconds(total, p->getStartTime(), date.seconds);
        if (remaining <= 0) {
            p->setStatus(restocking ? ProductStatusReady : ProductStatusSold);
        } else if (restocking) {
            // The division is safe from zero: some time remains, so total is positive. With 300 of
            // 1200 seconds left the progress is 75.
            view.setRestockProgress(*this, static_cast<float>((total - remaining) * 100.0 / total));
        }
    }

    // This second pass reads the statuses the loop above has just updated, so a timer ending now
    // shows in the same tick.
    bool ready = false;
    bool sold = false;
    int idle = 0;
    int restocking = 0;
    int32_t selling[kProductSlots];
    int sellingCount = 0;
    const int32_t workers = static_cast<int32_t>(workers_.size());
    for (int32_t k = 0; k < static_cast<int32_t>(products_.size()); ++k) {
        switch (products_[k]->getStatus()) {
            case ProductStatusReady:
                ready = true;
                break;
            case ProductStatusSold:
                sold = true;
                break;
            case ProductStatusEmpty:
                // An empty slot counts as idle only when unlocked: with 2 workers, slot 2 doesn't
                // ask for restocking.
                if (workers > k) ++idle;
                break;
            case ProductStatusRestocking:
                ++restocking;
                break;
            case ProductStatusSelling:
                if (sellingCount < kProductSlots) selling[sellingCount++] = k;
                break;
        }
    }
    // The order sets the priority: money and finished products come before idle slots, and an idle
    // slot is announced only while nothing restocks. One empty and one restocking slot therefore
    // give ShopStatusRestocking.
    ShopStatus derived;
    if (sold) {
        derived = ready ? ShopStatusProductsAndMoneyReady : ShopStatusMoneyReady;
    } else if (ready) {
        derived = ShopStatusProductsReady;
    } else if (idle >= 1 && restocking == 0) {
        derived = ShopStatusNeedsRestock;
    } else if (restocking > 0) {
        derived = ShopStatusRestocking;
    } else {
        derived = ShopStatusOpen;
    }

    // The put-on-sale animation freezes the status for at most five ticks.
    if (status_ == ShopStatusSellingStarted) {
        // The counter is compared before it is raised, so the fifth pass sees 4 and ends the
        // freeze. The check below then replaces ShopStatusSellingShown with the derived status in
        // the same call.
        if (sellingTickCount_++ >= 4) {
            status_ = ShopStatusSellingShown;
            sellingTickCount_ = 0;
        }
    } else {
        sellingTickCount_ = 0;
    }
    // Comparing with the drawn status as well catches a status that is already right but was set
    // without a redraw, such as ShopStatusOpen after construction.
    if (status_ != ShopStatusSellingStarted && (derived != status_ || derived != lastIndicatorStatus_)) {
        setIndicator(derived);
    }

    if (totalTime == -1) return;

    // Buyers are decoration: they walk in while something sells on a floor the player can see.
    if (sellingCount > 0 && view.isOnScreen(*this)) {
        if (buyerState_ == 0) {
            // At play time 100 the buyer is due at 120 or a little later. State 0 means none
            // planned, 1 planned, and 2 handed to the view.
            nextBuyerTime_ = static_cast<int64_t>(totalTime + 20 + engine::Random::nextMod(10));
            buyerState_ = 1;
        } else if (buyerState_ == 1 && nextBuyerTime_ < totalTime) {
            // The state changes before the view is called, so a buyerLeft() made from inside that
            // call is not overwritten.
            buyerState_ = 2;
            const int32_t slot = sellingCount == 1
                                     ? selling[0]
                                     : selling[engine::Random::nextMod(static_cast<uint32_t>(sellingCount))];
            view.startNewBuyer(*this, slot);
        }
        view.setDarkCoverVisible(*this, false);
    } else {
        // Leaving the screen or running out of selling slots drops the plan, and a new wait starts
        // when both conditions hold again.
        if (buyerState_ != 0) {
            nextBuyerTime_ = -1;
            buyerState_ = 0;
        }
        view.setDarkCoverVisible(*this, sellingCount == 0 && status_ != ShopStatusUnderConstruction);
    }
}

// Leaves lastIndicatorStatus_ alone, so the next tick finds a difference and redraws the
// indicator.
void TarnShop::constructFinished() {
    stateChanged();
    status_ = ShopStatusOpen;
    startTime_ = 0;
    observer().constructionFinished(*this);
}

void TarnShop::finishAllProductInStatus(ProductStatus status) {
    stateChanged();
    // Both limits are needed: a floor may have more workers than products, and locked slots must
    // stay as they are.
    const int32_t unlocked = std::min<int32_t>(unlockedSlotCount(), static_cast<int32_t>(products_.size()));
    for (int32_t k = 0; k < unlocked; ++k) {
        TarnProduct* p = products_[k].get();
        if (status == ProductStatusRestocking && p->getStatus() == ProductStatusRestocking) {
            p->setStatus(ProductStatusReady);
        } else if (status == ProductStatusSelling && p->getStatus() == ProductStatusSelling) {
            p->setStatus(ProductStatusSold);
        }
    }
    // Derives the floor's status at once instead of on the next tick; -1 leaves buyers and the
    // dark cover untouched.
    updateShopStatustotalTime(GameDate::now(), -1);
}

int64_t TarnShop::secondsLeftOfProduct(int32_t slot, int64_t now) const {
    const TarnProduct* p = productAt(slot);
    if (!p) return 0;
    if (p->getStatus() == ProductStatusRestocking) {
        // Must give the same total as the tick, or the time shown and the price would disagree
        // with the real end. A 20-minute period at level 2 runs (20 + 10) * 60 = 1800 seconds.
        return remainingSeconds((static_cast<int64_t>(p->getPreparePeriod()) + preparePeriodAdjust()) * 60,
                                p->getStartTime(), now);
    }
    if (p->getStatus() == ProductStatusSelling) {
        return remainingSeconds((static_cast<int64_t>(p->getSellPeriod()) + sellPeriodAdjust()) * 60,
                                p->getStartTime(), now);
    }
    return 0;
}

int64_t TarnShop::cashNeeded2FinishProduct(int32_t slot) const {
    return TarnUtility::bucksForRemainingSeconds(secondsLeftOfProduct(slot, engine::Clock::now()));
}

int64_t TarnShop::cashNeeded2FinishRestockingProducts() const {
    int64_t sum = 0;
    // Counts the same slots that finishAllProductInStatus() completes, so the price covers exactly
    // what is finished.
    const int32_t unlocked = std::min<int32_t>(unlockedSlotCount(), static_cast<int32_t>(products_.size()));
    for (int32_t k = 0; k < unlocked; ++k) {
        if (products_[k]->getStatus() == ProductStatusRestocking) sum += cashNeeded2FinishProduct(k);
    }
    return sum;
}

int64_t TarnShop::cashNeeded2FinishConstruction() const {
    if (status_ != ShopStatusUnderConstruction) return 0;
    const int64_t remaining =
        remainingSeconds(static_cast<int64_t>(buildPeriod_) * 60, startTime_, engine::Clock::now());
    return std::max<int64_t>(1, TarnUtility::bucksForRemainingSeconds(remaining));
}

// A job that doesn't fit the floor's state does nothing: selling and restocking jobs need a
// finished floor, the construction job an unfinished one.
void TarnShop::doVIPJob(TarnPerson* person) {
    if (!person) return;
    const int32_t type = person->getVipType();
    const bool building = status_ == ShopStatusUnderConstruction;
    if (type == VIPTypeBuyAll && !building) {
        finishAllProductInStatus(ProductStatusSelling);
        observer().refreshPersonIcon(*this);
    } else if (type == VIPTypeFinishRestocking && !building) {
        finishAllProductInStatus(ProductStatusRestocking);
    } else if (type == VIPTypeFinishConstruction && building) {
        constructFinished();
    }
}

bool TarnShop::startRestocking(int32_t slot) {
    TarnProduct* p = productAt(slot);
    if (!p || isApartment() || status_ == ShopStatusUnderConstruction || slot >= unlockedSlotCount() ||
        p->getStatus() != ProductStatusEmpty) {
        return false;
    }
    // Only the slot changes here; its setters notify the floor, whose own status follows on the
    // next tick.
    p->setStatus(ProductStatusRestocking);
    p->setStartTime(engine::Clock::now());
    return true;
}

TarnShop::CollectResult TarnShop::collectProductsAndMoney() {
    CollectResult result;
    if (status_ != ShopStatusProductsReady && status_ != ShopStatusMoneyReady &&
        status_ != ShopStatusProductsAndMoneyReady) {
        return result;
    }
    stateChanged();
    const int64_t now = engine::Clock::now();
    // The bonus is worked out once, before the loop, so all slots of one tap are paid at the same
    // rate.
    const float bonus = skillBonusPercent();
    int64_t earned = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(products_.size()); ++k) {
        TarnProduct* p = products_[k].get();
        if (p->getStatus() == ProductStatusReady) {
            p->setStatus(ProductStatusSelling);
            p->setStartTime(now);
            if (result.putOnSale++ == 0) {
                // This status fails the check at the top, so another tap collects nothing until
                // the freeze has ended.
                status_ = ShopStatusSellingStarted;
                observer().startPutOnSale(*this, k);
                observer().setDarkCoverVisible(*this, false);
            }
        } else if (p->getStatus() == ProductStatusSold) {
            // Emptying the slot before paying means a repeated tap finds nothing to pay for. When
            // only money was collected, status_ stays as it is until the next tick.
            p->setStatus(ProductStatusEmpty);
            // Payouts are computed in single precision: 1.05 x 900 pays 944, not 945.
            const int64_t base = static_cast<int64_t>(p->getPrice()) + priceAdjust();
            const int32_t coins = toCoins((bonus + 1.0f) * static_cast<float>(base));
            if (world_) world_->addCoin(coins);
            earned += coins;
        }
    }
    // Each slot's coins have already gone to the world; the cap affects only the reported sum.
    result.coins = static_cast<int32_t>(std::min<int64_t>(earned, std::numeric_limits<int32_t>::max()));
    if (result.coins > 0) observer().moneyCollected(*this, result.coins);
    // Only the first product jumps onto the sign; the others put on sale appear there at once.
    if (result.coins > 0 || result.putOnSale > 1) observer().refreshPersonIcon(*this);
    return result;
}

int32_t TarnShop::collectRent() {
    if (status_ != ShopStatusRentReady) return 0;
    stateChanged();
    // Five residents at level 0 pay 1.0 * 200 * 5 = 1000 coins. With no residents the amount is 0,
    // yet the floor still reopens.
    const int32_t coins =
        toCoins((skillBonusPercent() + 1.0f) * 200.0f * static_cast<float>(residents_.size()));
    if (world_) world_->addCoin(coins);
    status_ = ShopStatusOpen;
    observer().moneyCollected(*this, coins);
    return coins;
}

void TarnShop::sellingAnimationEnded() {
    // A call that arrives after the tick count has already ended the freeze is ignored, so it
    // can't overwrite the derived status.
    if (status_ == ShopStatusSellingStarted) {
        stateChanged();
        status_ = ShopStatusSellingShown;
        sellingTickCount_ = 0;
    }
}

void TarnShop::buyerLeft() {
    stateChanged();
    // Back in state 0, the floor can plan another buyer on a later tick or count as settled.
    buyerState_ = 0;
    nextBuyerTime_ = -1;
    currentBuyer_ = nullptr;
}

TarnPerson* TarnShop::residentFromIndex(int32_t i) const {
    // A bad index or a floor without a world gives null; callers must check the result.
    if (i < 0 || i >= static_cast<int32_t>(residents_.size()) || !world_) return nullptr;
    return world_->personFromID(residents_[i]);
}

TarnPerson* TarnShop::workerFromIndex(int32_t i) const {
    if (i < 0 || i >= static_cast<int32_t>(workers_.size()) || !world_) return nullptr;
    return world_->personFromID(workers_[i]);
}
