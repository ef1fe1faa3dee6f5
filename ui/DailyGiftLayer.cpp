/*
 * Builds the dialog with the six gift cards and pays the gift when it closes. init() takes the
 * streak day, the date it was counted for and the amount of each card once and keeps them in day_,
 * countedDay_ and shown_. The X, OK and FREE buttons all end in claimDailyGift(), which pays from
 * these kept values, fades the dialog out and then hands control back to the tower. claimed_ lets
 * only the first of these taps through.
 */
#include "ui/DailyGiftLayer.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "model/StoreBridge.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/GameLayer.h"
#include "uikit/BrixButton.h"
#include "uikit/TarnSpriteHolder.h"
#include "uikit/DialogLayer.h"

using engine::LabelTTF;

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";
constexpr engine::Color3B kWhite{245, 245, 245};
constexpr engine::Color3B kInk{70, 56, 40};
// Coins per floor on the first four days of the streak.
constexpr int32_t kCoinFactor[4] = {200, 300, 500, 800};

TarnSpriteHolder* picture(const std::string& name) {
    return TarnSpriteHolder::spriteHolderWithFrameOrFile(TarnUtility::nameAdapter(name));
}

LabelTTF* label(const std::string& text, float size, engine::Color3B colour, const char* font = kFont) {
    LabelTTF* l = LabelTTF::create(text, font, size);
    l->setColor(colour);
    return l;
}

int32_t streakDay() {
    // Without settings the streak counts as 0, which ticks no card and makes the claim pay
    // nothing.
    return config ? config->getDailyGiftCounter() : 0;
}

}  // namespace

DailyGiftLayer* DailyGiftLayer::create(GameLayer& game) {
    auto* layer = new DailyGiftLayer(game);
    layer->autorelease();
    // After a failed init() the caller gets null, and the autorelease pool disposes of the
    // half-built layer.
    return layer->init() ? layer : nullptr;
}

// d is a zero-based index, one less than the streak day. Index 2 with 7 floors gives 500 * 7 =
// 3500 coins; indexes 4 and 5 give a fixed 2 and 4 bucks whatever the floors. Other indexes give
// 0.
int32_t DailyGiftLayer::getAmountForIndex(int32_t d, int32_t floors) {
    if (d >= 0 && d < 4) return kCoinFactor[d] * floors;
    if (d == 4) return 2;
    if (d == 5) return 4;
    return 0;
}

int32_t DailyGiftLayer::getAmountForIndex(int32_t d) const {
    TarnWorld* world = game_.getWorld();
    // Without a world there are no floors to count, so the coin days come out as 0 while the buck
    // days keep their amounts.
    return getAmountForIndex(d, world ? static_cast<int32_t>(world->getShops().size()) : 0);
}

