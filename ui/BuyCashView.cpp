/*
 * Builds a scrolling page of seven shop cards in two columns and answers their buttons. build sets
 * the scale, touch frame and content node first, because the card builders and cell read them, and
 * then adds the cards through addCardTitle and placeCard. Each button carries its card's number in
 * its tag, and the buy handlers subtract the tag base to get an index into the price and amount
 * tables. Bucks packs and the offer wall are passed on to StoreBridge without touching a balance
 * here, while coin packs are paid and credited at once through TarnWorld.
 */
#include "ui/BuyCashView.h"

#include <cmath>
#include <cstdio>

#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/text/Translator.h"
#include "model/StoreBridge.h"
#include "model/TarnWorld.h"
#include "scene/GameLayer.h"
#include "uikit/BrixButtonItem.h"
#include "uikit/ContainerLayer.h"
#include "uikit/KitHost.h"
#include "uikit/MenuEx.h"
#include "uikit/MenuItemScaleSprite.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnSpriteHolder.h"

namespace {
const char* kFont = "UbuntuTitling-Bold.ttf";

// Null when there is no current layer or it is not a GameLayer, so callers test the result before
// use.
GameLayer* tower() {
    return dynamic_cast<GameLayer*>(KitHost::currentGameLayer());
}

void play(const char* effect) {
    if (GameLayer* game = tower()) game->playEffect(effect);
}

TarnSpriteHolder* holder(const std::string& name) {
    return TarnSpriteHolder::spriteHolderWithFrameOrFile(name);
}

engine::LabelTTF* label(const std::string& text, float size) {
    return engine::LabelTTF::create(text, kFont, size);
}

void alert(const std::string& message) {
    GameLayer* game = tower();
    if (!game) return;
    if (TarnAlertView* a =
            TarnAlertView::create({25, 80, 427, 136}, message, std::nullopt, engine::tr("OK")))
        a->showInView(game);
}

// A sender that is not a node gives -1. Less the tag base this is a negative index (-1 - 500 =
// -501 for coins), which the range tests of the handlers turn away.
int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}
}  // namespace

BuyCashView* BuyCashView::create(engine::Size size, engine::Vec2 position) {
    auto* view = new BuyCashView(size);
    view->autorelease();
    return view->build(position) ? view : nullptr;
}

// Coordinates count up from the bottom of the content, so lower rows subtract more. Columns lie at
// x 70 and 205 (122 + 13 apart) and rows are 122 apart: with content 690 high, row 0 is at y 600
// and row 1 at 478. The truncation keeps y a whole number.
engine::Vec2 BuyCashView::cell(int row, int column) const {
    return {column * (kCardWidth + 13) + 70, std::trunc(contentHeight_ - ((kCardHeight + 8) * row + 90))};
}

bool BuyCashView::build(engine::Vec2 position) {
    s_ = KitHost::shopScale();
    const engine::Size size = getViewSize();
    frame_ = {position.x, position.y, size.width, size.height};
    // The height is a fixed multiple of the view and does not follow the number of cards. The last
    // of the four rows lies 456 below the top, so a further row may need a larger factor.
    contentHeight_ = 2.3f * size.height;
    const float W = size.width, H = contentHeight_;
    setDirection(engine::ScrollViewDirection::Vertical);
    ContainerLayer* content = ContainerLayer::create();
    content->setContentSize({W, H});
    content_ = content;

    engine::LabelTTF* title = label(engine::tr("Get BUCKS to build faster!"), (s_ - 1) * 10 + 13 + 5);
    title->setColor(engine::Color3B::black());
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(W / 2, H - 5);
    content->addChild(title);
    if (TarnSpriteHolder* line = holder("line.png")) {
        line->setAnchorPoint({0.5f, 1});
        // Stretches the line to the page width; the lower bound of 1 avoids a division by zero for
        // a picture without width.
        line->setScaleX(W / std::max(1.0f, line->getContentSize().width));
        line->setPosition(W / 2, H - 25);
        content->addChild(line);
    }
    for (int i = 1; i <= 3; ++i) addCashViewLevelFreeBuck(i, false);
    addCashViewLevelFreeBuck(4, true);
    for (int i = 0; i < 3; ++i) addMoneyViewLevel(i);
    setContainer(content);
    // The offset is negative because the content is taller than the view: a view 300 high with
    // content 690 high gives -390, which brings the two top edges together.
    setContentOffset({0, size.height - H});  // the top of the page
    return true;
}

