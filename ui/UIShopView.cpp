/*
 * Shows a shop's three product slots as rows and drives their restocking and selling countdowns.
 * Rows are built once with the controls for their various states; `modeFor` derives a mode from
 * the product and `switch2Mode` shows the controls that belong to it. `perSecondRefresh` is the
 * heartbeat: it looks again for the slot being restocked, redraws rows whose mode has changed,
 * ends countdowns that ran out and updates the rest. Button presses find their slot through the
 * tag of the menu around them, and change the product first and the row after. `restockingIndex_`
 * must be current before a mode is derived, since it decides whether an empty slot may start.
 */
#include "ui/UIShopView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/text/Translator.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/GameDate.h"
#include "model/ShopObserver.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/ShopView.h"
#include "ui/PageKit.h"
#include "ui/ShopInfoLayer.h"
#include "uikit/BrixButton.h"
#include "uikit/BrixButtonItem.h"
#include "uikit/TarnSpriteHolder.h"

using engine::Node;

namespace {

// Full size of a timer text. `setTimeText` also compares against it to tell whether a label is
// shrunk at the moment.
constexpr float kTimeFontSize = 13;

// A timer on one line inside its box: a text too wide for it is drawn smaller rather than wrapped
// over the progress bar below.
void setTimeText(engine::LabelTTF* label, const std::string& text) {
    // Timers are set every second, so an unchanged text returns before any layout work.
    if (label->getString() == text) return;
    // Compared before `setString`, while the old text is still there.
    const bool longer = text.size() > label->getString().size();
    label->setString(text);
    // Fits again when the text grew, or when it is shrunk and might now have room. It restarts
    // from 13, so a label can grow back. A text of the same length at full size is merely
    // replaced.
    if (longer || label->getFontSize() < kTimeFontSize) {
        label->setFontSize(kTimeFontSize);
        label->shrinkToFit(7);
    }
}
constexpr engine::Color3B kBrown{87, 35, 36};
constexpr engine::Color3B kWaiting{207, 161, 8};
constexpr engine::Color3B kStocking{35, 104, 35};
constexpr engine::Color3B kSelling{77, 171, 11};

// Gives null for a missing row, a missing child or a child of another type, so callers need one
// test.
engine::LabelTTF* labelIn(Node* row, int tag) {
    return row ? dynamic_cast<engine::LabelTTF*>(row->getChildByTag(tag)) : nullptr;
}
}  // namespace

UIShopView* UIShopView::create(engine::Size pageSize, TarnShop* shop, ShopInfoLayer* infoLayer) {
    auto* view = new UIShopView();
    view->autorelease();
    view->initWithSizeShopShopInfoLayer(pageSize, shop, infoLayer);
    return view;
}

UIShopView::~UIShopView() = default;

bool UIShopView::initWithSizeShopShopInfoLayer(engine::Size pageSize, TarnShop* shop,
                                               ShopInfoLayer* infoLayer) {
    shop_ = shop;
    infoLayer_ = infoLayer;
    pageSize_ = pageSize;
    const PageKit::Layout l = PageKit::layout();
    s_ = l.s;
    // Cut to a whole number: a page 320 high gives rows of 106, and the two leftover units stay
    // free at the top.
    rowHeight_ = static_cast<int>(pageSize.height / 3);
    restockingIndex_ = -1;
    const float H = static_cast<float>(rowHeight_);
    // The dividers go on the borders between the rows, at 106 and 212 for rows of 106.
    for (int k = 1; k <= 2; ++k) {
        if (TarnSpriteHolder* line = PageKit::picture("line.png")) {
            line->setScaleX(0.68f);
            line->setAnchorPoint({0.5f, 0});
            line->setPosition(pageSize.width / 2, H * k);
            addChild(line);
        }
    }
    for (int k = 0; k < 3; ++k) {
        Node* row = newView4Product(k);
        // Slot 0 is the top row: with H at 106 the slots start at 212, 106 and 0. The x offset is
        // half of the width the page leaves free in the window, so 20 for a page of 440 in a
        // window of 480.
        row->setPosition((l.win.width - pageSize.width) / 2, H * (2 - k));
        addChild(row);
        rows_[k] = row;
        if (const TarnProduct* p = shop_ ? shop_->productAt(k) : nullptr;
            p && p->getStatus() == ProductStatusRestocking)
            restockingIndex_ = k;
    }
    // A second loop, because a slot's mode depends on the others: slot 0 must wait if slot 2 is
    // being restocked, and that is known only after the first loop has seen all three.
    for (int k = 0; k < 3; ++k) refreshProductViewAtIndex(k, false);
    // Fills in the running timers at once and moves on products whose time ran out before the page
    // was opened.
    perSecondRefresh();
    return true;
}

