/*
 * Builds the card for a free place on a floor and runs its one button. On an apartment the button
 * charges bucks and moves a generated newcomer in at once; on any other floor it replaces the
 * card's content with the hiring list. The info layer is set from outside after creation and may
 * be null, in which case the rent path skips the tab refresh and the buck purchase path does
 * nothing.
 */
#include "ui/UIEmptyView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "model/ObjectDefs.h"
#include "model/TarnGenerator.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"
#include "ui/PageKit.h"
#include "ui/ShopInfoLayer.h"
#include "ui/UIPersonListView.h"
#include "uikit/BrixButton.h"
#include "uikit/TarnSpriteHolder.h"

// A null shop still yields a card, but one with no children and so no button to press.
UIEmptyView* UIEmptyView::create(engine::Size cardSize, TarnShop* shop) {
    auto* card = new UIEmptyView();
    card->autorelease();
    card->initWithSizeShop(cardSize, shop);
    return card;
}

UIEmptyView::~UIEmptyView() = default;

bool UIEmptyView::initWithSizeShop(engine::Size cardSize, TarnShop* shop) {
    shop_ = shop;
    cardSize_ = cardSize;
    s_ = PageKit::layout().s;
    if (!shop) return false;
    const float W = cardSize.width, H = cardSize.height, s = s_;
    const bool apartment = shop->isApartment();

    std::string text;
    if (apartment) {
        text = engine::tr("Move in resident using taxi or rent out now using BUCKS.");
    } else {
        // A missing genre name becomes an empty string, so the placeholder in the translated
        // sentence still gets an argument.
        const char* genre = ObjectDefs::shopName4Gerne(shop->getShopGenre());
        text = engine::textf(engine::tr("Hire people with great %1$s skills who can bring in more bonus"),
                             genre ? engine::tr(genre) : std::string());
    }
    if (TarnSpriteHolder* plate = PageKit::picture("personproperty.png")) {
        plate->setAnchorPoint({0.5f, 0.5f});
        plate->setScale(0.73f);
        plate->setPosition(W / 2, H * 1.8f / 3 - 12);
        // As a child of the plate the text shrinks with it: at s = 1 the 289 wide box shows about
        // 211 wide (289 * 0.73).
        engine::LabelTTF* body =
            PageKit::boxLabel(text, PageKit::kTitleFont, PageKit::fontSize(10, 18), {289 * s, 48 * s},
                              engine::TextHAlignment::Center, {85, 85, 85});
        const engine::Size ps = plate->getContentSize();
        // In the plate's own unscaled units, a little left of its middle: x is 88 on a plate 200
        // wide.
        body->setPosition(ps.width * 2.2f / 5, ps.height / 2);
        plate->addChild(body);
        addChild(plate);
    }

    if (apartment) {
        // The label and the charge in rentBtnClicked share kRentPrice, so the price shown is the
        // price taken.
        const std::string title = engine::textf(engine::tr("x%1$d RENT NOW"), kRentPrice);
        const float size = PageKit::fontSize(10, 18);
        actionMenu_ = BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
            PageKit::label(title, PageKit::kTitleFont, size),
            PageKit::label(title, PageKit::kTitleFont, size), {85, 25}, PageKit::picture("hud_cash_s.png"),
            PageKit::picture("hud_cash_s.png"), {20, 25}, PageKit::picture("button_green_2.png"),
            PageKit::picture("button_gray_2.png"), {this, &UIEmptyView::rentBtnClicked});
        PageKit::placeMenu(actionMenu_, {W * 5 / 10, -15}, 0.8f);
    } else {
        const float size = PageKit::fontSize(10, 20);
        actionMenu_ = BrixButton::buttonWithTitleSpriteatPositionTargetSelector(
            PageKit::label(engine::tr("HIRE"), PageKit::kTitleFont, size),
            PageKit::label(engine::tr("HIRE"), PageKit::kTitleFont, size), {55, 25},
            PageKit::picture("button_yellow_3.png"), PageKit::picture("button_gray_3.png"),
            {this, &UIEmptyView::hireBtnClicked});
        PageKit::placeMenu(actionMenu_, {W * 6 / 10, -15}, 0.8f);
    }
    // Order 1 keeps the button above the plate and above the title, which is added later at the
    // default order.
    addChild(actionMenu_, 1);

    engine::LabelTTF* title = PageKit::boxLabel(
        apartment ? engine::tr("VACANT") : engine::tr("JOB AVAILABLE"), PageKit::kDisplayFont,
        PageKit::fontSize(16, 18), {300 * s, 26 * s}, engine::TextHAlignment::Left, {130, 85, 21});
    title->setPosition(W * 5.6f / 10, H * 8.5f / 10);
    addChild(title);
    return true;
}

void UIEmptyView::rentBtnClicked(engine::Ref*) {
    engine::RefPtr<UIEmptyView> keep(this);
    TarnWorld* world = shop_->getWorld();
    // Checked before the charge, so a full apartment costs nothing.
    if (!world || shop_->getResidents().size() >= static_cast<size_t>(TarnShop::kMaxResidents)) return;
    if (!world->consumeCashreason(kRentPrice, "RentNow")) {
        // The callback holds its own reference, so the card outlives this call until the alert is
        // done with it.
        PageKit::askForMoreBucks([keep] { keep->buyCoinAlertDone(nullptr); });
        return;
    }
    engine::RefPtr<TarnPerson> person =
        TarnGenerator::sharedInstance()->newComerForWorld(*world, shop_->getDoorNumber(), true);
    if (!person) return;
    const PageKit::Layout l = PageKit::layout();
    GameLayer* game = PageKit::gameLayer();
    if (auto* figure = dynamic_cast<engine::Node*>(person->getAvatar()))
        figure->setPosition(30 * l.s, l.avatarY);
    // The world puts the figure on the floor when it shows the new resident (and counts it there).
    if (!world->movePersontoHome(person.get(), shop_)) return;
    world->personMovedIn(person.get());
    if (infoLayer_) {
        // Holds the dialog through both calls, whatever the reload does to the tabs and this card.
        engine::RefPtr<ShopInfoLayer> dialog(infoLayer_);
        // Read after the move, so the count includes the newcomer: with three residents now, tab 2
        // is reloaded and shown.
        const int r = static_cast<int>(shop_->getResidents().size()) - 1;
        dialog->reloadPersonTab(r);
        dialog->scroll2Tab(r);
    }
    if (game) game->updateHud();
    PageKit::playEffect("avatar_job.wav");
}

void UIEmptyView::buyCoinAlertDone(engine::Ref*) {
    if (!infoLayer_) return;
    // Set before closing, so the flag is already in place when closeDialog runs.
    infoLayer_->setShowCashBuyingOnQuit(true);
    infoLayer_->closeDialog(this);
}

void UIEmptyView::hireBtnClicked(engine::Ref*) {
    engine::RefPtr<UIEmptyView> keep(this);
    UIPersonListView* list = UIPersonListView::create(cardSize_, shop_);
    list->setInfoLayer(infoLayer_);
    list->setTag(getTag());
    // This removes the menu whose button is being handled. The pointer is cleared next, since
    // getActionMenu would otherwise return a removed menu.
    removeAllChildrenWithCleanup(true);
    actionMenu_ = nullptr;
    // Starts one card height below and slides up to the card's origin in 0.3 seconds.
    list->setPosition(0, -cardSize_.height);
    addChild(list);
    list->runAction(engine::MoveTo::create(0.3f, {0, 0}));
    PageKit::playEffect("menu_click.wav");
}
