/*
 * Lays out one person's details and handles letting that person go or changing their clothes. The
 * same card serves homes and workplaces: shop_ is the home when it is an apartment and the
 * workplace otherwise, and that decides the button and whose restocking must be paid for. Fire and
 * evict go straight through when nothing is owed; otherwise askToPay shows an alert whose OK runs
 * alertViewOkBlock, which charges, finishes the restocking and continues to doActualFire or
 * doActualEvict. Those reload the dialog's tabs, so the card's tag must be ShopInfoLayer::kPageTag
 * plus its tab number.
 */
#include "ui/UIPersonView.h"

#include <cmath>

#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "model/ObjectDefs.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "ui/PageKit.h"
#include "ui/ShopInfoLayer.h"
#include "ui/UICustomAvatarView.h"
#include "uikit/BrixButton.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnBlock.h"
#include "uikit/TarnSpriteHolder.h"

using engine::Vec2;

namespace {
constexpr engine::Color3B kGrey{128, 128, 128};
constexpr engine::Color3B kDark{85, 85, 85};

// Door numbers are shown two higher, so door 3 reads B5. The numbered placeholders let a
// translation change the order of name and floor.
std::string floorText(const TarnShop& shop) {
    return engine::textf(engine::tr("%1$s(B%2$d)"), engine::tr(shop.getName()), shop.getDoorNumber() + 2);
}
}  // namespace

// The card is autoreleased. With a null person or shop it comes back without any children.
UIPersonView* UIPersonView::create(engine::Size cardSize, TarnPerson* person, TarnShop* shop) {
    auto* card = new UIPersonView();
    card->autorelease();
    card->initWithSizePersonShop(cardSize, person, shop);
    return card;
}

// Defined here and not in the header because releasing the RefPtr members needs the full person
// and shop types, which the header only forward-declares.
UIPersonView::~UIPersonView() = default;

// One palette for the skill rows, the workplace, the dream job and the hiring list, so a genre
// keeps its colour wherever it appears. Genre 4 becomes index 2, blue.
engine::Color3B UIPersonView::colorForIndex(int i) {
    switch (i) {
        case 0:
            return {255, 0, 0};
        case 1:
            return {56, 162, 11};
        case 2:
            return {0, 0, 255};
        case 3:
            return {255, 0, 255};
        case 4:
            return {127, 0, 127};
        default:
            return {0, 0, 0};
    }
}

bool UIPersonView::initWithSizePersonShop(engine::Size cardSize, TarnPerson* person, TarnShop* shop) {
    person_ = person;
    shop_ = shop;
    cardSize_ = cardSize;
    s_ = PageKit::layout().s;
    // The functions called below use person_ and shop_ without testing them, so nothing is built
    // unless both are present.
    if (!person || !shop) return false;
    const float W = cardSize.width, H = cardSize.height;
    showPersonBasicInfo();
    showPersonSkills();
    if (TarnSpriteHolder* line = PageKit::picture("line.png")) {
        line->setScaleX(0.68f);
        line->setAnchorPoint({0.5f, 0});
        line->setPosition(W / 2, H * 1.5f / 3);
        addChild(line);
    }
    // Offsets that lift the two buttons when the badge is absent; with the badge they stay 0. For
    // H = 310, d is 12 - 6 = 6 and e is 21 - 6 = 15, which puts the lower button at -31.2 instead
    // of -37.2 and DRESS at 39.8 instead of 24.8.
    float d = 0, e = 0;
    if (person->doingDreamJob()) {
        if (TarnSpriteHolder* badge = PageKit::picture("instantstock_static.png")) {
            badge->setScale(0.6f);
            badge->setPosition(W * 2.4f / 3, H * 1.45f / 3);
            addChild(badge);
        }
    } else {
        d = std::trunc(H * 0.4f / 10) - 6;
        e = std::trunc(H * 0.7f / 10) - 6;
    }
    // Builds a yellow and gray button and adds it to the card. The title is made twice because a
    // label node can have only one parent.
    auto button = [&](const char* title, engine::MenuCallback handler) {
        const float size = PageKit::fontSize(10, 20);
        engine::Menu* menu = BrixButton::buttonWithTitleSpriteatPositionTargetSelector(
            PageKit::label(engine::tr(title), PageKit::kTitleFont, size),
            PageKit::label(engine::tr(title), PageKit::kTitleFont, size), {55, 25},
            PageKit::picture("button_yellow_3.png"), PageKit::picture("button_gray_3.png"),
            std::move(handler));
        addChild(menu, 1);
        return menu;
    };
    // N_ only marks the text for translation; the lookup happens in the lambda above. Both
    // handlers are members of this card, which owns the menu as a child.
    leaveMenu_ = shop->isApartment() ? button(engine::N_("EVICT"), {this, &UIPersonView::evictBtnClicked})
                                     : button(engine::N_("FIRE"), {this, &UIPersonView::fireBtnClicked});
    PageKit::placeMenu(leaveMenu_, {W * 7 / 10, H * -1.2f / 10 + d}, 0.8f);
    dressMenu_ = button(engine::N_("DRESS"), {this, &UIPersonView::dressBtnClicked});
    PageKit::placeMenu(dressMenu_, {W * 7 / 10, e + H * 0.8f / 10}, 0.8f);
    return true;
}