bool DailyGiftLayer::init() {
    const float s = game_.metrics().s;
    const engine::Size win = DialogLayer::frameSize();
    background_ = picture("maindialog_640.png");
    // The background is the one picture the dialog can't do without: the title, cards and buttons
    // are its children and are placed by its size. Other missing pictures are left out below.
    if (!background_) return false;
    background_->setPosition(win.width / 2, win.height / 2);
    addChild(background_);
    const float bw = background_->getContentSize().width, bh = background_->getContentSize().height;

    if (TarnSpriteHolder* x = picture("RedX.png")) {
        closeMenu_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
            x, {bw - 18, bh - 16}, {this, &DailyGiftLayer::claimDailyGift});
        background_->addChild(closeMenu_, 3);
    }
    // Font sizes here grow by 10 for each whole step of s instead of in proportion: this title is
    // 22 at s = 1 and 32 at s = 2.
    LabelTTF* title =
        LabelTTF::create(engine::tr("Daily Gift"), "showg.ttf", (s - 1) * 10 + 22, {300 * s, 30},
                         engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    title->setColor(kWhite);
    title->setPosition(bw / 2, bh - 20);
    background_->addChild(title, 1);
    if (TarnSpriteHolder* mascot = picture("dialogperson.png")) {
        mascot->setScale(0.6f);
        mascot->setPosition(48, bh - 72);
        background_->addChild(mascot, 1);
    }
    LabelTTF* subtitle =
        LabelTTF::create(engine::tr("Play daily to get great gifts"), kFont, (s - 1) * 10 + 16, {200, 44},
                         engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    subtitle->setColor(kInk);
    subtitle->setAnchorPoint({0, 0.5f});
    subtitle->setPosition(92, bh - 72);
    background_->addChild(subtitle, 1);

    // Two rows of three cards; the days reached carry a tick, today's the bright one.
    // The day and amounts are fixed when the dialog opens: a dialog left open over midnight pays
    // what it shows, and the new day's gift comes with its own dialog.
    day_ = streakDay();
    countedDay_ = config ? config->getLastLaunchDate() : 0;
    const int32_t reached = day_;
    for (int32_t d = 0; d < kDays; ++d) {
        TarnSpriteHolder* card = picture("dailygift.png");
        if (!card) continue;
        const float cw = card->getContentSize().width, ch = card->getContentSize().height;
        // d % 3 - 1 puts the columns left of, on and right of the middle, and d / 3 picks the row.
        // Index 4 is thus in the middle of the second row, one card height plus 16 below index 1.
        card->setPosition(bw / 2 + (d % 3 - 1) * (cw + 12), bh - 172 - (d / 3) * (ch + 16));
        background_->addChild(card, 1);
        cards_[d] = card;
        char day[8];
        std::snprintf(day, sizeof day, "%d", d + 1);
        LabelTTF* number = label(day, (s - 1) * 10 + 18, kInk);
        number->setPosition(cw / 2, ch - 14);
        card->addChild(number);
        if (TarnSpriteHolder* icon = picture(d < 4 ? "hud_coin.png" : "hud_cash.png")) {
            icon->setPosition(cw / 2, ch / 2 + 2);
            card->addChild(icon);
        }
        char amount[24];
        // Kept as well as drawn, because claimDailyGift() pays from shown_ and doesn't count the
        // floors again. A floor added while the dialog is open changes neither the card nor the
        // payment.
        shown_[d] = getAmountForIndex(d);
        std::snprintf(amount, sizeof amount, "x%d", shown_[d]);
        LabelTTF* value = label(amount, (s - 1) * 10 + 15, kInk);
        value->setPosition(cw / 2, 14);
        card->addChild(value);
        if (d < reached) {
            // With 3 days reached, indexes 0 and 1 get checkmark2.png and index 2, today's, gets
            // checkmark.png. The later cards keep a null entry in checks_.
            if (TarnSpriteHolder* tick = picture(d == reached - 1 ? "checkmark.png" : "checkmark2.png")) {
                tick->setPosition(cw - 14, ch - 14);
                card->addChild(tick, 2);
                checks_[d] = tick;
            }
        }
    }

    const float buttonSize = (s - 1) * 10 + 20;
    okMenu_ = BrixButton::buttonWithTitleSpriteatPositionTargetSelector(
        label(engine::tr("OK"), buttonSize, kWhite), label(engine::tr("OK"), buttonSize, kWhite), {55, 25},
        picture("button_yellow_3.png"), picture("button_gray_3.png"),
        {this, &DailyGiftLayer::claimDailyGift});
    okMenu_->setScale(0.84f);
    okMenu_->setPosition(bw * 0.3f, 44);
    background_->addChild(okMenu_, 2);
    freeMenu_ = BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
        label(engine::tr("FREE"), buttonSize, kWhite), label(engine::tr("FREE"), buttonSize, kWhite),
        {68, 25}, picture("hud_cash.png"), picture("hud_cash.png"), {26, 25}, picture("button_green_3.png"),
        picture("button_gray_3.png"), {this, &DailyGiftLayer::visitWebOfferWall});
    freeMenu_->setScale(0.84f);
    freeMenu_->setPosition(bw * 0.7f, 44);
    background_->addChild(freeMenu_, 2);
    return true;
}

void DailyGiftLayer::claimDailyGift(engine::Ref*) {
    if (claimed_) return;
    // Set before paying and before the fade starts, since the buttons can still be tapped while
    // the dialog fades.
    claimed_ = true;
    const int32_t c = day_;
    if (TarnWorld* world = game_.getWorld()) {
        // The day was counted (and written) before this dialog showed; the coins go to disk with
        // the world's paid mark, so a crash in between offers the gift again, never twice.
        if (c >= 1 && c <= 4) {
            // Day c is on the card with index c - 1: day 3 pays shown_[2] as coins. The last two
            // arguments are coins and bucks, and the range tests also keep the index inside
            // shown_.
            world->payDailyGift(countedDay_, c, shown_[c - 1], 0);
        } else if (c == 5 || c == 6) {
            world->payDailyGift(countedDay_, c, 0, shown_[c - 1]);
        } else {
            // A day outside 1 to 6 has no gift, but the call is still made with that day and two
            // zero amounts.
            world->payDailyGift(countedDay_, c, 0, 0);
        }
    }
    game_.playEffect("menu_click.wav");
    GameLayer* game = &game_;
    // The dialog is removed before handleShopPromotion() runs, so the tower's offer doesn't come
    // up while this one is still there.
    runAction(engine::Sequence::create(
        {engine::FadeOut::create(kFadeDuration), engine::CallFunc::create([this, game] {
             GameLayer* tower = game;  // the action goes with the dialog
             removeAndCleanupSelf();
             tower->handleShopPromotion();
         })}));
}

void DailyGiftLayer::visitWebOfferWall(engine::Ref* sender) {
    // claimDailyGift() has the same test, but returning from it wouldn't stop the lines below;
    // without this one a second tap during the fade would open the offer wall again.
    if (claimed_) return;
    claimDailyGift(sender);
    StoreBridge::showOfferWall();
}