void BuyCashView::addCardTitle(TarnSpriteHolder* card, const std::string& text) {
    const engine::Size f = card->getContentSize();
    // The text is centred in a fixed box that grows with s_, so titles of different lengths stay
    // centred on their cards.
    auto* title = engine::LabelTTF::create(text, kFont, (s_ - 1) * 10 + 16, {122 * s_, 20 * s_},
                                           engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    title->setColor(engine::Color3B::black());
    title->setPosition(f.width / 2, f.height * 0.88f);
    card->addChild(title, 1);
}

// The card's button at its foot, and the card in grid cell `slot` (reading order).
void BuyCashView::placeCard(TarnSpriteHolder* card, MenuItemScaleSprite* item, int tag, int slot) {
    const engine::Size f = card->getContentSize();
    // The callbacks receive only the sender, so the tag is what tells them which card was pressed.
    item->setTag(tag);
    MenuEx* menu = MenuEx::create({item});
    menu->initWithTouchArea(frame_);
    // The menu is drawn at half size, so a button font of 28 appears as 14; change the two
    // together.
    menu->setScale(0.5f);
    menu->setPosition(f.width / 2, f.height * 3 / 16);
    addMenuToContentsArray(menu);
    card->addChild(menu, 2);
    // Two cards to a row: slot 5 goes to row 2, column 1.
    card->setPosition(cell(slot / 2, slot % 2));
    content_->addChild(card);
}

// For a paid pack index must be 1 to 3, as it is used unchecked in the zero-based tables: index 2
// reads entry 1 and gives 100 bucks for "$ 4.99". A missing card picture skips the card and leaves
// its slot empty, since slots come from the index and not from a running count.
void BuyCashView::addCashViewLevelFreeBuck(int index, bool free) {
    char name[32];
    std::snprintf(name, sizeof name, "bucks%d.png", free ? 4 : index);
    TarnSpriteHolder* card = holder(name);
    if (!card) return;
    std::string titleText = engine::tr("Free BUCKS");
    std::string buttonText = engine::tr("GET FREE");
    if (!free) {
        char b[32];
        const int amount = kBucksAmounts[index - 1];
        std::snprintf(b, sizeof b, "$ %.2f", static_cast<double>(kBucksPrices[index - 1]));
        titleText = engine::textf(engine::trn("%1$d BUCKS", "%1$d BUCKS", amount), amount);
        buttonText = b;
    }
    addCardTitle(card, titleText);

    const float font = (s_ - 1) * 10 + 28;
    // The label is made twice because the normal and the pressed face each need their own; a node
    // can have only one parent.
    MenuItemScaleSprite* item = BrixButtonItem::buttonWithTitleTargetSelector(
        label(buttonText, font), label(buttonText, font), {85, 25}, holder("button_green_2.png"),
        holder("button_gray_2.png"),
        free ? engine::MenuCallback(this, &BuyCashView::getFreeCash)
             : engine::MenuCallback(this, &BuyCashView::buyCash));
    placeCard(card, item, kBucksTagBase + index, index - 1);  // packs 1, 2, 3, then the free card
}

void BuyCashView::addMoneyViewLevel(int index) {
    if (index < 0 || index > 2) return;
    TarnSpriteHolder* card = holder("buycash.png");
    if (!card) return;
    if (TarnSpriteHolder* pile = holder("coins.png")) {
        pile->setScale(0.6f);
        card->addChildAtCenter(pile);
    }
    const std::string t = engine::textf(engine::trn("%1$d COINS", "%1$d COINS", coins[index]), coins[index]);
    const std::string b = engine::textf(engine::tr("x%1$d BUY"), priceCoins[index]);
    addCardTitle(card, t);

    const float font = (s_ - 1) * 10 + 28;
    MenuItemScaleSprite* item = BrixButtonItem::buttonWithTitleIconTargetSelector(
        label(b, font), label(b, font), {95, 25}, holder("hud_cash_s.png"), holder("hud_cash_s.png"),
        {30, 25}, holder("button_yellow_2.png"), holder("button_gray_2.png"),
        engine::MenuCallback(this, &BuyCashView::buyCoin));
    // Slots 0 to 3 belong to the bucks cards, so coins start at 4: index 2 gets tag 502 and slot
    // 6, the left of row 3.
    placeCard(card, item, kCoinTagBase + index, 4 + index);
}

void BuyCashView::buyCash(engine::Ref* sender) {
    // The extra 1 turns the one-based card number into a zero-based pack: tag 402 gives pack 1.
    purchaseItemWithIndexBuyCashView(tagOf(sender) - kBucksTagBase - 1);
    play("menu_click.wav");
}

void BuyCashView::purchaseItemWithIndexBuyCashView(int pack) {
    if (pack < 0 || pack > 2) return;
    // The store bridge is asked with the one-based number again, so pack 0 becomes 1.
    StoreBridge::buyCurrencyPack(StoreBridge::productIdForPack(pack + 1));
}

void BuyCashView::getFreeCash(engine::Ref*) {
    showOfferWall();
    play("menu_click.wav");
}

void BuyCashView::showOfferWall() {
    StoreBridge::showOfferWall();
}

void BuyCashView::buyCoin(engine::Ref* sender) {
    const int index = tagOf(sender) - kCoinTagBase;
    if (index < 0 || index > 2) return;
    GameLayer* game = tower();
    TarnWorld* world = game ? game->getWorld() : nullptr;
    if (!world) return;
    // Coins are added only when taking the bucks succeeded. Index 1 asks for 25 bucks and adds
    // 80000 coins; on refusal the player just gets the message.
    if (world->consumeCashreason(priceCoins[index], "BuyCoin")) {
        world->addCoin(coins[index]);
        alert(engine::tr("Coin purchase succeeded."));
        play("avatar_job.wav");
    } else {
        alert(engine::tr("Not enough BUCKS."));
        play("menu_click.wav");
    }
}

// The page shows no balance of its own, so refreshing it means updating the HUD of the game layer.
void BuyCashView::setCurrencyBalanceLabel() {
    if (GameLayer* game = tower()) game->updateHud();
}