Node* UIShopView::getRow(int slot) const {
    // Slots outside 0 to 2 give null, which also covers the -1 that `restockGoods` uses when it
    // cannot tell the slot.
    return slot >= 0 && slot < 3 ? rows_[slot].get() : nullptr;
}

int UIShopView::getMode(int slot) const {
    return slot >= 0 && slot < 3 ? modes_[slot] : 0;
}

// Builds the controls of a row without deciding which of them apply. The result must go through
// `refreshProductViewAtIndex` before it is shown, or the restock and finish buttons would lie on
// top of each other.
Node* UIShopView::newView4Product(int k) {
    ContainerLayer* row = ContainerLayer::create();
    const TarnProduct* p = shop_ ? shop_->productAt(k) : nullptr;
    // A slot without a product keeps an empty row, so `rows_` has an entry for it and lookups by
    // tag just find nothing.
    if (!p) return row;
    const float W = pageSize_.width;
    const float H = static_cast<float>(rowHeight_);
    const float s = s_;

    engine::LabelTTF* name = PageKit::boxLabel(engine::tr(p->getName()), "Frutiger_CE_65_Bold.ttf", 15,
                                               {136 * s, 20 * s}, engine::TextHAlignment::Left, kBrown);
    name->setAnchorPoint({0, 0});
    name->setPosition(W * -0.6f / 10, H * 6.9f / 10);
    row->addChild(name);
    if (TarnSpriteHolder* pic = PageKit::picture(p->getImageFile())) {
        // Tall pictures are shrunk so their top stays under the name.
        const float centreY = std::trunc(H * 4 / 10);
        // The picture is centred, so its room is twice the distance from centre to name. With H at
        // 106 the centre is 42 and the name starts at 73.14, leaving 62.28; a picture 80 high is
        // scaled to about 0.78, and one of 60 keeps its size.
        const float room = 2 * (H * 6.9f / 10 - centreY);
        const float tall = pic->getContentSize().height;
        if (tall > room && tall > 0) pic->setScale(room / tall);
        pic->setPosition(W * 0.2f / 10, centreY);
        row->addChild(pic);
    }
    if (TarnSpriteHolder* tag = PageKit::picture("productprice.png")) {
        tag->setScale(0.9f);
        tag->setPosition(W * 2.8f / 10, H * 3.6f / 10);
        row->addChild(tag);
    }
    engine::LabelTTF* earns = PageKit::boxLabel(engine::tr("Earns"), PageKit::kTitleFont, 14,
                                                {60 * s, 25 * s}, engine::TextHAlignment::Center, kBrown);
    earns->setPosition(W * 3.2f / 10, H * 4.3f / 10);
    row->addChild(earns);
    // The price shown includes the shop's adjustment. `refreshProductViewAtIndex` uses the same
    // sum, and the two must agree or the price would jump on the first update.
    engine::LabelTTF* price =
        PageKit::boxLabel(PageKit::format("%d", p->getPrice() + shop_->priceAdjust()), PageKit::kTitleFont,
                          15, {60 * s, 25 * s}, engine::TextHAlignment::Center, kBrown);
    price->setPosition(W * 3.2f / 10, H * 1.8f / 10);
    row->addChild(price, 0, kPriceTag);

    engine::LabelTTF* need =
        PageKit::boxLabel(engine::tr("Need more workers"), PageKit::kTitleFont, 15, {120 * s, 50 * s},
                          engine::TextHAlignment::Center, {166, 166, 166});
    need->setPosition(W * 7.7f / 10, H * 3.5f / 10);
    need->setVisible(false);
    row->addChild(need, 0, kNeedWorkersTag);

    const engine::Vec2 buttonPlace{W * 5.8f / 10, H * -3.8f / 10};
    const float buttonFont = PageKit::fontSize(10, 17);
    engine::MenuItemSprite* restockItem = BrixButtonItem::buttonWithTitleIconSupportDisabled(
        PageKit::label(engine::tr("RESTOCK"), PageKit::kTitleFont, buttonFont),
        PageKit::label(engine::tr("RESTOCK"), PageKit::kTitleFont, buttonFont), {90, 25},
        PageKit::picture("truck.png"), PageKit::picture("truck_gray.png"), {25, 25},
        PageKit::picture("button_yellow_2.png"), PageKit::picture("button_gray_2.png"),
        {this, &UIShopView::restockGoods});
    engine::Menu* restock = engine::Menu::create({restockItem});
    PageKit::placeMenu(restock, buttonPlace, 0.8f);
    // The slot number is part of the menu's tag, and `restockGoods` subtracts the base again. Code
    // that looks the menu up must add the same k.
    row->addChild(restock, 1, kRestockMenuTag + k);

    // Created empty and filled through `setTimeText`, so the first text is fitted to the box like
    // later ones. The period is in minutes: 5 with an adjustment of -1 shows 240 seconds. It is
    // widened before the sum so that the product cannot overflow 32 bits.
    engine::LabelTTF* time = PageKit::boxLabel("", PageKit::kTitleFont, kTimeFontSize, {72 * s, 14 * s},
                                               engine::TextHAlignment::Center, {255, 127, 0});
    setTimeText(time,
                ShopView::labelFromSecondsalwaysShowHour(
                    (static_cast<int64_t>(p->getPreparePeriod()) + shop_->preparePeriodAdjust()) * 60, true));
    time->setPosition(W * 8.35f / 10, H * 7.5f / 10);
    row->addChild(time, 0, kTimeTag);
    engine::LabelTTF* status =
        PageKit::boxLabel(engine::tr("TIME LEFT"), PageKit::kTitleFont, 13, {70 * s, 14 * s},
                          engine::TextHAlignment::Center, {255, 127, 0});
    status->setPosition(W * 6.15f / 10, H * 7.5f / 10);
    row->addChild(status, 0, kStatusTag);

    const engine::Vec2 barPlace{W * 6.85f / 10, H * 9.2f / 10};
    if (TarnSpriteHolder* back = PageKit::picture("progressViewBk.png")) {
        back->setScale(0.9f);
        back->setPosition(barPlace);
        back->setVisible(false);
        row->addChild(back, 0, kBarBackTag);
    }
    if (TarnSpriteHolder* fill = PageKit::picture("progressViewBar.png")) {
        // The midpoint at 0 and the change rate of {1, 0} make the bar fill sideways from its left
        // edge at full height.
        engine::ProgressTimer* bar = engine::ProgressTimer::create(fill);
        bar->setType(engine::ProgressTimer::Type::Bar);
        bar->setMidpoint({0, 0});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(100);
        bar->setScale(0.9f);
        bar->setPosition(barPlace);
        bar->setVisible(false);
        row->addChild(bar, 1, kBarTag);
    }

    // Lies at the same place as the restock button; no mode shows both. The titles given here are
    // provisional, as `showFinish` swaps in faces that carry the price.
    engine::MenuItemSprite* finishItem = BrixButtonItem::buttonWithTitleIconTargetSelector(
        PageKit::label(engine::tr("STOCK NOW"), PageKit::kTitleFont, buttonFont),
        PageKit::label(engine::tr("STOCK NOW"), PageKit::kTitleFont, buttonFont), {90, 25},
        PageKit::picture("hud_cash.png"), PageKit::picture("hud_cash.png"), {25, 25},
        PageKit::picture("button_green_2.png"), PageKit::picture("button_gray_2.png"),
        {this, &UIShopView::finishNow});
    // `showFinish` finds the item by this tag when it changes the faces.
    finishItem->setTag(kFinishItemTag);
    engine::Menu* finish = engine::Menu::create({finishItem});
    PageKit::placeMenu(finish, buttonPlace, 0.8f);
    row->addChild(finish, 1, kFinishMenuTag + k);
    return row;
}