void UIPersonView::showPersonBasicInfo() {
    const float W = cardSize_.width, H = cardSize_.height, s = s_;
    TarnPerson& p = *person_;
    if (TarnSpriteHolder* star = PageKit::picture(p.doingDreamJob() ? "star.png" : "star_gray.png")) {
        star->setScale(0.8f);
        star->setPosition(W * 0.6f / 10, H * 9.3f / 10);
        addChild(star);
    }
    engine::LabelTTF* name =
        PageKit::boxLabel(p.getName(), PageKit::kDisplayFont, PageKit::fontSize(16, 18), {300 * s, 26 * s},
                          engine::TextHAlignment::Left, {130, 85, 21});
    name->setPosition(W * 6.5f / 10, H * 9.2f / 10);
    addChild(name);
    if (TarnSpriteHolder* shadow = PageKit::picture("shadow.png")) {
        shadow->setPosition(W * 1.135f / 10, H * 5.96f / 10);
        addChild(shadow);
    }
    AvatarSprite* portrait = AvatarSprite::create(&p, true);
    portrait->setPosition(W / 10, H * 7.25f / 10);
    addChild(portrait);

    const float size = PageKit::fontSize(10, 15);
    // Adds one line of caption and value. An empty value still leaves its caption in place, so the
    // lines below don't move.
    auto row = [&](float y, const char* caption, const std::string& value, engine::Color3B color) {
        engine::LabelTTF* c = PageKit::boxLabel(engine::tr(caption), PageKit::kTitleFont, size,
                                                {88 * s, 20 * s}, engine::TextHAlignment::Right, kGrey);
        c->setPosition(W * 3.3f / 10, y);
        addChild(c);
        engine::LabelTTF* v = PageKit::boxLabel(value, PageKit::kTitleFont, size, {150 * s, 20 * s},
                                                engine::TextHAlignment::Left, color);
        v->setPosition(W * 7.7f / 10, y);
        addChild(v);
    };
    const TarnShop* home = p.getHomeShop();
    row(H * 8 / 10, engine::N_("HOME:"), home ? floorText(*home) : std::string(), kDark);
    // A workplace is written in the colour of its genre, while an unemployed person gets the
    // neutral dark used for the home.
    if (const TarnShop* work = p.getWorkShop())
        row(H * 7 / 10, engine::N_("WORKS AT:"), floorText(*work), colorForIndex(work->getShopGenre() - 2));
    else
        row(H * 7 / 10, engine::N_("WORKS AT:"), engine::tr("Unemployed"), kDark);
    // The dream job is stored as a genre and a type within it. If no definition matches, the value
    // is left blank.
    const ShopObjectDef* dream = ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(
        p.getDreamJobShopGenre(), p.getDreamJobShopTypeInGenre());
    row(H * 6 / 10, engine::N_("DREAM JOB:"), dream ? engine::tr(dream->name) : std::string(),
        colorForIndex(p.getDreamJobShopGenre() - 2));
}

