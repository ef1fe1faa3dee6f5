/*
 * Builds the scrolling car shop and handles buying, choosing and trying cars. build creates one
 * card per grade with all its controls, places the cards, and leaves it to refreshCarViews to
 * decide what each one shows. The best and displayed grades live in TarnWorld and the used test
 * drives in config, so handlers change those first and then refresh. The grade is stored in the
 * tag of a button's menu, not of the button, which is why the handlers go through the sender's
 * parent.
 */
#include "ui/BuyVehicleView.h"

#include <cmath>
#include <cstdio>

#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/text/Translator.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"
#include "scene/GameLayer.h"
#include "ui/SettingLayer.h"
#include "uikit/BrixButtonItem.h"
#include "uikit/ContainerLayer.h"
#include "uikit/KitHost.h"
#include "uikit/MenuEx.h"
#include "uikit/MenuItemScaleSprite.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnBlock.h"
#include "uikit/TarnSpriteHolder.h"

namespace {
const char* kFont = "UbuntuTitling-Bold.ttf";

GameLayer* tower() {
    return dynamic_cast<GameLayer*>(KitHost::currentGameLayer());
}

// Null without a game layer or a world. The drawing code then falls back to grade 1 as both owned
// and displayed, while useOrBuy does nothing.
TarnWorld* world() {
    GameLayer* game = tower();
    return game ? game->getWorld() : nullptr;
}

TarnSpriteHolder* holder(const char* name) {
    return TarnSpriteHolder::spriteHolderWithFrameOrFile(name);
}

engine::LabelTTF* buttonTitle(const std::string& text, float size) {
    return engine::LabelTTF::create(text, kFont, size);
}

void play(const char* effect) {
    if (GameLayer* game = tower()) game->playEffect(effect);
}

// Unlike the text updateButton2UseState puts on the faces, this one starts with a space. It is
// what ends up on screen, because refreshCarViews runs after the faces are built.
std::string useText(int32_t grade, int32_t shown) {
    return " " + (grade == shown ? engine::tr("In Use") : engine::tr("Use"));
}
}  // namespace

BuyVehicleView* BuyVehicleView::create(engine::Size size, engine::Vec2 origin) {
    auto* view = new BuyVehicleView(size);
    view->autorelease();
    return view->build(origin) ? view : nullptr;
}

// Grades count from 1 and cards_ from 0, so grade 3 is entry 2. This holds only while cards are
// added in grade order; a grade outside the list gives null.
TarnSpriteHolder* BuyVehicleView::getCard(int32_t grade) const {
    return grade >= 1 && grade <= static_cast<int32_t>(cards_.size()) ? cards_[grade - 1].get() : nullptr;
}

bool BuyVehicleView::build(engine::Vec2 origin) {
    s_ = KitHost::shopScale();
    const engine::Size size = getViewSize();
    frame_ = {origin.x, origin.y, size.width, size.height};
    setDirection(engine::ScrollViewDirection::Vertical);
    ContainerLayer* content = ContainerLayer::create();
    // The content height is fixed at two and a half views, whatever the number of cards; a larger
    // kCarCount may need more.
    const float W = size.width, H = size.height * 2.5f;
    content->setContentSize({W, H});
    setContainer(content);

    // Stays 0 when the logo is missing, so the line moves up into its place.
    float headerHeight = 0;
    if (TarnSpriteHolder* logo = holder("elevator_logo.png")) {
        logo->setAnchorPoint({0.5f, 1});
        logo->setPosition(W / 2, H - 5);
        headerHeight = logo->getContentSize().height;
        content->addChild(logo);
    }
    if (TarnSpriteHolder* line = holder("line.png")) {
        line->setAnchorPoint({0.5f, 1});
        line->setScaleX(W / std::max(1.0f, line->getContentSize().width));
        line->setPosition(W / 2, H - headerHeight - 10);
        content->addChild(line);
    }
    // addCarView appends to cards_, so this loop must run upwards from 1 for getCard to find the
    // right card.
    for (int32_t g = 1; g <= kCarCount; ++g) addCarView(engine::tr(TarnTransport::nameFromGrade(g)), g);
    for (int32_t g = 1; g <= kCarCount; ++g) {
        TarnSpriteHolder* card = getCard(g);
        if (!card) return false;
        const int row = (g - 1) / 2;
        // Odd grades go left at x 70, even ones right at x 210, with rows 158 apart. Grade 5 is in
        // row 2 on the left, 436 below the top of the content.
        card->setPosition((g - 1) % 2 == 0 ? 70 : kCardWidth + 78,
                          std::trunc(H - ((kCardHeight + 8) * row + 120)));
        content->addChild(card);
    }
    // Needs all cards in cards_. It hides the Try buttons and padlocks that do not apply, which
    // addCarView leaves visible.
    refreshCarViews();
    setContentOffset({0, size.height - H});  // the top of the page
    return true;
}

