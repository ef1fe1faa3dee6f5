/*
 * Builds and runs the floor dialog. initWithShop measures the page area, lays out the apartment or
 * the commercial tabs and adds the bucks buttons; a tab and its page share one index, which the
 * tab menu carries in its tag. Taps go from tabTapped to showNextView and moveSelectedTab2Page,
 * while reloadPersonTab replaces a tab and its page in place. Leaving goes through fadeAway, whose
 * fade ends in removal, onExit and then dialogDidClose. Flags set before that point decide which
 * follow-ups run in the tower.
 */
#include "ui/ShopInfoLayer.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "model/ShopGenre.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "scene/GameLayer.h"
#include "scene/ShopView.h"
#include "ui/PageKit.h"
#include "ui/UIEmptyView.h"
#include "ui/UIPersonView.h"
#include "ui/UIShopView.h"
#include "uikit/BrixButton.h"
#include "uikit/BrixButtonItem.h"
#include "uikit/TarnSpriteHolder.h"

using engine::Node;
using engine::Vec2;

namespace {
constexpr engine::Color3B kWhite{245, 245, 245};

// Levels are stored from 0 and shown from 1, so a stored level of 3 reads LV 4.
std::string titleText(const TarnShop& shop) {
    return engine::textf(engine::tr("%1$s (LV %2$d)"), engine::tr(shop.getName()), shop.getShopLevel() + 1);
}
}  // namespace

// The layer is autoreleased before it is initialised, so when initWithShop refuses a null floor
// the pool frees it and the caller just gets null.
ShopInfoLayer* ShopInfoLayer::nodeWithShop(TarnShop* shop) {
    auto* layer = new ShopInfoLayer();
    layer->autorelease();
    return layer->initWithShop(shop) ? layer : nullptr;
}

ShopInfoLayer::~ShopInfoLayer() = default;

// The order matters here: the measurements come first because the tab and page helpers read them,
// and the marker must exist before the tab row places it.
bool ShopInfoLayer::initWithShop(TarnShop* shop) {
    if (!shop) return false;
    shop_ = shop;
    const PageKit::Layout l = PageKit::layout();
    s_ = l.s;
    const float W = l.win.width;
    const bool apartment = shop->isApartment();
    pageCount_ = apartment ? 5 : 4;
    // Truncated to whole points; at scale 1 a page is 282 by 224, and on a window 320 wide its
    // left edge is at 160 - 141 = 19.
    pageSize_ = {std::trunc(282 * s_), std::trunc(224 * s_)};
    pageOrigin_ = {W / 2 - pageSize_.width / 2, 95};
    // First tab and spacing, used by tabPosition. At scale 1 the five apartment tabs stand at x
    // 58, 109, 160, 211 and 262, the four commercial ones at 68, 130, 192 and 254.
    tabX0_ = apartment ? 58 : 68;
    tabStep_ = apartment ? 51 : 62;
    tabY_ = static_cast<int>(l.dialogYShift + 297);
    currentPage_ = 0;

    background_ = PageKit::picture("maindialog_long.png");
    if (background_) {
        background_->setAnchorPoint({0.5f, 0.5f});
        background_->setPosition(W / 2, 141 * s_ + l.baseHeight + l.dialogYShift);
        addChild(background_);
    }
    if (TarnSpriteHolder* x = PageKit::picture("RedX.png")) {
        addChild(BrixButton::buttonWithSpriteatPositionTargetSelector(
                     x, {302, l.baseHeight + 320 - 18 + l.dialogYShift}, {this, &ShopInfoLayer::closeDialog}),
                 3);
    }
    engine::LabelTTF* title =
        PageKit::label(titleText(*shop), PageKit::kTitleFont, PageKit::fontSize(12, 18), kWhite);
    title->setAnchorPoint({0.5f, 0});
    title->setPosition(W / 2, l.dialogYShift + 330);
    addChild(title, 2, kTitleTag);

    // Held by a RefPtr, as it is created here but becomes a child only in placeTabRow.
    tabMarker_ = PageKit::picture(apartment ? "tabselected_vert.png" : "tabselected_140.png");
    if (apartment) {
        setupViews4Apartment();
    } else {
        setupViews4Commercial();
        // A commercial floor with nobody working opens on its first worker tab instead of the
        // products. This has to follow the setup, since showNextView needs both pages in place.
        if (shop->getWorkers().empty()) {
            showNextView(1);
            moveSelectedTab2Page(1);
        }
    }

    // Bucks buttons under the pages, placed on the background.
    Node* holder = background_ ? static_cast<Node*>(background_) : this;
    // Without the background picture the buttons go on the dialog itself; the zero height then
    // puts them at y 0 instead of a little below the picture's lower edge.
    const engine::Size bg = background_ ? background_->getContentSize() : engine::Size{W, 0};
    auto bucksButton = [&](const std::string& text, float titleX, engine::MenuCallback handler) {
        const float size = PageKit::fontSize(10, 20);
        return BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
            PageKit::label(text, PageKit::kTitleFont, size), PageKit::label(text, PageKit::kTitleFont, size),
            {titleX, 25}, PageKit::picture("hud_cash_s.png"), PageKit::picture("hud_cash_s.png"), {20, 25},
            PageKit::picture("button_green_2.png"), PageKit::picture("button_gray_2.png"),
            std::move(handler));
    };
    // The price in bucks is the stored level plus one, the same sum upgradeBtnClicked takes: a
    // floor at stored level 0 pays 1, at level 4 it pays 5.
    upgradeMenu_ = bucksButton(engine::textf(engine::tr("x%1$d UPGRADE"), shop->getShopLevel() + 1), 88,
                               {this, &ShopInfoLayer::upgradeBtnClicked});
    PageKit::placeMenu(upgradeMenu_, {bg.width * 1.8f / 10, bg.height * -0.43f / 10}, 0.84f);
    // The menu is created even at the top level and only hidden, so upgradeMenu_ can be used
    // without a null check.
    upgradeMenu_->setVisible(shop->getShopLevel() < kTopLevel);
    holder->addChild(upgradeMenu_);
    moveMenu_ =
        bucksButton(engine::textf(engine::tr("x%1$d MOVE"), 1), 85, {this, &ShopInfoLayer::moveBtnClicked});
    PageKit::placeMenu(moveMenu_, {bg.width * 6.7f / 10, bg.height * -0.43f / 10}, 0.84f);
    holder->addChild(moveMenu_);

    // Ticks until fadeAway unschedules it; on an apartment the tick finds no products page and
    // does nothing.
    schedule(&ShopInfoLayer::perSecondRefresh, 1.0f);
    return true;
}