void UIPersonView::showPersonSkills() {
    const float W = cardSize_.width, H = cardSize_.height;
    // On a floor whose genre is not one of the five, this falls outside 0..4 and no row is
    // highlighted.
    const int highlighted = shop_->getShopGenre() - 2;
    for (int i = 0; i < 5; ++i) {
        // Start positions are cut to whole units, then each row goes down by H / 11. For H = 330
        // the rows lie at 141, 111, 81, 51 and 21.
        const Vec2 p{std::trunc(W * 3.2f / 10), std::trunc(H * 4.3f / 10) - H * i / 11};
        // The name may be null, and a std::string can't be built from a null pointer, so an empty
        // one is used.
        const char* genre = ObjectDefs::shopName4Gerne(i + 2);
        addSkillViewAtPoint(p, person_->getSkills()[i], genre ? engine::tr(genre) : std::string(), i,
                            i == highlighted);
    }
}

void UIPersonView::addSkillViewAtPoint(Vec2 p, int value, const std::string& name, int i, bool highlight) {
    const float s = s_;
    // Added before the labels so that it is drawn behind them.
    if (highlight) {
        if (TarnSpriteHolder* h = PageKit::picture("highlightView.png")) {
            h->setScaleX(0.24f);
            h->setScaleY(0.2f);
            h->setPosition(p.x - 5, p.y + 2);
            addChild(h);
        }
    }
    const float size = PageKit::fontSize(10, 15);
    engine::LabelTTF* genre = PageKit::boxLabel(name, PageKit::kTitleFont, size, {168 * s, 20 * s},
                                                engine::TextHAlignment::Left, colorForIndex(i));
    genre->setPosition(p);
    addChild(genre);
    engine::LabelTTF* number =
        PageKit::boxLabel(PageKit::format("%d", value), PageKit::kTitleFont, size, {16 * s, 20 * s},
                          engine::TextHAlignment::Left, colorForIndex(i));
    number->setPosition(p.x + 10, p.y);
    addChild(number);
    // One dot per skill point, 12 apart, starting to the right of the number: a value of 3 puts
    // them at p.x + 22, 34 and 46. Zero draws none. The dot files count from 1, so skill 0 uses
    // colorPoint_1.png.
    for (int j = 0; j < value; ++j) {
        if (TarnSpriteHolder* dot = PageKit::picture(PageKit::format("colorPoint_%d.png", i + 1))) {
            dot->setScale(0.5f);
            dot->setPosition(p.x + 12 * (j + 1) + 10, p.y + 1);
            addChild(dot);
        }
    }
}

// The inverse of how the tag is formed: kPageTag + 2 gives tab 2.
int UIPersonView::tabIndex() const {
    return getTag() - ShopInfoLayer::kPageTag;
}

TarnShop* UIPersonView::floorToFinish(const std::string& reason) const {
    // A fired worker's card belongs to the workplace itself. An evicted resident's card belongs to
    // the home, so the restocking is looked up at the person's workplace, which is null for the
    // unemployed.
    return reason == "FireNow" ? shop_.get() : person_->getWorkShop();
}

// `message` arrives finished, while `action` still holds the placeholder for the price. The floor
// must exist: evictBtnClicked makes sure of that by handling the unemployed itself.
void UIPersonView::askToPay(const std::string& message, const std::string& action,
                            const std::string& reason) {
    const int64_t n = floorToFinish(reason)->cashNeeded2FinishRestockingProducts();
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, message, engine::tr("NO"),
                                                 engine::textf(action, static_cast<long long>(n)));
    if (!alert) return;
    alert->modifyActionButtonAsConsumeCash();
    // The block runs after this function has returned, so it keeps the card alive and holds its
    // own copy of the reason.
    engine::RefPtr<UIPersonView> self(this);
    alert->setOkBlock(TarnBlock::create([self, reason](engine::Ref*) { self->alertViewOkBlock(reason); }));
    alert->showInView(KitHost::currentGameLayer());
}

void UIPersonView::fireBtnClicked(engine::Ref*) {
    // No cost means no restocking is waiting, so the worker can go without a question.
    if (shop_->cashNeeded2FinishRestockingProducts() == 0) {
        doActualFire();
        return;
    }
    askToPay(engine::textf(engine::tr("%1$s is stocking products. Hurry and fire now?"), person_->getName()),
             engine::tr("x%1$lld  Fire"), "FireNow");
}

void UIPersonView::evictBtnClicked(engine::Ref*) {
    TarnShop* work = person_->getWorkShop();
    // The null test comes first because an unemployed resident has no floor to ask for a cost.
    if (!work || work->cashNeeded2FinishRestockingProducts() == 0) {
        doActualEvict();
        return;
    }
    askToPay(engine::textf(engine::tr("%1$s is stocking products in %2$s. Hurry and evict now?"),
                           person_->getName(), engine::tr(work->getName())),
             engine::tr("x%1$lld  Evict"), "EvictNow");
}

