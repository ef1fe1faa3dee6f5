/*
 * Shows the sale offer of one special floor and turns the player's answer into a call of okBlock
 * or cancelBlock. initWithShopDef() builds all parts on one frame, placed by fractions of its
 * size. GET NOW only compares the bucks with the price; the purchase is left to okBlock. Each way
 * out passes through fadeAway(), where closing_ lets one fade run. When the player agrees to get
 * more bucks, showCashBuyingOnQuit_ carries that choice to onExit(), which opens the store after
 * the dialog has left.
 */
#include "ui/ForSaleLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "model/ShopObjectDef.h"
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

namespace {

// Height of the NO and GET NOW row inside the frame.
constexpr float kButtonRowY = 32;

const char* kTitleFont = "UbuntuTitling-Bold.ttf";
const char* kNameFont = "showg.ttf";
const char* kLineFont = "faktos.ttf";
const char* kPromoFont = "Frutiger_CE_65_Bold.ttf";
constexpr engine::Color3B kRed{219, 20, 15};
constexpr engine::Color3B kWhite{245, 245, 245};
constexpr engine::Color3B kInk{70, 56, 40};

}  // namespace

ForSaleLayer* ForSaleLayer::create(GameLayer& game, const ShopObjectDef& row, const std::string& imageFile,
                                   const std::string& promoText) {
    auto* layer = new ForSaleLayer(game);
    layer->autorelease();
    // A failed init gives the caller null, and the autoreleased layer goes with the pool.
    return layer->initWithShopDef(row, imageFile, promoText) ? layer : nullptr;
}

int32_t ForSaleLayer::daysLeft(int64_t periodBegin, int64_t today) {
    // Shown outside the first five days too (after the all-built alert): never below one day, and
    // a period that seems to begin later (clock set back) has all its days.
    const int64_t d = TarnUtility::daysBetween(periodBegin, today);
    // On the first day d is 0 and 5 days are left; on the fifth d is 4 and 1 is left. A d of 7
    // would give -2 and is raised to 1, a d of -3 would give 8 and is cut to 5.
    return static_cast<int32_t>(std::clamp<int64_t>(kSaleDays - d, 1, kSaleDays));
}

bool ForSaleLayer::initWithShopDef(const ShopObjectDef& row, const std::string& imageFile,
                                   const std::string& promoText) {
    // Only the address is kept, so the row has to outlive the use of getShopDef(). The two strings
    // are copied.
    shopDef_ = &row;
    imageFile_ = imageFile;
    promoText_ = promoText;
    const float s = game_.metrics().s;
    const engine::Size win = DialogLayer::frameSize();

    frame_ = OfferKit::picture("forsaleframe.png");
    if (!frame_) return false;
    frame_->setPosition(win.width / 2, win.height / 2);
    addChild(frame_, 0, kFrameTag);
    const float fw = frame_->getContentSize().width, fh = frame_->getContentSize().height;

    LabelTTF* name = OfferKit::label(engine::tr(row.name), kNameFont, (s - 1) * 24 + 25,
                                     {win.width * 6 / 10, win.height / 10});
    name->setColor(kRed);
    // On the title band (the frame art puts it higher than the name's usual place).
    name->setPosition(fw / 2, fh - 22);
    frame_->addChild(name, 1);

    // "On Sale! 5 Days Left!" in one line between the title band and the picture, dark on the
    // cream of the frame.
    const float lineSize = (s - 1) * 20 + 22;
    // The three labels of the sale line share this height and differ only in x. The number is a
    // label of its own so that it can be red and be reached through getDaysLeftLabel().
    const float lineY = fh * 8.23f / 10;
    LabelTTF* onSale = OfferKit::label(engine::tr("On Sale!"), kLineFont, lineSize, {110 * s, 40 * s});
    onSale->setColor(kInk);
    onSale->setPosition(fw * 3.3f / 10, lineY);
    frame_->addChild(onSale, 1);
    // Without settings the period is taken to begin today, which shows the full 5 days.
    const int64_t begin = config ? config->getShopSalePeriodBegin() : TarnUtility::getTodayBeginTime();
    daysLeft_ = OfferKit::label(std::to_string(daysLeft(begin, TarnUtility::getTodayBeginTime())), kLineFont,
                                lineSize, {60 * s, 40 * s});
    daysLeft_->setColor(kRed);
    daysLeft_->setPosition(fw * 5.5f / 10, lineY);
    frame_->addChild(daysLeft_, 1);
    LabelTTF* left = OfferKit::label(engine::tr("Days Left!"), kLineFont, lineSize, {100 * s, 40 * s});
    left->setColor(kInk);
    left->setPosition(fw * 7.5f / 10, lineY);
    frame_->addChild(left, 1);

    const std::string title = engine::textf(engine::tr("x%1$d GET NOW"), OfferKit::price());
    const float buttonSize = (s - 1) * 10 + 20;
    getNowMenu_ = BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
        OfferKit::label(title, kTitleFont, buttonSize), OfferKit::label(title, kTitleFont, buttonSize),
        {95, 25}, OfferKit::picture("hud_cash.png"), OfferKit::picture("hud_cash.png"), {20, 25},
        OfferKit::picture("button_green_2.png"), OfferKit::picture("button_gray_2.png"),
        {this, &ForSaleLayer::okBtnClicked});
    // The buttons stand inside the frame's bottom edge, not over the HUD below it.
    getNowMenu_->setScale(0.78f);
    getNowMenu_->setPosition(fw * 6.3f / 10, kButtonRowY);
    frame_->addChild(getNowMenu_, 2);
    noMenu_ = BrixButton::buttonWithTitleSpriteatPositionTargetSelector(
        OfferKit::label(engine::tr("NO"), kTitleFont, buttonSize),
        OfferKit::label(engine::tr("NO"), kTitleFont, buttonSize), {55, 25},
        OfferKit::picture("button_gray_3.png"), OfferKit::picture("button_gray_3.png"),
        {this, &ForSaleLayer::cancelBtnClicked});
    noMenu_->setScale(0.78f);
    noMenu_->setPosition(fw * 2.0f / 10, kButtonRowY);
    frame_->addChild(noMenu_, 2);

    // A missing floor picture only leaves its place empty; the offer can still be accepted or
    // refused.
    if (TarnSpriteHolder* floor = OfferKit::picture(imageFile)) {
        // Smaller than the frame's inside, so the sale line, the text and the buttons stay clear.
        floor->setScale(0.72f);
        floor->setPosition(fw * 1.018f * 0.5f, fh * 5.9f / 10);
        frame_->addChild(floor, 1);
    }
    LabelTTF* promo = OfferKit::label(engine::tr(promoText), kPromoFont, (s - 1) * 12 + 16, {260 * s, 65 * s},
                                      engine::TextHAlignment::Left);
    promo->setColor({74, 113, 0});
    promo->setPosition(fw / 2, fh * 3.05f / 10);
    frame_->addChild(promo, 1);

    setupPriceOffTag();
    return true;
}