Vec2 ShopInfoLayer::tabPosition(int i) const {
    return {tabX0_ + s_ * i * tabStep_, static_cast<float>(tabY_)};
}

Node* ShopInfoLayer::getPage(int i) const {
    return i >= 0 && i < kMaxPages ? pages_[i] : nullptr;
}

engine::Menu* ShopInfoLayer::getTabMenu(int i) const {
    return i >= 0 && i < kMaxPages ? tabMenus_[i] : nullptr;
}

// ---- tabs and pages ------------------------------------------------------------------------------

void ShopInfoLayer::setupViews4Apartment() {
    // The marker starts s_ above the tab's own point, the same offset moveSelectedTab2Page uses,
    // so it doesn't shift in height at the first switch.
    placeTabRow(5, "tabnormal_vert.png", tabPosition(0) + Vec2{0, s_});
    for (int i = 0; i < 5; ++i) setupPersonTab4Apartment(i);
}

// The backs of `count` tabs, and the marker of the chosen one at `markerAt`.
void ShopInfoLayer::placeTabRow(int count, const char* image, Vec2 markerAt) {
    for (int i = 0; i < count; ++i) {
        if (TarnSpriteHolder* tab = PageKit::picture(image)) {
            tab->setPosition(tabPosition(i));
            addChild(tab);
        }
    }
    if (tabMarker_) {
        tabMarker_->setPosition(markerAt);
        addChild(tabMarker_.get());
    }
}

// Makes the face a button and records it as the menu of this tab. The tag is how tabTapped finds
// the index again: tab 2 gets 902. With no face picture the slot is left as it was.
void ShopInfoLayer::placeTab(int i, TarnSpriteHolder* face) {
    if (!face) return;
    engine::Menu* menu = BrixButton::buttonWithSpriteatPositionTargetSelector(
        face, tabPosition(i) + Vec2{0, 6}, {this, &ShopInfoLayer::tabTapped});
    menu->setTag(kTabMenuTag + i);
    if (tabMenus_[i]) removeChild(tabMenus_[i], true);
    tabMenus_[i] = menu;
    addChild(menu, 1);
}

// Only the current page starts visible, so a page rebuilt while it is open shows at once and the
// others wait for showNextView. An earlier page in the slot is not removed here;
// releaseTabAndViewAtIndex has to run first.
void ShopInfoLayer::placePage(int i, Node* page) {
    page->setTag(kPageTag + i);
    page->setVisible(i == currentPage_);
    page->setPosition(pageOrigin_);
    addChild(page);
    pages_[i] = page;
}

