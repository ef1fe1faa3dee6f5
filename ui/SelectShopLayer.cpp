/*
 * Builds the dialog that sells a new floor, either a normal one for coins by genre or the promoted
 * one for bucks, and carries out the purchase. init lays out the pictures and buttons once; after
 * that the button handlers drive everything. Two flags guard them: selectionMade_ marks that a
 * purchase was started, and closing_ that the shrink animation is running. The ways out go through
 * shrinkAway, which removes the layer after the animation. The store is opened from onExit, so
 * that it does not appear over a dialog that is still shrinking.
 */
#include "ui/SelectShopLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/text/Translator.h"
#include "model/ObjectDefs.h"
#include "model/ShopDefWrapper.h"
#include "model/TarnShop.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/GameLayer.h"
#include "ui/OfferKit.h"
#include "ui/PageKit.h"
#include "uikit/BrixButton.h"
#include "uikit/TarnSpriteHolder.h"
#include "uikit/DialogLayer.h"

using engine::LabelTTF;
using engine::Vec2;

namespace {

const char* kTitleFont = "UbuntuTitling-Bold.ttf";
const char* kNameFont = "showg.ttf";
constexpr engine::Color3B kWhite{245, 245, 245};
constexpr engine::Color3B kInk{70, 56, 40};
// Offer layout (on the 330-point background): heading above the genre rows, the special floor's
// picture and GET NOW side by side above it, its name on the title band.
constexpr float kOfferHeadingY = 146;
constexpr float kOfferRowY = 232;

}  // namespace

SelectShopLayer* SelectShopLayer::create(GameLayer& game) {
    auto* layer = new SelectShopLayer(game);
    // Handed to the autorelease pool before init, so a layer whose init fails is released by the
    // pool and the caller just gets null.
    layer->autorelease();
    return layer->init() ? layer : nullptr;
}

bool SelectShopLayer::init() {
    TarnWorld* world = game_.getWorld();
    if (!world) return false;
    const float s = game_.metrics().s;
    const float baseHeight = game_.metrics().baseHeight;
    windowSize_ = DialogLayer::frameSize();
    const float W = windowSize_.width;

    const int32_t n = game_.getShop4SaleCount();
    if (n >= 1) {
        const int32_t counter = config ? config->getShopSaleDisplayCounter() : 0;
        // The counter chooses which special floor is promoted, and one outside 0 to n - 1 falls
        // back to the first. With n = 3, counter 2 gives order 2 while counter 3 gives order 0.
        // With nothing for sale promotedRow_ stays null, which selects the plain layout below.
        promotedRow_ = game_.getShop4SaleAtOrder(counter >= 0 && counter < n ? counter : 0);
    }
    const bool offer = promotedRow_ != nullptr;

    background_ = OfferKit::picture(offer ? "newfloor_2.png" : "newfloor.png");
    // The background is the parent of everything that follows and its size sets their positions,
    // so the dialog cannot be built without it.
    if (!background_) return false;
    background_->setPosition(W / 2, offer ? 215 * s + baseHeight : 160 * s + baseHeight + 60);
    addChild(background_);
    backgroundSize_ = background_->getContentSize();
    const float bw = backgroundSize_.width, bh = backgroundSize_.height;

    if (TarnSpriteHolder* x = OfferKit::picture("RedX.png")) {
        closeMenu_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
            x, {bw * 9.4f / 10, bh * 9.5f / 10}, {this, &SelectShopLayer::closeDialog});
        background_->addChild(closeMenu_, 3);
    }
    selectionMade_ = false;

    // With an offer the heading sits on the cream below it and needs dark ink; without one it
    // is the title on the band. Either way the price of the floor stands beside it, right above
    // the genre buttons that spend it.
    LabelTTF* heading = OfferKit::label(engine::tr("Shop to build"), kTitleFont, (s - 1) * 10 + 18,
                                        {bw * 0.8f, 20}, engine::TextHAlignment::Left);
    heading->setColor(offer ? kInk : kWhite);
    heading->setAnchorPoint({0, 0});
    const engine::Vec2 headingAt{bw / 10, offer ? kOfferHeadingY : bh - 34};
    heading->setPosition(headingAt);
    background_->addChild(heading, 1);
    setupFloorPrice(world->coinsNeed4NextShop(), {bw * 0.62f, headingAt.y + 10}, offer ? kInk : kWhite);

    // Two columns of genre buttons inside the frame, odd genres on the left, bottom row last.
    const float rowsOffer[3] = {122, 76, 30};
    const float rowsPlain[3] = {160, 100, 40};
    for (int32_t g = 1; g <= 6; ++g) {
        // A finished genre gets no button and its place stays empty; the other buttons do not move
        // up.
        if (allShopTypeInGenreCreated(*world, g)) continue;
        const std::string name = engine::tr(ObjectDefs::shopName4Gerne(g));
        char icon[32];
        std::snprintf(icon, sizeof icon, "AptIcon_%d.png", g);
        const Vec2 iconPos = g == 1 ? Vec2{33, 25} : Vec2{28, 25};
        engine::Menu* menu = BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
            OfferKit::label(name, kTitleFont, 16), OfferKit::label(name, kTitleFont, 16), {100, 25},
            OfferKit::picture(icon), OfferKit::picture(icon), iconPos,
            OfferKit::picture("button_green_2.png"), OfferKit::picture("button_gray_2.png"),
            {this, &SelectShopLayer::shopTypeSelected});
        // The tag carries the genre to shopTypeSelected and getGenreMenu: 903 stands for genre 3.
        menu->setTag(kGenreMenuTag + g);
        menu->setScale(0.8f);
        // Integer division pairs the genres into rows: 1 and 2 give row 0, 3 and 4 row 1, 5 and 6
        // row 2.
        const int row = (g - 1) / 2;
        menu->setPosition(g % 2 == 1 ? bw * 0.265f : bw * 0.735f, offer ? rowsOffer[row] : rowsPlain[row]);
        background_->addChild(menu, 2);
    }

    if (offer) setupShopPromotion(promotedRow_);
    return true;
}