// Full length of the running phase in seconds, the base for the progress bar. A product that is
// neither restocking nor selling has no countdown and gives 0. The shop must be set.
int64_t UIShopView::totalSeconds(int k) const {
    const TarnProduct* p = shop_->productAt(k);
    if (!p) return 0;
    if (p->getStatus() == ProductStatusRestocking)
        return (static_cast<int64_t>(p->getPreparePeriod()) + shop_->preparePeriodAdjust()) * 60;
    if (p->getStatus() == ProductStatusSelling)
        return (static_cast<int64_t>(p->getSellPeriod()) + shop_->sellPeriodAdjust()) * 60;
    return 0;
}

int32_t UIShopView::finishPrice(int k) const {
    // The shop counts in 64 bits while payment and text take 32, so a larger price is held at the
    // maximum instead of wrapping round to a negative one.
    return static_cast<int32_t>(std::min<int64_t>(shop_->cashNeeded2FinishProduct(k), INT32_MAX));
}

// Starts from a clean slate each time: everything is hidden and the restock button enabled, then
// the mode turns on what it needs. A new mode therefore does not have to undo an earlier one. Any
// child may be missing, which is why each use is tested.
void UIShopView::switch2Mode(int mode, Node* row, int k) {
    if (!row) return;
    auto* restock = dynamic_cast<engine::Menu*>(row->getChildByTag(kRestockMenuTag + k));
    auto* finish = dynamic_cast<engine::Menu*>(row->getChildByTag(kFinishMenuTag + k));
    Node* bar = row->getChildByTag(kBarTag);
    Node* barBack = row->getChildByTag(kBarBackTag);
    engine::LabelTTF* time = labelIn(row, kTimeTag);
    engine::LabelTTF* status = labelIn(row, kStatusTag);
    Node* need = row->getChildByTag(kNeedWorkersTag);
    BrixButton::updateMenuEnableState(restock, true);
    // The bar's background is not in this list; it follows the bar at the end of the method.
    for (Node* n : {static_cast<Node*>(restock), static_cast<Node*>(finish), bar, static_cast<Node*>(time),
                    static_cast<Node*>(status), need})
        if (n) n->setVisible(false);

    auto showTimer = [&](const char* text, engine::Color3B color) {
        if (time) {
            time->setColor(color);
            time->setVisible(true);
        }
        if (status) {
            status->setString(engine::tr(text));
            status->setColor(color);
            status->setVisible(true);
        }
    };
    auto showRestock = [&](bool enabled) {
        if (!restock) return;
        restock->setVisible(true);
        BrixButton::updateMenuEnableState(restock, enabled);
    };
    // Sets no colour, so the label keeps its last one: stock that has just arrived says IN STOCK
    // in the green of STOCKING.
    auto showStatus = [&](const char* text) {
        if (!status) return;
        status->setString(engine::tr(text));
        status->setVisible(true);
    };
    // `action` is a text with a place for the price, `pressed` the picture for the pressed face.
    // The price is part of the face, so a new price means new faces, which is why the row is
    // redrawn while its mode stays the same.
    auto showFinish = [&](const char* action, const char* pressed) {
        if (bar) bar->setVisible(true);
        if (!finish) return;
        finish->setVisible(true);
        auto* item = dynamic_cast<engine::MenuItemSprite*>(finish->getChildByTag(kFinishItemTag));
        if (!item) return;
        const std::string text = engine::textf(engine::tr(action), finishPrice(k));
        TarnSpriteHolder* holders[2] = {PageKit::picture("button_green_2.png"), PageKit::picture(pressed)};
        for (TarnSpriteHolder* h : holders) {
            if (!h) continue;
            // Made inside the loop, as each face needs its own icon and title.
            TarnSpriteHolder* cash = PageKit::picture("hud_cash.png");
            BrixButtonItem::place(h, cash, {25, 25});
            engine::LabelTTF* title = PageKit::label(text, PageKit::kTitleFont, PageKit::fontSize(10, 17));
            BrixButtonItem::place(h, title, {90, 25});
            // A price with the action word is wider than the room right of the icon: centre it there.
            const float left = cash ? 25 + cash->getContentSize().width / 2 + 2 : 8;
            const float right = h->getContentSize().width - 8;
            const float width = title->getContentSize().width;
            // A title centred at 90 would run into the icon. With an icon 20 wide, `left` is 37; a
            // title 120 wide would begin at 30. On a button 150 wide the room is 37 to 142, so it
            // is scaled by 105 / 120 = 0.875 and centred at 89.5.
            if (90 - width / 2 < left) {
                if (width > right - left) title->setScale((right - left) / width);
                title->setPositionX((left + right) / 2);
            }
        }
        // If a picture could not be loaded, the item keeps the face it had.
        if (holders[0]) item->setNormalImage(holders[0]);
        if (holders[1]) item->setSelectedImage(holders[1]);
    };

    switch (mode) {
        case ModeNeedWorkers:
            if (need) need->setVisible(true);
            break;
        case ModeCanRestock:
            showRestock(true);
            showTimer(engine::N_("TIME LEFT"), kWaiting);
            break;
        case ModeRestocking:
            showTimer(engine::N_("STOCKING"), kStocking);
            showFinish(engine::N_("x%1$d STOCK NOW"), "button_gray_2.png");
            break;
        case ModeInStock:
            showRestock(false);
            showStatus(engine::N_("IN STOCK"));
            break;
        case ModeSelling:
            showTimer(engine::N_("SELLING"), kSelling);
            showFinish(engine::N_("x%1$d SELL NOW"), "button_green_2.png");
            break;
        case ModeSoldOut:
            showRestock(false);
            showStatus(engine::N_("SOLD OUT"));
            break;
        // Another slot is being restocked: the disabled button stands alone, without timer or
        // status text.
        case ModeWaitForOther:
            showRestock(false);
            break;
        default:
            break;
    }
    if (barBack) barBack->setVisible(bar && bar->isVisible());
    // Remembered so that `perSecondRefresh` can tell a row that is out of date from one that needs
    // no work.
    if (k >= 0 && k < 3) modes_[k] = mode;
}