void UIPersonView::alertViewOkBlock(const std::string& reason) {
    engine::RefPtr<UIPersonView> keep(this);
    TarnShop* floor = floorToFinish(reason);
    TarnWorld* world = shop_->getWorld();
    // The person may have lost the job while the question was open. Nothing is charged then and
    // nobody leaves.
    if (!floor || !world) return;
    // Read again at the moment of payment, since the cost shown in the alert may be out of date.
    const int64_t n = floor->cashNeeded2FinishRestockingProducts();
    // The reason serves twice, as the label of the payment and as the choice between fire and
    // evict below. If the amount doesn't fit 32 bits or can't be paid, the person stays and the
    // player is offered more bucks.
    if (n > INT32_MAX || !world->consumeCashreason(static_cast<int32_t>(n), reason)) {
        // The offer may be accepted later, so its callback needs its own reference to the card.
        engine::RefPtr<UIPersonView> self(this);
        PageKit::askForMoreBucks([self] { self->subAlertViewOkBlock(); });
        return;
    }
    // Done only after the payment succeeded, and before the person leaves the floor.
    floor->finishAllProductInStatus(ProductStatusRestocking);
    if (reason == "FireNow")
        doActualFire();
    else
        doActualEvict();
}

void UIPersonView::subAlertViewOkBlock() {
    // Without a dialog there is nothing to close, so the request ends here.
    if (!infoLayer_) return;
    infoLayer_->setShowCashBuyingOnQuit(true);
    infoLayer_->closeDialog(this);
}

void UIPersonView::doActualFire() {
    // Reloading this card's own tab can drop the last other reference to it.
    engine::RefPtr<UIPersonView> keep(this);
    TarnWorld* world = shop_->getWorld();
    if (!world || !world->firePerson(person_.get())) return;
    if (!infoLayer_) return;
    engine::RefPtr<ShopInfoLayer> dialog(infoLayer_);
    // Tabs from this one up are rebuilt, because the workers after the one who left move down:
    // firing from tab 1 reloads 3, 2, 1. Going downwards leaves the card's own tab for last, and
    // its number is read once before any reload.
    for (int t = 3, mine = tabIndex(); t >= mine; --t) dialog->reloadPersonTab(t);
}

// Follows the same path as doActualFire, but starts from tab 4: evicting from tab 2 reloads 4, 3,
// 2. A refused eviction leaves the card and the tabs untouched.
void UIPersonView::doActualEvict() {
    engine::RefPtr<UIPersonView> keep(this);
    TarnWorld* world = shop_->getWorld();
    if (!world || !world->evictPerson(person_.get())) return;
    if (!infoLayer_) return;
    engine::RefPtr<ShopInfoLayer> dialog(infoLayer_);
    for (int t = 4, mine = tabIndex(); t >= mine; --t) dialog->reloadPersonTab(t);
}

void UIPersonView::dressBtnClicked(engine::Ref*) {
    PageKit::playEffect("menu_click.wav");
    openAvatarPage();
}

void UIPersonView::openAvatarPage() {
    engine::RefPtr<UIPersonView> keep(this);
    // Created before the card is emptied, so a failure leaves the card as it was. It is given the
    // card's position while that is still the original one.
    UICustomAvatarView* page =
        UICustomAvatarView::create(cardSize_, getPosition(), person_.get(), infoLayer_, true);
    if (!page) return;
    page->setPersonTab2Reload(tabIndex());
    // onDialogClose finds the page again by this tag.
    page->setTag(kAvatarPageTag);
    // The page takes the card's place on the screen; its OK reloads this tab.
    removeAllChildrenWithCleanup(true);
    // These are plain pointers to menus that were just removed, so they must not be kept.
    leaveMenu_ = dressMenu_ = nullptr;
    // The page already carries the card's old position. As a child it would be shifted by it a
    // second time if the card stayed where it was.
    setPosition(0, 0);
    addChild(page);
}

void UIPersonView::onDialogClose(engine::Ref* sender) {
    // Passes the close on only while the avatar page is open. With no such child the cast gives
    // null and nothing happens.
    if (auto* page = dynamic_cast<UICustomAvatarView*>(getChildByTag(kAvatarPageTag))) page->onClose(sender);
}