// Null for a genre whose button was left out by init, as well as before there is a background.
engine::Menu* SelectShopLayer::getGenreMenu(int32_t genre) const {
    return background_ ? dynamic_cast<engine::Menu*>(background_->getChildByTag(kGenreMenuTag + genre))
                       : nullptr;
}

void SelectShopLayer::onExit() {
    // The base class leaves first, and the flag is cleared before the store opens, so one YES
    // opens it once even if the layer were to exit again.
    DialogLayer::onExit();
    if (showCashBuyingOnQuit_) {
        showCashBuyingOnQuit_ = false;
        game_.showSettingsAtPage(1);
    }
}

void SelectShopLayer::shrinkAway() {
    // A second call while shrinking is ignored; otherwise two sequences would run on the layer and
    // each would try to remove it.
    if (closing_) return;
    closing_ = true;
    // Shrinking and fading run side by side for 0.15 seconds, and only then is the layer removed.
    // Handlers can still be called during that time, which is why they test closing_.
    runAction(engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(kCloseDuration, 0.01f),
                                                               engine::FadeOut::create(kCloseDuration)}),
                                        engine::CallFunc::create([this] { removeAndCleanupSelf(); })}));
}

void SelectShopLayer::closeDialog(engine::Ref*) {
    shrinkAway();
    game_.playEffect("menu_click.wav");
}

void SelectShopLayer::back2Game(engine::Ref*) {
    shrinkAway();
}

bool SelectShopLayer::allShopTypeInGenreCreated(const TarnWorld& world, int32_t genre) {
    // A genre outside 1 to 6 counts as complete, so callers offer nothing for it, and the table
    // lookups below stay within their six genres.
    if (genre < 1 || genre > 6) return true;
    const int32_t types = SHOP_COUNT_EACH_GERNE[genre - 1];
    std::vector<bool> built(static_cast<size_t>(std::max(types, 0)), false);
    int32_t distinct = 0;
    for (const auto& shop : world.getShops()) {
        const int32_t t = shop->getShopTypeInGenre();
        if (shop->getShopGenre() != genre || t < 0 || t >= types) continue;
        const ShopObjectDef* row = shop->getDef();
        // Special floors do not count towards completion, and a second floor of a type already
        // seen is skipped. Floors of types 0, 0 and 2 therefore make distinct 2, not 3. A floor
        // without a definition row is treated as normal.
        if ((row && row->forSale != 0) || built[t]) continue;
        built[t] = true;
        ++distinct;
    }
    return distinct == NORMAL_SHOP_COUNT_EACH_GERNE[genre - 1];
}