int UIShopView::modeFor(int k) const {
    const TarnProduct* p = shop_ ? shop_->productAt(k) : nullptr;
    if (!p) return ModeNeedWorkers;
    switch (p->getStatus()) {
        case ProductStatusEmpty:
            // Slot k needs k + 1 workers: with one worker slot 0 can be used, while slot 1 gives 1
            // >= 1 and asks for more. Only empty slots are tested, so goods already under way or
            // in stock are not affected by a worker leaving.
            if (k >= static_cast<int>(shop_->getWorkers().size())) return ModeNeedWorkers;
            // One slot restocks at a time; while one does, the other empty slots wait.
            return restockingIndex_ == -1 ? ModeCanRestock : ModeWaitForOther;
        case ProductStatusRestocking:
            return ModeRestocking;
        case ProductStatusReady:
            return ModeInStock;
        case ProductStatusSelling:
            return ModeSelling;
        case ProductStatusSold:
            return ModeSoldOut;
    }
    return ModeNeedWorkers;
}

void UIShopView::refreshProductViewAtIndex(int k, bool updateTexts) {
    const TarnProduct* p = shop_ ? shop_->productAt(k) : nullptr;
    Node* row = getRow(k);
    if (!p || !row) return;
    const int mode = modeFor(k);
    switch2Mode(mode, row, k);
    // This return is what keeps the calls from going round in circles: `perSecondRefresh` passes
    // false here, and only the part below calls `perSecondRefresh`.
    if (!updateTexts) return;
    if (engine::LabelTTF* price = labelIn(row, kPriceTag))
        price->setString(PageKit::format("%d", p->getPrice() + shop_->priceAdjust()));
    // A running countdown shows the time left, which the per-second pass works out. Otherwise the
    // timer shows how long a restock would take.
    if (p->getStatus() == ProductStatusRestocking || p->getStatus() == ProductStatusSelling) {
        perSecondRefresh();
    } else if (engine::LabelTTF* time = labelIn(row, kTimeTag)) {
        setTimeText(
            time,
            ShopView::labelFromSecondsalwaysShowHour(
                (static_cast<int64_t>(p->getPreparePeriod()) + shop_->preparePeriodAdjust()) * 60, true));
    }
}