void BuyVehicleView::addCarView(const std::string& name, int32_t grade) {
    TarnSpriteHolder* card = holder("elevatorframe.png");
    // An empty holder stands in for a missing frame picture, so cards_ still gets one entry per
    // grade and the later ones do not shift.
    if (!card) card = TarnSpriteHolder::create();
    // The counted reference keeps the card alive until build attaches it to the content, and
    // afterwards for getCard.
    cards_.emplace_back(card);
    const engine::Size f = card->getContentSize();
    TarnWorld* w = world();
    const int32_t best = w ? w->getBestCarGrade() : 1;

    auto* title = engine::LabelTTF::create(name, "showg.ttf", (s_ - 1) * 10 + 16, {132 * s_, 20 * s_},
                                           engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    title->setColor({70, 56, 40});
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(f.width / 2, f.height - 5);
    card->addChild(title);

    char picture[32];
    std::snprintf(picture, sizeof picture, "elevator_icon_%d.png", grade);
    if (TarnSpriteHolder* car = TarnSpriteHolder::spriteHolderWithFrameOrFile(picture)) {
        car->setScale(0.7f);
        card->addChildAtCenter(car);
    }

    const std::string buy = engine::textf(engine::tr("x%1$d  BUY"), TarnTransport::cashNeededForGrade(grade));
    const float buttonFont = (s_ - 1) * 10 + 26;
    // Every card starts with the price on its button, even an owned one, whose faces are exchanged
    // further down. Each face gets its own label because a node can have only one parent.
    MenuItemScaleSprite* item = BrixButtonItem::buttonWithTitleIconTargetSelector(
        buttonTitle(buy, buttonFont), buttonTitle(buy, buttonFont), {85, 25}, holder("hud_cash_s.png"),
        holder("hud_cash_s.png"), {20, 25}, holder("button_green_2.png"), holder("button_gray_2.png"),
        engine::MenuCallback(this, &BuyVehicleView::useOrBuy));
    // This tag is the same on every card; it lets refreshCarViews find the button inside the menu.
    item->setTag(kButtonTag);
    MenuEx* buyMenu = MenuEx::create({item});
    buyMenu->initWithTouchArea(frame_);
    buyMenu->setScale(0.6f);
    buyMenu->setPosition(f.width / 2, f.height * 0.125f);
    buyMenu->setTag(kBuyMenuTagBase + grade);
    // The same rule as in refreshCarViews: with best grade 2, cards 1 to 3 have the button.
    buyMenu->setVisible(best >= grade - 1);
    addMenuToContentsArray(buyMenu);
    card->addChild(buyMenu, 2);
    if (best >= grade) updateButton2UseState(item, grade);

    // Called once per face, since the two faces cannot share one label.
    auto tryTitle = [&] {
        return engine::LabelTTF::create(engine::tr("Try It"), "Faktos", (s_ - 1) * 10 + 12);
    };
    MenuItemScaleSprite* tryItem = BrixButtonItem::buttonWithTitleTargetSelector(
        tryTitle(), tryTitle(), {25, 25}, holder("testdrive.png"), holder("testdrive.png"),
        engine::MenuCallback(this, &BuyVehicleView::testDrive));
    MenuEx* tryMenu = MenuEx::create({tryItem});
    tryMenu->initWithTouchArea(frame_);
    // Beside the car picture, clear of it and of the buy button.
    tryMenu->setScale(0.7f);
    tryMenu->setPosition(f.width * 0.83f, f.height * 0.52f);
    tryMenu->setTag(kTryMenuTagBase + grade);
    addMenuToContentsArray(tryMenu);
    card->addChild(tryMenu, 2);

    // The padlock sits near the foot of the card by the buy button; refreshCarViews shows it only
    // where that button is hidden.
    if (TarnSpriteHolder* lock = holder("padlock-gold.png")) {
        lock->setTag(kPadlockTagBase + grade);
        lock->setScale(0.6f);
        lock->setPosition(f.width * 0.85f, f.height * 0.15f);
        card->addChild(lock, 2);
    }
}

// Swaps the price faces for yellow and grey ones that carry a tagged "Use" or "In Use" label.
// refreshCarViews can only rewrite labels with these tags, so a card must pass through here once
// when its car becomes owned. The displayed grade is read from the world, which therefore has to
// be up to date before the call.
void BuyVehicleView::updateButton2UseState(engine::MenuItemSprite* item, int32_t grade) {
    if (!item) return;
    TarnWorld* w = world();
    const int32_t shown = w ? w->getCarDisplayGrade() : 1;
    const float font = (s_ - 1) * 10 + 26;
    const std::string text = grade == shown ? engine::tr("In Use") : engine::tr("Use");
    TarnSpriteHolder* normal = holder("button_yellow_2.png");
    TarnSpriteHolder* pressed = holder("button_gray_2.png");
    const int tags[2] = {kUseLabelTag, kUsePressedLabelTag};
    TarnSpriteHolder* faces[2] = {normal, pressed};
    for (int i = 0; i < 2; ++i) {
        // If a picture is missing, that side keeps its old face.
        if (!faces[i]) continue;
        engine::LabelTTF* label = buttonTitle(text, font);
        label->setTag(tags[i]);
        BrixButtonItem::place(faces[i], label, {85, 25});
    }
    if (normal) item->setNormalImage(normal);
    if (pressed) item->setSelectedImage(pressed);
}

// Sorts the cards by distance from the best grade. With best grade 2, cards 1 and 2 show the use
// button, card 3 the price and perhaps "Try It", and cards 4 and 5 only the padlock. It can be
// called at any time after the cards exist, and changes visibility and label text without building
// nodes.
void BuyVehicleView::refreshCarViews() {
    TarnWorld* w = world();
    const int32_t best = w ? w->getBestCarGrade() : 1;
    const int32_t shown = w ? w->getCarDisplayGrade() : 1;
    for (int32_t g = 1; g <= kCarCount; ++g) {
        TarnSpriteHolder* card = getCard(g);
        if (!card) continue;
        if (engine::Node* menu = card->getChildByTag(kBuyMenuTagBase + g)) {
            menu->setVisible(g <= best + 1);
            // The next car's button is visible too but must keep its price, so only owned cars are
            // relabelled.
            if (g <= best) {
                if (auto* item = dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(kButtonTag))) {
                    for (engine::Node* face : {item->getNormalImage(), item->getSelectedImage()}) {
                        if (!face) continue;
                        // Each face holds just one of the two labels. Trying both tags on both
                        // faces is harmless, as the cast of a missing child gives null.
                        for (int tag : {kUseLabelTag, kUsePressedLabelTag}) {
                            if (auto* label = dynamic_cast<engine::LabelTTF*>(face->getChildByTag(tag)))
                                label->setString(useText(g, shown));
                        }
                    }
                }
            }
        }
        // Only the next car up can be tried, and no longer once config has recorded its test
        // drive.
        if (engine::Node* tryMenu = card->getChildByTag(kTryMenuTagBase + g))
            tryMenu->setVisible(g == best + 1 && !(config && config->isCarTestDrived(g)));
        if (engine::Node* lock = card->getChildByTag(kPadlockTagBase + g)) lock->setVisible(g > best + 1);
    }
}