// The card of the person on tab `i`, or the vacant-slot page.
void ShopInfoLayer::placePersonPage(int i, TarnPerson* person) {
    // Either card gets this layer, through which it can ask for a tab reload or for the dialog to
    // close.
    Node* page = nullptr;
    if (person) {
        UIPersonView* card = UIPersonView::create(pageSize_, person, shop_);
        card->setInfoLayer(this);
        page = card;
    } else {
        UIEmptyView* card = UIEmptyView::create(pageSize_, shop_);
        card->setInfoLayer(this);
        page = card;
    }
    placePage(i, page);
}

// On an apartment the tab index is the resident index. An occupied slot shows a portrait on its
// tab, a vacant one an empty frame, and the page is chosen by the same person pointer so the two
// agree.
void ShopInfoLayer::setupPersonTab4Apartment(int i) {
    TarnSpriteHolder* face = PageKit::picture("tabempty.png");
    TarnPerson* person = shop_->residentFromIndex(i);
    if (face) {
        if (person) {
            AvatarSprite* portrait = AvatarSprite::create(person, true);
            portrait->setScale(0.65f);
            face->addChildAtCenter(portrait);
        } else if (TarnSpriteHolder* frame = PageKit::picture("personframe.png")) {
            frame->setScale(0.9f);
            face->addChildAtCenter(frame);
        }
    }
    placeTab(i, face);
    placePersonPage(i, person);
}

// Page 0 holds the products and pages 1 to 3 the workers. The bonus label is created empty and
// gets its text from the refresh at the end.
void ShopInfoLayer::setupViews4Commercial() {
    const PageKit::Layout l = PageKit::layout();
    placeTabRow(4, "tabnormal_120.png", tabPosition(0));

    const float badgeY = l.dialogYShift + 335;
    if (TarnSpriteHolder* badge = PageKit::picture("bonus-purple.png")) {
        badge->setPosition(30, badgeY);
        addChild(badge, 2);
    }
    engine::LabelTTF* bonus = PageKit::label(engine::tr("Bonus"), PageKit::kDisplayFont, 11, kWhite);
    bonus->setPosition(30, badgeY + 4 + std::trunc(3 * s_));
    addChild(bonus, 2);
    bonusLabel_ = PageKit::label("", PageKit::kDisplayFont, 15, kWhite);
    bonusLabel_->setPosition(30, badgeY - 11 + std::trunc(4 * s_));
    addChild(bonusLabel_, 2);

    productsPage_ = UIShopView::create(pageSize_, shop_, this);
    placePage(0, productsPage_.get());

    if (TarnSpriteHolder* face = PageKit::picture("tabempty_120.png")) {
        if (TarnSpriteHolder* icon = PageKit::picture("hud_shop.png")) {
            icon->setScale(0.8f);
            icon->setPosition(30 * s_, (s_ - 1) * 6 + 20 * s_);
            face->addChild(icon);
        }
        placeTab(0, face);
    }
    for (int i = 1; i <= 3; ++i) setupPersonTab4Commercial(i);
    refreshSkillBonusLabel();
}

// Tab 0 belongs to the products, so worker tab i shows worker i - 1: tab 1 is worker 0.
void ShopInfoLayer::setupPersonTab4Commercial(int i) {
    TarnSpriteHolder* face = PageKit::picture("tabempty_120.png");
    TarnPerson* worker = shop_->workerFromIndex(i - 1);
    if (face) {
        if (!worker) {
            if (TarnSpriteHolder* frame = PageKit::picture("personframe.png")) {
                frame->setScale(0.9f);
                frame->setPosition(30 * s_, (s_ - 1) * 4 + 23 * s_);
                face->addChild(frame);
            }
        } else {
            AvatarSprite* portrait = AvatarSprite::create(worker, true);
            portrait->setScale(0.65f);
            portrait->setPosition(17 * s_, (s_ - 1) * 4 + 24 * s_);
            face->addChild(portrait);
            if (TarnSpriteHolder* bk = PageKit::picture("skillbk.png")) {
                bk->setPosition(44 * s_, (s_ - 1) * 4 + 15 * s_);
                face->addChild(bk);
            }
            // Index of the one skill that counts on this floor, picking both the number and its
            // colour: genre 2 reads skill 0, genre 3 reads skill 1. The genre must therefore be 2
            // or more.
            const int skill = shop_->getShopGenre() - 2;
            engine::LabelTTF* value =
                PageKit::label(PageKit::format("%d", worker->getSkills()[skill]), PageKit::kTitleFont, 12,
                               UIPersonView::colorForIndex(skill));
            value->setPosition(44 * s_, (s_ - 1) * 2 + 15 * s_);
            face->addChild(value);
        }
    }
    placeTab(i, face);
    placePersonPage(i, worker);
}