void ForSaleLayer::setupPriceOffTag() {
    const int32_t off = OfferKit::percentOff(OfferKit::price());
    // A price of 79 gives 2000 / 99 = 20 percent in whole numbers. The full price of 99 gives 0
    // and a higher one can't reach 1, so neither gets a tag; a price of 0 gives 100 and gets none
    // either.
    if (off < 1 || off > 99 || !frame_) return;
    TarnSpriteHolder* tag = OfferKit::picture("bonus-purple.png");
    if (!tag) return;
    const engine::Vec2 at{frame_->getContentSize().width / 10, frame_->getContentSize().height * 9 / 10};
    tag->setPosition(at);
    // The tag and its two labels are all children of the frame, so they share the point `at`. The
    // labels need the higher order 4 to be drawn over the tag at 3.
    frame_->addChild(tag, 3);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", off);
    LabelTTF* value = OfferKit::label(percent, kNameFont, 17);
    value->setColor(kWhite);
    value->setPosition(at.x, at.y + 4);
    frame_->addChild(value, 4);
    LabelTTF* offLabel = OfferKit::label(engine::tr("OFF"), kNameFont, 12);
    offLabel->setColor(kWhite);
    offLabel->setPosition(at.x, at.y - 11);
    frame_->addChild(offLabel, 4);
    priceOffTag_ = tag;
}

void ForSaleLayer::onExit() {
    // The base class goes first because it lowers the count of open dialogs, which has to happen
    // before the store may open.
    DialogLayer::onExit();
    if (showCashBuyingOnQuit_) {
        // Cleared before the store is called, so a further onExit() can't open it a second time.
        showCashBuyingOnQuit_ = false;
        game_.showSettingsAtPage(1);
    }
}

void ForSaleLayer::fadeAway() {
    // A second call would otherwise start another fade and remove the dialog twice.
    if (closing_) return;
    closing_ = true;
    runAction(engine::Sequence::create({engine::FadeOut::create(kFadeDuration),
                                        engine::CallFunc::create([this] { removeAndCleanupSelf(); })}));
}

void ForSaleLayer::okBtnClicked(engine::Ref*) {
    game_.playEffect("menu_click.wav");
    // While the dialog fades its buttons can still be tapped; this keeps a second tap from running
    // okBlock again.
    if (closing_) return;
    TarnWorld* world = game_.getWorld();
    // No world is treated like too few bucks. In both cases the dialog stays open under the alert
    // and okBlock isn't run; "YES" continues in alertViewOkCallBack().
    if (!world || world->getCashCount() < OfferKit::price()) {
        PageKit::askForMoreBucks([this] { alertViewOkCallBack(nullptr); }, &game_);
        return;
    }
    setDismissAlertsOnExit(false);
    fadeAway();
    // The local RefPtr holds the block until run() returns, even if the block itself replaces
    // okBlock_ or lets go of the dialog. The fade has only been started at this point, and the
    // removal follows when it ends.
    if (engine::RefPtr<TarnBlock> ok = okBlock_) ok->run();
}

void ForSaleLayer::cancelBtnClicked(engine::Ref*) {
    game_.playEffect("menu_click.wav");
    if (closing_) return;
    fadeAway();
    if (engine::RefPtr<TarnBlock> cancel = cancelBlock_) cancel->run();
}

void ForSaleLayer::alertViewOkCallBack(engine::Ref*) {
    // Set ahead of fadeAway(), which returns at once if the dialog is already closing. The flag
    // then still reaches onExit() at the end of the running fade.
    showCashBuyingOnQuit_ = true;
    fadeAway();
}

void ForSaleLayer::back2Game(engine::Ref*) {
    // Leaves without an answer: neither okBlock nor cancelBlock is run.
    fadeAway();
}
