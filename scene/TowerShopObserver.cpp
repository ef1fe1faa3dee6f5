/*
 * Keeps the floor views in step with what the floors report. A report goes straight to the floor's
 * view when it has one; the call light, restocking percentage and construction clock are also
 * written to `memos_`, which outlives the views. `setUpShopWithLayer` builds a view and replays
 * the memo into it, while `releaseView` and `clear` let views go without touching the memos. A
 * floor is followed in its world for as long as it has an entry in `views_`, so both must change
 * together.
 */
#include "scene/TowerShopObserver.h"

#include "engine/nodes/Node.h"
#include "model/ShopStatus.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/FloorHost.h"

TowerShopObserver::TowerShopObserver(FloorHost* host, const TowerMetrics& metrics)
    : host_(host), m_(metrics) {}

namespace {
// A floor that belongs to no world is skipped, so callers need not check.
void follow(TarnShop& shop, bool on) {
    if (TarnWorld* world = shop.getWorld()) world->followFloor(shop, on);
}
}  // namespace

TowerShopObserver::~TowerShopObserver() {
    clear();
}

void TowerShopObserver::clear() {
    // Following stops first, because the floors are reached through the views about to be dropped.
    for (const auto& entry : views_) follow(*entry.second->getShop(), false);
    views_.clear();
}

ShopView* TowerShopObserver::setUpShopWithLayer(TarnShop* shop, engine::Node* layer, int index) {
    if (!shop) return nullptr;
    // A repeated call ignores `layer` and `index`: the view stays where it is.
    if (ShopView* existing = viewFor(*shop)) return existing;
    follow(*shop, true);  // first, so the floor's last reports are in the memo the view reads
    // Read before the view is built, so nothing done while building it can alter the status
    // restored below.
    const int32_t lastIndicator = shop->getLastIndicatorStatus();
    ShopView* view = ShopView::create(shop, m_, host_);
    // With the default metrics floor 0 lands at x = 0 + 66 = 66 and y = 132 * 1 + 40 = 172.
    view->setPosition(m_.roomX(), m_.floorY(index));
    view->setUpSceneObjectsWithLayer(layer);
    if (layer) layer->addChild(view);
    views_[shop] = view;
    view->restoreIndicator(lastIndicator);
    auto it = memos_.find(shop);
    if (it != memos_.end()) {
        const Memo& m = it->second;
        if (m.lit) view->showElevLightLit();
        if (m.clock) view->showConstructionClock(*m.clock);
        // The percentage stays in the memo after restocking ends, so the floor's status decides
        // whether it still applies.
        if (m.restock && shop->getLastIndicatorStatus() == ShopStatusRestocking)
            view->setRestockProgress(*m.restock);
    }
    return view;
}

std::vector<TarnShop*> TowerShopObserver::shopsWithViews() const {
    std::vector<TarnShop*> shops;
    shops.reserve(views_.size());
    // The map's keys point to const floors; the view supplies the modifiable one.
    for (const auto& entry : views_) shops.push_back(entry.second->getShop());
    return shops;
}

void TowerShopObserver::releaseView(const TarnShop& shop) {
    auto it = views_.find(&shop);
    if (it == views_.end()) return;
    // Holds the view past the erase, since it is still needed for the two calls that follow.
    engine::RefPtr<ShopView> view = it->second;
    views_.erase(it);
    view->removeFromTower();
    follow(*view->getShop(), false);
}

void TowerShopObserver::forgetIfEmpty(const TarnShop& shop) {
    auto it = memos_.find(&shop);
    if (it != memos_.end() && it->second.empty()) memos_.erase(it);
}

ShopView* TowerShopObserver::viewFor(const TarnShop& shop) const {
    auto it = views_.find(&shop);
    return it == views_.end() ? nullptr : it->second.get();
}

void TowerShopObserver::switchIndicator(TarnShop& shop) {
    if (ShopView* v = viewFor(shop)) v->switchIndicator();
}

void TowerShopObserver::showConstructionClock(TarnShop& shop, float remainingSeconds) {
    memo(shop).clock = remainingSeconds;
    if (ShopView* v = viewFor(shop)) v->showConstructionClock(remainingSeconds);
}

void TowerShopObserver::constructionFinished(TarnShop& shop) {
    if (auto it = memos_.find(&shop); it != memos_.end()) it->second.clock.reset();
    forgetIfEmpty(shop);
    if (ShopView* v = viewFor(shop)) v->constructionFinished();
}

void TowerShopObserver::setRestockProgress(TarnShop& shop, float percent) {
    memo(shop).restock = percent;
    if (ShopView* v = viewFor(shop)) v->setRestockProgress(percent);
}

void TowerShopObserver::setDarkCoverVisible(TarnShop& shop, bool visible) {
    if (ShopView* v = viewFor(shop)) v->setDarkCoverVisible(visible);
}

bool TowerShopObserver::isOnScreen(const TarnShop& shop) const {
    ShopView* v = viewFor(shop);
    return v && v->isVisible();
}

void TowerShopObserver::startNewBuyer(TarnShop& shop, int32_t slot) {
    if (ShopView* v = viewFor(shop)) {
        v->startNewBuyer(slot);
    } else {
        // With no view to act out the visit, the floor is told at once that the buyer has gone.
        shop.buyerLeft();
    }
}

void TowerShopObserver::startPutOnSale(TarnShop& shop, int32_t slot) {
    if (ShopView* v = viewFor(shop)) v->startSellingAnimationIndex(slot);
    // The sound does not depend on a view, so it also plays for a floor that is not drawn.
    if (host_) host_->playEffect("taxi_arrive.wav");
}

void TowerShopObserver::moneyCollected(TarnShop& shop, int32_t coins) {
    if (ShopView* v = viewFor(shop)) v->startMoneyAnimation(coins);
    if (host_) host_->playEffect("shop_get_money.wav");
}

void TowerShopObserver::refreshPersonIcon(TarnShop& shop) {
    if (ShopView* v = viewFor(shop)) v->refreshPersonIcon();
}

void TowerShopObserver::turnElevLight(TarnShop& shop, bool on) {
    if (on) {
        // `memo()` creates a missing entry, which suits switching on; switching off only looks one
        // up, so a dark floor gains no empty memo.
        memo(shop).lit = true;
    } else if (auto it = memos_.find(&shop); it != memos_.end()) {
        it->second.lit = false;
        forgetIfEmpty(shop);
    }
    if (ShopView* v = viewFor(shop)) v->turnElevLight(on);
}

void TowerShopObserver::shopsSwapped(TarnShop& a, TarnShop& b) {
    // The door numbers are already traded, and a floor's door number is its place in the tower;
    // either floor may have no view at the moment.
    for (TarnShop* shop : {&a, &b}) {
        // A floor without a view needs no move, as `setUpShopWithLayer` places it by the index it
        // is given.
        if (ShopView* v = viewFor(*shop)) v->moveToFloor(shop->getDoorNumber());
    }
}