int32_t SelectShopLayer::pickShopTypeInGenre(const TarnWorld& world, int32_t genre) {
    if (genre < 1 || genre > 6) return 0;
    const int32_t types = SHOP_COUNT_EACH_GERNE[genre - 1];
    const ObjectDefs* defs = ObjectDefs::sharedObjectDefs();
    std::vector<int32_t> weight(static_cast<size_t>(std::max(types, 0)), 0);
    for (int32_t t = 0; t < types; ++t)
        weight[t] = defs->getShopObjectDefByGenreAndShopTypeInGenre(genre, t)->forSale == 1 ? 100 : 0;
    // Each standing normal floor adds one to its type, which steers the next pick towards types
    // that are missing or rare in the tower.
    for (const auto& shop : world.getShops()) {
        const int32_t t = shop->getShopTypeInGenre();
        const ShopObjectDef* row = shop->getDef();
        if (shop->getShopGenre() == genre && t >= 0 && t < types && row && row->forSale == 0) ++weight[t];
    }
    std::vector<int32_t> lightest;
    for (int32_t t = 0; t < types; ++t) {
        // One pass keeps the types that share the lowest weight so far: a heavier one is skipped,
        // a lighter one empties the list first, and an equal one joins it. Weights 2, 1, 1, 100
        // leave types 1 and 2 to draw from.
        if (!lightest.empty() && weight[t] > weight[lightest.front()]) continue;
        if (!lightest.empty() && weight[t] < weight[lightest.front()]) lightest.clear();
        lightest.push_back(t);
    }
    if (lightest.empty()) return 0;
    if (lightest.size() == 1) return lightest.front();
    return lightest[engine::Random::next() % lightest.size()];
}

void SelectShopLayer::shopTypeSelected(engine::Ref* sender) {
    // One opening builds at most one floor: nothing after GET NOW, another genre or the close.
    if (selectionMade_ || closing_) return;
    // Set before the coins are tried, so a second tap during the shrink cannot charge again. It
    // stays set when the payment fails, because the dialog closes in that case too.
    selectionMade_ = true;
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The sender is the item inside the menu, while init put the genre tag on the menu itself,
    // hence the step to the parent. A missing parent gives genre 0, which the range test below
    // rejects.
    engine::Node* menu = item ? item->getParent() : nullptr;
    const int32_t genre = menu ? menu->getTag() - kGenreMenuTag : 0;
    TarnWorld* world = game_.getWorld();
    if (world && genre >= 1 && genre <= 6) {
        const int32_t type = pickShopTypeInGenre(*world, genre);
        // The price was checked when the dialog opened; the coins may have gone since.
        if (world->consumeCoin(world->coinsNeed4NextShop())) {
            engine::RefPtr<TarnShop> shop = world->buildShop(static_cast<ShopGenre>(genre), type);
            game_.updateGameWithNewShop(shop.get());
            game_.playEffect("menu_click.wav");
        }
    }
    shrinkAway();
}

void SelectShopLayer::setupFloorPrice(int64_t coins, engine::Vec2 at, engine::Color3B colour) {
    const float s = game_.metrics().s;
    TarnSpriteHolder* coin = OfferKit::picture("hud_coin_s.png");
    if (coin) {
        coin->setPosition(at);
        background_->addChild(coin, 1);
    }
    priceLabel_ = OfferKit::label(std::to_string(coins), kTitleFont, (s - 1) * 10 + 18);
    priceLabel_->setColor(colour);
    priceLabel_->setAnchorPoint({0, 0.5f});
    // The number starts 4 points after the coin's right half: a coin 20 wide puts it at at.x + 14.
    // Without the picture it starts at at.x itself.
    priceLabel_->setPosition(at.x + (coin ? coin->getContentSize().width / 2 + 4 : 0), at.y);
    background_->addChild(priceLabel_, 1);
}