void UIShopView::refreshProductViews(bool updateTexts) {
    for (int k = 0; k < 3; ++k) refreshProductViewAtIndex(k, updateTexts);
}

void UIShopView::perSecondRefresh() {
    if (!shop_) return;
    // The floor's own tick (or a visitor) may have moved a slot on since the rows were drawn.
    int restocking = -1;
    for (int k = 0; k < 3; ++k)
        if (const TarnProduct* p = shop_->productAt(k); p && p->getStatus() == ProductStatusRestocking)
            restocking = k;
    // Stored before the modes are compared, because `modeFor` reads it. The products themselves
    // are the source, so a restock started or ended elsewhere is noticed within one pass.
    restockingIndex_ = restocking;
    for (int k = 0; k < 3; ++k)
        if (modes_[k] != modeFor(k)) refreshProductViewAtIndex(k, false);
    const int64_t now = engine::Clock::now();
    for (int k = 0; k < 3; ++k) {
        TarnProduct* p = shop_->productAt(k);
        if (!p) continue;
        const ProductStatus st = p->getStatus();
        if (st != ProductStatusRestocking && st != ProductStatusSelling) continue;
        const int64_t total = totalSeconds(k);
        // Safe for any start time a save file holds; a start in the future counts as now.
        const int64_t left = shop_->secondsLeftOfProduct(k, now);
        // Time passed, which fills the bar: with a total of 600 and 150 left, 450 have passed and
        // the bar stands at 75 percent.
        const int64_t elapsed = total - left;
        if (left <= 0) {
            if (st == ProductStatusRestocking) {
                // The status changes before the redraw, since the mode is derived from it.
                p->setStatus(ProductStatusReady);
                restockingIndex_ = -1;
                // The end of a restock frees the other slots, so rows that were waiting must get
                // their button back. The end of a sale concerns its own row alone.
                refreshProductViews(false);
            } else {
                p->setStatus(ProductStatusSold);
                refreshProductViewAtIndex(k, false);
            }
            // The row now has no countdown, so the timer and bar code below is skipped for it.
            continue;
        }
        Node* row = getRow(k);
        if (engine::LabelTTF* time = labelIn(row, kTimeTag))
            setTimeText(time, ShopView::labelFromSecondsalwaysShowHour(left, true));
        if (auto* bar = row ? dynamic_cast<engine::ProgressTimer*>(row->getChildByTag(kBarTag)) : nullptr)
            bar->setPercentage(
                static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(total) * 100));
        // The price on the finish button drops by one buck on each whole hour.
        if (left % 3600 == 0 || left % 3599 == 0) refreshProductViewAtIndex(k, false);
    }
}