// The sender is the item inside the tab's menu, and the tag sits on the menu, hence the step to
// the parent. A tag of 902 gives tab 2.
void ShopInfoLayer::tabTapped(engine::Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item || !item->getParent()) return;
    const int i = item->getParent()->getTag() - kTabMenuTag;
    showNextView(i);
    moveSelectedTab2Page(i);
}

// Running actions are stopped on both pages first, so quick switching can't leave an older fade
// working against the new one. The current page and indexes outside this floor's page count are
// ignored.
void ShopInfoLayer::showNextView(int i) {
    if (i == currentPage_ || i < 0 || i >= pageCount_) return;
    if (Node* old = pages_[currentPage_]) {
        old->stopAllActions();
        old->runAction(engine::FadeOut::create(kPageFade));
        old->setVisible(false);
    }
    if (Node* page = pages_[i]) {
        page->stopAllActions();
        page->setVisible(true);
        // Starts from transparent, as an earlier fade may have left the page at another opacity.
        page->setOpacity(0);
        page->runAction(engine::FadeIn::create(kPageFade));
    }
    currentPage_ = i;
}

// Stopping the previous move lets a second quick tap take the marker straight from where it is to
// the newer tab.
void ShopInfoLayer::moveSelectedTab2Page(int i) {
    if (!tabMarker_) return;
    tabMarker_->stopAllActions();
    tabMarker_->runAction(engine::MoveTo::create(0.2f, tabPosition(i) + Vec2{0, s_}));
}

void ShopInfoLayer::scroll2Tab(int i) {
    showNextView(i);
    moveSelectedTab2Page(i);
}

// The arrays hold plain pointers to children, so each is cleared as soon as its child is removed;
// the getters and closeDialog then meet null instead of a node that is gone.
void ShopInfoLayer::releaseTabAndViewAtIndex(int i) {
    if (i < 0 || i >= kMaxPages) return;
    if (tabMenus_[i]) removeChild(tabMenus_[i], true);
    tabMenus_[i] = nullptr;
    if (pages_[i]) removeChild(pages_[i], true);
    pages_[i] = nullptr;
}

// Tab 0 of a commercial floor is refused because it holds the products, not a person. The page
// removed here may be the one whose button led to this call, so such a caller must hold itself.
void ShopInfoLayer::reloadPersonTab(int32_t i) {
    if (i < 0 || i >= pageCount_ || (!shop_->isApartment() && i == 0)) return;
    engine::RefPtr<ShopInfoLayer> keep(this);
    releaseTabAndViewAtIndex(i);
    if (shop_->isApartment()) {
        setupPersonTab4Apartment(i);
        return;
    }
    setupPersonTab4Commercial(i);
    // A change of worker can alter the floor's skill bonus, so the badge and the products page are
    // brought up to date as well.
    refreshShopView();
}

// The bonus is a fraction and is cut to a whole percent: 0.25 shows +25%. Apartments have no
// badge, hence the null check.
void ShopInfoLayer::refreshSkillBonusLabel() {
    if (bonusLabel_)
        bonusLabel_->setString(PageKit::format("+%d%%", static_cast<int>(shop_->skillBonusPercent() * 100)));
}

void ShopInfoLayer::refreshShopView() {
    refreshSkillBonusLabel();
    if (productsPage_) productsPage_->refreshProductViews(false);
}

void ShopInfoLayer::perSecondRefresh(float) {
    if (productsPage_) productsPage_->perSecondRefresh();
}

// ---- bucks buttons -------------------------------------------------------------------------------

void ShopInfoLayer::refreshTitle() {
    if (auto* title = dynamic_cast<engine::LabelTTF*>(getChildByTag(kTitleTag)))
        title->setString(titleText(*shop_));
}

// The price is part of the button's pictures, so both states are rebuilt after an upgrade. It
// reads the level already raised: going from stored level 0 to 1 turns x1 into x2.
void ShopInfoLayer::setUpgradePictures(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(sender);
    if (!item) return;
    const std::string text = engine::textf(engine::tr("x%1$d UPGRADE"), shop_->getShopLevel() + 1);
    TarnSpriteHolder* holders[2] = {PageKit::picture("button_green_2.png"),
                                    PageKit::picture("button_gray_2.png")};
    for (TarnSpriteHolder* h : holders) {
        BrixButtonItem::place(h, PageKit::label(text, PageKit::kTitleFont, PageKit::fontSize(10, 20)),
                              {88, 25});
        BrixButtonItem::place(h, PageKit::picture("hud_cash.png"), {20, 25});
    }
    if (holders[0]) item->setNormalImage(holders[0]);
    if (holders[1]) item->setSelectedImage(holders[1]);
}