void SelectShopLayer::setupShopPromotion(const ShopObjectDef* row) {
    if (!row || !background_) return;
    const float s = game_.metrics().s;
    const float bw = backgroundSize_.width;

    // The special floor's name over its own GET NOW, not as the dialog's title: the title band
    // would make it read as what the coins buy.
    LabelTTF* name = OfferKit::label(engine::tr(row->name), kNameFont, (s - 1) * 14 + 16, {bw * 0.45f, 24});
    name->setColor({255, 66, 0});
    name->setPosition(bw * 0.74f, kOfferRowY + 32);
    background_->addChild(name, 1);

    const int32_t price = OfferKit::price();
    const std::string title = engine::textf(engine::tr("x%1$d GET NOW"), price);
    // The font grows with the shop scale: 18 at scale 1 and 28 at scale 2.
    const float size = (s - 1) * 10 + 18;
    getNowMenu_ = BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
        OfferKit::label(title, kTitleFont, size), OfferKit::label(title, kTitleFont, size), {90, 25},
        OfferKit::picture("hud_cash_s.png"), OfferKit::picture("hud_cash_s.png"), {20, 25},
        OfferKit::picture("button_green_2.png"), OfferKit::picture("button_gray_2.png"),
        {this, &SelectShopLayer::okBtnClicked});
    getNowMenu_->setScale(0.72f);
    getNowMenu_->setPosition(bw * 0.74f, kOfferRowY);
    background_->addChild(getNowMenu_, 2);

    // The picture is optional; without it the name and GET NOW still stand, and the price tag is
    // still tried.
    if (TarnSpriteHolder* floor = OfferKit::picture(row->upImage)) {
        floor->setScale(0.6f);
        floor->setPosition(bw * 0.29f, kOfferRowY);
        background_->addChild(floor, 1);
    }
    setupPriceOffTag();
}

void SelectShopLayer::setupPriceOffTag() {
    const int32_t price = OfferKit::price();
    const int32_t off = OfferKit::percentOff(price);
    // Only 1 to 99 percent earns a tag, so a full price shows none. priceOffTag_ then stays null,
    // as it does when the tag picture is missing.
    if (off < 1 || off > 99 || !background_) return;
    TarnSpriteHolder* tag = OfferKit::picture("bonus-purple.png");
    if (!tag) return;
    const float s = game_.metrics().s;
    tag->setPosition(backgroundSize_.width * 1.4f / 10, backgroundSize_.height * 8.8f / 10);
    background_->addChild(tag, 4);
    const engine::Size ts = tag->getContentSize();
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", off);
    LabelTTF* value = OfferKit::label(percent, kNameFont, (s - 1) * 10 + 19, {300, 20});
    value->setColor(kWhite);
    value->setAnchorPoint({0.5f, 0});
    // Both texts are children of the tag and placed by its own size: on a tag 90 high the
    // percentage sits at 42 and OFF below it at 6.
    value->setPosition(ts.width / 2, ts.height * 1.4f / 3);
    tag->addChild(value);
    LabelTTF* offLabel = OfferKit::label(engine::tr("OFF"), kNameFont, (s - 1) * 10 + 13,
                                         {300, windowSize_.height * 20 / 480});
    offLabel->setColor(kWhite);
    offLabel->setAnchorPoint({0.5f, 0});
    offLabel->setPosition(ts.width / 2, ts.height * 0.2f / 3);
    tag->addChild(offLabel);
    priceOffTag_ = tag;
}

void SelectShopLayer::okBtnClicked(engine::Ref*) {
    game_.playEffect("menu_click.wav");
    TarnWorld* world = game_.getWorld();
    if (!world || !promotedRow_ || closing_ || selectionMade_) return;
    const int32_t price = OfferKit::price();
    // Having exactly the price is enough. When short, selectionMade_ is left false, so after NO
    // the player can still choose a genre or try GET NOW again.
    if (world->getCashCount() < price) {
        PageKit::askForMoreBucks([this] { okBtnCallbackFunc(nullptr); }, &game_);
        return;
    }
    selectionMade_ = true;
    // Must be set before the purchase call: the layer exits only when the shrink ends, after
    // purchaseSpecialShop has already returned, and the setting has to be in place by then.
    setDismissAlertsOnExit(false);
    shrinkAway();
    // The RefPtr holds the wrapper for the whole purchase call and drops this reference when the
    // handler ends.
    engine::RefPtr<ShopDefWrapper> wrapper(ShopDefWrapper::create(promotedRow_));
    game_.purchaseSpecialShop(wrapper.get());
}

void SelectShopLayer::okBtnCallbackFunc(engine::Ref*) {
    // Only the wish is recorded here and onExit acts on it. If the dialog is already shrinking,
    // shrinkAway does nothing but the store still opens at the end.
    showCashBuyingOnQuit_ = true;
    shrinkAway();
}