// One callback serves both uses of the button: a grade above the best one is a purchase, any other
// only changes the displayed car. Ownership is read from the world at the time of the press, not
// from the button's text.
void BuyVehicleView::useOrBuy(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(sender);
    engine::Node* menu = item ? item->getParent() : nullptr;
    TarnWorld* w = world();
    if (!menu || !w) return;
    // The menu tag gives the grade: 403 is grade 3. The range test rejects a menu with some other
    // tag.
    const int32_t grade = menu->getTag() - kBuyMenuTagBase;
    if (grade < 1 || grade > kCarCount) return;
    TarnTransport* car = w->getTransport();
    if (grade > w->getBestCarGrade()) {
        if (grade > w->getBestCarGrade() + 1) return;  // locked: only the next car up is for sale
        // When the payment is refused, the function returns before any grade changes; "YES" in the
        // alert only leads to another tab of the dialog.
        if (!w->consumeCashreason(TarnTransport::cashNeededForGrade(grade), "BuyCar")) {
            TarnAlertView* alert =
                TarnAlertView::create({25, 80, 427, 136}, engine::tr("Not enough BUCKS. Get more BUCKS?"),
                                      engine::tr("NO"), engine::tr("YES"));
            if (alert) {
                // The block takes a copy of the pointer and not this, so it does not depend on the
                // page. It may be null if setSettingsLayer was not called.
                SettingLayer* dialog = settings_;
                alert->setOkBlock(TarnBlock::create([dialog](engine::Ref*) {
                    if (dialog) dialog->scroll2Tab(1);
                }));
                if (engine::Node* layer = KitHost::currentGameLayer()) alert->showInView(layer);
            }
            play("menu_click.wav");
            return;
        }
        // The world is updated before the buttons, because updateButton2UseState and
        // refreshCarViews read both grades from it. A bought car is put on display straight away.
        w->setBestCarGrade(grade);
        w->setCarDisplayGrade(grade);
        if (car) {
            car->setSpeedGrade(grade);
            car->setDisplayGrade(grade);
            car->switch2Grade();
        }
        // First the price faces are replaced, then the refresh sets their text and moves the offer
        // on: after buying grade 3, card 4 gets the price button and loses its padlock.
        updateButton2UseState(item, grade);
        refreshCarViews();
        play("avatar_job.wav");
        if (GameLayer* game = tower()) game->saveWorld();
        return;
    }
    // Choosing an owned car changes the picture alone. With best grade 4 and car 2 chosen, the
    // speed grade is left as it was.
    w->setCarDisplayGrade(grade);
    if (car) {
        car->setDisplayGrade(grade);
        car->switch2Grade();
    }
    // Moves "In Use" from the previous card to this one.
    refreshCarViews();
}

void BuyVehicleView::testDrive(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    engine::Node* menu = item ? item->getParent() : nullptr;
    if (!menu || !config) return;
    const int32_t grade = menu->getTag() - kTryMenuTagBase;
    // A car already recorded as tried is refused here too, so a second press cannot start another
    // drive.
    if (grade < 1 || grade > kCarCount || config->isCarTestDrived(grade)) return;
    // Recorded before the refresh below, which then hides the "Try It" button at once.
    config->setCarTestDrived(grade);
    GameLayer* game = tower();
    if (game) game->startTestDriving(grade);
    refreshCarViews();
    const std::string text =
        engine::textf(engine::tr("Now you can test drive the %1$s for four minutes. Enjoy!"),
                      engine::tr(TarnTransport::nameFromGrade(grade)));
    if (TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, text, std::nullopt, engine::tr("OK"))) {
        SettingLayer* dialog = settings_;
        // The test drive has already started by now; OK only takes the player from the dialog back
        // to the game.
        alert->setOkBlock(TarnBlock::create([dialog](engine::Ref*) {
            if (dialog) dialog->back2Game(nullptr);
        }));
        if (game) alert->showInView(game);
    }
    play("menu_click.wav");
}