// The bucks are taken first, and the level rises only if that succeeds. The tower's level icons,
// the title, the button's price and the products then follow the new level.
void ShopInfoLayer::upgradeBtnClicked(engine::Ref* sender) {
    engine::RefPtr<ShopInfoLayer> keep(this);
    const int32_t level = shop_->getShopLevel();
    TarnWorld* world = shop_->getWorld();
    if (level < kTopLevel && world && world->consumeCashreason(level + 1, "UpgradeShop")) {
        shop_->setShopLevel(level + 1);
        if (level + 1 >= kTopLevel) upgradeMenu_->setVisible(false);
        if (GameLayer* game = PageKit::gameLayer())
            if (ShopView* view = game->viewForShop(*shop_)) view->refreshLevelIcons();
        refreshTitle();
        setUpgradePictures(sender);
        if (productsPage_) productsPage_->refreshProductViews(true);
    } else {
        askForMoreBucks();
    }
    PageKit::playEffect("avatar_job.wav");
}

// Takes one buck, notes that the move is paid and closes; the moving itself starts in
// dialogDidClose. The note must come before the close. On success the click is played by
// closeDialog, so it is played here only on refusal.
void ShopInfoLayer::moveBtnClicked(engine::Ref*) {
    engine::RefPtr<ShopInfoLayer> keep(this);
    TarnWorld* world = shop_->getWorld();
    if (world && world->consumeCashreason(1, "MoveShop")) {
        movePaid_ = true;
        closeDialog(nullptr);
        return;
    }
    PageKit::playEffect("menu_click.wav");
    askForMoreBucks();
}

// The block holds the dialog, so YES still has a live object to call however long the alert stays
// up.
void ShopInfoLayer::askForMoreBucks() {
    engine::RefPtr<ShopInfoLayer> self(this);
    PageKit::askForMoreBucks([self] { self->alertViewOkCallBack(nullptr); });
}

void ShopInfoLayer::alertViewOkCallBack(engine::Ref*) {
    setShowCashBuyingOnQuit(true);
    closeDialog(nullptr);
}

// ---- closing -------------------------------------------------------------------------------------

void ShopInfoLayer::closeDialog(engine::Ref*) {
    // A second call while the dialog is fading stops here, so each person card applies its edits
    // once. The cast skips null slots, vacant slots and the products page.
    if (!fadeAway()) return;
    PageKit::playEffect("menu_click.wav");
    for (Node* page : pages_)
        if (auto* card = dynamic_cast<UIPersonView*>(page)) card->onDialogClose(this);
}

// Unlike closeDialog it neither clicks nor tells the person cards to apply their edits, but the
// follow-ups already asked for still run.
void ShopInfoLayer::back2Game(engine::Ref*) {
    fadeAway();
}

// closing_ is both the guard against a second fade and the sign to onExit that the dialog was
// asked to go. The tick stops at once so the pages aren't refreshed during the fade.
bool ShopInfoLayer::fadeAway() {
    if (closing_) return false;
    closing_ = true;
    unschedule(&ShopInfoLayer::perSecondRefresh);
    runAction(engine::Sequence::create(
        {engine::FadeOut::create(kCloseFade), engine::CallFunc::create([this] { removeAndCleanupSelf(); })}));
    return true;
}

// Held because leaving can drop the last reference while this method still has work to do. If the
// dialog leaves without a close having been asked for, no follow-up runs.
void ShopInfoLayer::onExit() {
    engine::RefPtr<ShopInfoLayer> keep(this);
    DialogLayer::onExit();  // lowers the open-dialog count first
    if (closing_) dialogDidClose();
}

// Runs once per dialog. A follow-up is dropped if there is no tower scene, and the floor's view is
// looked up again, as it may be absent.
void ShopInfoLayer::dialogDidClose() {
    if (followUpsDone_) return;
    followUpsDone_ = true;
    GameLayer* game = PageKit::gameLayer();
    if (startInstantRestockAniOnQuit_ && game)
        if (ShopView* view = game->viewForShop(*shop_)) view->startInstantStockAnimation();
    if (showCashBuyingOnQuit_ && game) game->showSettingsAtPage(1);
    if (movePaid_ && game) game->startMovingShop(shop_);
}
