#include "scene/TowerShopObserver.h"

#include "engine/nodes/Node.h"
#include "model/TarnShop.h"
#include "scene/FloorHost.h"

TowerShopObserver::TowerShopObserver(FloorHost* host, const TowerMetrics& metrics)
    : host_(host), m_(metrics) {}

TowerShopObserver::~TowerShopObserver() = default;

ShopView* TowerShopObserver::setUpShopWithLayer(TarnShop* shop, engine::Node* layer, int index) {
    if (!shop) return nullptr;
    ShopView* view = ShopView::create(shop, m_, host_);
    view->setPosition(m_.roomX(), m_.floorY(index));
    view->setUpSceneObjectsWithLayer(layer);
    if (layer) layer->addChild(view);
    views_[shop] = view;
    return view;
}

ShopView* TowerShopObserver::viewFor(const TarnShop& shop) const {
    auto it = views_.find(&shop);
    return it == views_.end() ? nullptr : it->second.get();
}

void TowerShopObserver::switchIndicator(TarnShop& shop) {
    if (ShopView* v = viewFor(shop)) v->switchIndicator();
}

void TowerShopObserver::showConstructionClock(TarnShop& shop, float remainingSeconds) {
    if (ShopView* v = viewFor(shop)) v->showConstructionClock(remainingSeconds);
}

void TowerShopObserver::constructionFinished(TarnShop& shop) {
    if (ShopView* v = viewFor(shop)) v->constructionFinished();
}

void TowerShopObserver::setRestockProgress(TarnShop& shop, float percent) {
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
        shop.buyerLeft();
    }
}

void TowerShopObserver::startPutOnSale(TarnShop& shop, int32_t slot) {
    if (ShopView* v = viewFor(shop)) v->startSellingAnimationIndex(slot);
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
    if (ShopView* v = viewFor(shop)) v->turnElevLight(on);
}

void TowerShopObserver::shopsSwapped(TarnShop& a, TarnShop& b) {
    ShopView* va = viewFor(a);
    ShopView* vb = viewFor(b);
    if (!va || !vb) return;
    const engine::Vec2 pa = va->getPosition();
    va->setPosition(vb->getPosition());
    vb->setPosition(pa);
    if (va->getFloorLeft() && vb->getFloorLeft()) {
        const engine::Vec2 la = va->getFloorLeft()->getPosition();
        va->getFloorLeft()->setPosition(vb->getFloorLeft()->getPosition());
        vb->getFloorLeft()->setPosition(la);
    }
    va->refreshDoorLabel();
    vb->refreshDoorLabel();
}