void UIShopView::closeInfoLayer() {
    if (infoLayer_) infoLayer_->closeDialog(this);
}

void UIShopView::restockGoods(engine::Ref* sender) {
    // Closing the dialog can release this view while the method is still running; the reference
    // keeps it alive to the end.
    engine::RefPtr<UIShopView> keep(this);
    auto* item = dynamic_cast<Node*>(sender);
    // The sender is the item, while the slot is in the tag of its menu. Without a parent the slot
    // is -1, for which no row exists.
    const int k = item && item->getParent() ? item->getParent()->getTag() - kRestockMenuTag : -1;
    const bool started = shop_->startRestocking(k);
    if (started) restockingIndex_ = k;
    refreshProductViewAtIndex(k, false);
    // Writes the timer now, rather than leaving the full period on show until the next tick.
    perSecondRefresh();
    // Only a restock that just began can finish at once: the free finish must never end a sale.
    if (started && shouldInstantRestock()) {
        // Set before the finish, because a successful finish closes the dialog and the flag is
        // meant for that moment.
        if (infoLayer_) infoLayer_->setStartInstantRestockAniOnQuit(true);
        // Closes the dialog itself, so the other branch is the one that has to call
        // `closeInfoLayer`.
        finishNowWithProductIndexUseCash(k, false);
    } else {
        closeInfoLayer();
    }
    PageKit::playEffect("menu_click.wav");
}

bool UIShopView::shouldInstantRestock() const {
    uint32_t dreamers = 0;
    for (size_t i = 0; i < shop_->getWorkers().size(); ++i)
        if (const TarnPerson* w = shop_->workerFromIndex(static_cast<int32_t>(i)); w && w->doingDreamJob())
            ++dreamers;
    // Each worker in a dream job adds 10 to the limit: with two, the remainders 0 to 19 win. With
    // none the limit is 0 and nothing does; from ten on every draw wins.
    return engine::Random::next() % 100 < 10 * dreamers;
}

void UIShopView::finishNow(engine::Ref* sender) {
    // Needed as in `restockGoods`: a paid finish closes the dialog, and this view may go with it.
    engine::RefPtr<UIShopView> keep(this);
    auto* item = dynamic_cast<Node*>(sender);
    if (item && item->getParent())
        finishNowWithProductIndexUseCash(item->getParent()->getTag() - kFinishMenuTag, true);
    PageKit::playEffect("avatar_job.wav");
}

void UIShopView::finishNowWithProductIndexUseCash(int k, bool useCash) {
    TarnProduct* p = shop_->productAt(k);
    if (!p) return;
    const ProductStatus st = p->getStatus();
    // The countdown may have ended between drawing the button and the press. The check comes
    // before the payment, so such a press costs nothing.
    if (st != ProductStatusRestocking && st != ProductStatusSelling) return;
    // Worked out while the product is still running, before its status changes.
    const int32_t price = useCash ? finishPrice(k) : 0;
    TarnWorld* world = shop_->getWorld();
    const bool restocking = st == ProductStatusRestocking;
    // Payment comes before the change, so a refusal leaves the product as it was and the dialog
    // open with the offer for more bucks. A free finish takes the same path with a price of 0.
    if (!world || !world->consumeCashreason(price, restocking ? "RestockNow" : "SellNow")) {
        if (infoLayer_) infoLayer_->askForMoreBucks();
        return;
    }
    const GameDate now = GameDate::now();
    if (restocking) {
        p->setStatus(ProductStatusReady);
        restockingIndex_ = -1;
        // All three rows, because the slot that just finished no longer holds back the others.
        refreshProductViews(false);
        shop_->updateShopStatustotalTime(now, -1);
    } else {
        p->setStatus(ProductStatusSold);
        refreshProductViewAtIndex(k, false);
        shop_->updateShopStatustotalTime(now, -1);
        // Only the end of a sale asks the observer to refresh the person icon.
        shop_->observer().refreshPersonIcon(*shop_);
    }
    // Reached only after the finish has gone through; the earlier returns leave the dialog open.
    closeInfoLayer();
}
