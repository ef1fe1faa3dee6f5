/*
 * Draws one floor of the tower and turns taps on it into calls on its TarnShop. The scene set-up
 * creates the sprites that the other methods change, so it has to run before the indicator or the
 * animations are used. The shop holds the state: the refresh methods read it and adjust the
 * sprites, and the indicator follows the shop's last indicator status. The put-on-sale animation
 * and a buyer's visit are chains of actions whose last callback reports back to the shop, so a
 * chain that is cut short must still make that report. The pillar with the door number hangs in
 * the tower layer, not under this node, and needs its own moves, hiding and removal.
 */
#include "scene/ShopView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "model/ShopObjectDef.h"
#include "model/ShopStatus.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnGenerator.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/FloorEffects.h"
#include "scene/FloorHost.h"
#include "scene/AvatarSprite.h"
#include "scene/FloorSubtree.h"
#include "scene/PersonNode.h"
#include "uikit/BrixButton.h"

using engine::Vec2;

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

// The result is cut to 31 characters, so this suits a short format with one number.
std::string format(const char* fmt, int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

// The new view is autoreleased: the caller must add it to a parent or hold a reference to keep it.
ShopView* ShopView::create(TarnShop* shop, const TowerMetrics& metrics, FloorHost* host) {
    auto* v = new ShopView(shop, metrics, host);
    v->autorelease();
    return v;
}

ShopView::ShopView(TarnShop* shop, const TowerMetrics& metrics, FloorHost* host)
    : shop_(shop), m_(metrics), host_(host) {}

ShopView::~ShopView() {
    // The listener captures this view, so a change of language after its destruction would call
    // into freed memory if it stayed registered.
    if (languageListener_) engine::Translator::instance().removeListener(languageListener_);
}

Vec2 ShopView::productIconPosition(int32_t slot) const {
    // Slots are 27 units apart, so slot 2 stands at x 65 before scaling. The selling animation
    // flies its picture to this same place.
    return {m_.s * (27 * slot + 11), 122 * m_.s};
}

void ShopView::setUpSceneObjectsWithLayer(engine::Node* layer) {
    const float s = m_.s;
    TarnShop& shop = *shop_;
    const ShopObjectDef* def = shop.getDef();
    auto wall = [def](int i) { return def ? def->wallImages[i] : std::string(); };

    // The status indicator is drawn afresh.
    shop.setLastIndicatorStatus(kLastIndicatorUnset);
    setAnchorPoint({0, 0});

    // The pillar with the number sign, in the tower layer behind the floors.
    floorLeft_ = picture("floorleft.png");
    floorLeft_->setAnchorPoint({0, 0});
    // The pillar is placed in the layer's coordinates, 67 units left of the floor. moveToFloor
    // repeats this offset when the floor moves.
    floorLeft_->setPosition(getPosition() - Vec2{67 * s, 0});
    if (layer) layer->addChild(floorLeft_.get(), -2);
    doorLabel_ = engine::LabelAtlas::create("", "floor_num.png", 18, 30, '0');
    doorLabel_->setAnchorPoint({0.5f, 0});
    // The sign shows the door number plus 2, so door 98 is the first to read \"100\"; three digits
    // need the smaller scale.
    if (shop.getDoorNumber() > 97) {
        doorLabel_->setScale(0.7f);
        doorLabel_->setPosition(24 * s + 3 * (s - 1), 53 * s);
    } else {
        doorLabel_->setPosition(25 * s + 3 * (s - 1), 50 * s);
    }
    doorTag_ = picture("elevtag.png");
    doorTag_->setAnchorPoint({0.5f, 0});
    doorTag_->setPosition(25 * s + 3 * (s - 1), 37 * s);
    leftSideSprite_ = picture(wall(1));
    leftSideSprite_->setAnchorPoint({0, 0});
    leftSideSprite_->setPosition(52 * s, 0);
    floorLeft_->addChild(doorTag_);
    floorLeft_->addChild(doorLabel_);
    floorLeft_->addChild(leftSideSprite_);
    refreshDoorLabel();

    // The wall above, the floor's picture and its right wall.
    wallSprite_ = picture(wall(0));
    wallSprite_->setAnchorPoint({0, 0});
    wallSprite_->setPosition(-66 * s - 27 * (s - 1), 110 * s);
    upSprite_ = picture(def ? def->upImage : std::string());
    upSprite_->setAnchorPoint({0, 0});
    upSprite_->setPosition(0, 0);
    rightSideSprite_ = picture(wall(2));
    rightSideSprite_->setAnchorPoint({0, 0});
    rightSideSprite_->setPosition(246 * s - (s - 1), 0);

    // The floor's name.
    titleLabel_ = engine::LabelTTF::create(engine::tr(shop.getName()), kFont, 13, {140 * s, 20 * s},
                                           engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    titleLabel_->setAnchorPoint({0, 0.5f});
    titleLabel_->setPosition(103 * s, 121 * s);
    // The floor's name follows a change of language made on the settings page.
    if (!languageListener_)
        languageListener_ = engine::Translator::instance().addListener([this] {
            if (titleLabel_ && shop_) titleLabel_->setString(engine::tr(shop_->getName()));
        });

    // The elevator light at the floor's door, lit while the car stops here.
    elevLight_ = picture("lightleft.png");
    elevLight_->setPosition(-44 * s, 122 * s);
    elevLight_->setVisible(false);

    // The status indicator's background.
    indicatorBk_ = picture("shop-status-background.png");
    indicatorBk_->setPosition(220 * s, 80 * s);
    indicatorBk_->setOpacity(255);
    indicatorBk_->setScale(1);
    indicatorBk_->setVisible(false);
    addChild(indicatorBk_, 3);

    // Resident icons for an apartment; product icons and the restock bar for a shop.
    if (shop.isApartment()) {
        for (int i = 0; i < TarnShop::kMaxResidents; ++i) {
            engine::Sprite* icon = picture("hud_person.png");
            icon->setScale(0.3f);
            icon->setOpacity(218);
            icon->setPosition(s * (20 * i + 8), 121 * s);
            // Icon i is lit when there are more than i residents: two residents light icons 0 and
            // 1.
            icon->setVisible(static_cast<int>(shop.getResidents().size()) > i);
            iconSprites_.push_back(icon);
        }
    } else {
        for (int i = 0; i < static_cast<int>(shop.getProducts().size()); ++i) {
            TarnProduct* p = shop.getProducts()[i].get();
            engine::Sprite* icon = picture(p->getImageFile());
            icon->setVisible(p->getStatus() == ProductStatusSelling);
            icon->setScale(0.38f);
            icon->setPosition(productIconPosition(i));
            // The index in iconSprites_ equals the product's slot. The selling animation and
            // refreshPersonIcon rely on that, so both lists must keep the same order.
            iconSprites_.push_back(icon);
        }
        engine::Sprite* barBk = picture("stockingProgressBarBk.png");
        barBk->setAnchorPoint({0, 0});
        barBk->setPosition(2.5f * s, 3 * s);
        progressTimer_ = engine::ProgressTimer::create(picture("stockingProgressBarLine.png"));
        progressTimer_->setType(engine::ProgressTimer::Type::Bar);
        progressTimer_->setMidpoint({0, 0});
        // The percentage changes the bar's width alone, and the midpoint at x 0 lets it grow from
        // the left end.
        progressTimer_->setBarChangeRate({1, 0});
        progressTimer_->setAnchorPoint({0, 0});
        progressTimer_->setPosition(0, 1);
        barBk->addChild(progressTimer_, 1);
        barBk->setVisible(false);
        // As a child of the indicator's background the bar disappears with it, whatever its own
        // visible flag says.
        indicatorBk_->addChild(barBk);
        progressBarBk_ = barBk;
    }

    // A floor under construction shows the scaffold and the time left.
    const bool building = shop.getStatus() == ShopStatusUnderConstruction;
    if (building) {
        constructSprite_ = picture("floorinprocess.png");
        constructSprite_->setAnchorPoint({0, 0});
        constructSprite_->setPosition(0, 0);
        addChild(constructSprite_);
        // The build period is in minutes and is widened to 64 bits before the multiplication, so a
        // long period can't overflow. A period of 90 becomes 5400 seconds and reads \"01:30:00\".
        clockLabel_ = engine::LabelTTF::create(
            labelFromSecondsalwaysShowHour(static_cast<int64_t>(shop.getBuildPeriod()) * 60, false), kFont,
            14);
        clockLabel_->setAnchorPoint({0, 0});
        placeClockLabel();
        addChild(clockLabel_, 4);
        upSprite_->setVisible(false);
        titleLabel_->setVisible(false);
    }

    // The floor's picture, and the dark cover over it.
    addChild(upSprite_);
    // The cover copies the anchor and position of upSprite_, so the picture must be set up by now.
    // Its z of 2 puts it above the picture and below the icons, name and indicator at 3.
    loadBlackCover();

    // The cover darkens an empty apartment and a shop selling nothing.
    if (shop.isApartment()) {
        // During construction the cover stays hidden, as loadBlackCover left it;
        // constructionFinished decides on it for an apartment.
        if (!building) upBlackCover_->setVisible(shop.getResidents().empty());
    } else {
        bool selling = false;
        for (auto& p : shop.getProducts()) selling = selling || p->getStatus() == ProductStatusSelling;
        upBlackCover_->setVisible(!selling && !building);
    }

    // The rest, in drawing order.
    addChild(rightSideSprite_);
    addChild(wallSprite_, 3);
    addChild(titleLabel_, 3);
    addChild(elevLight_);
    for (engine::Sprite* icon : iconSprites_) addChild(icon, 3);
    levelIcons_.clear();
    refreshLevelIcons();
}

void ShopView::setFloorVisible(bool visible) {
    // This comes before the clock is written, because showConstructionClock merely stores the time
    // while the view is invisible.
    setVisible(visible);
    if (floorLeft_) floorLeft_->setVisible(visible);
    if (leftSideSprite_) leftSideSprite_->setVisible(visible);
    if (visible) {
        // The time stored while the floor was hidden is written now, so the label doesn't show an
        // old value until the next tick. It is passed by value, since the call resets
        // clockBehind_.
        if (clockBehind_) showConstructionClock(*clockBehind_);
        FloorSubtree::resume(this);
    } else {
        FloorSubtree::pause(this);
    }
}

void ShopView::restoreIndicator(int32_t lastStatus) {
    // A negative or unset status holds no picture to bring back. Any other is put into the shop
    // first, because switchIndicator reads it from there.
    if (lastStatus < 0 || lastStatus == kLastIndicatorUnset) return;
    shop_->setLastIndicatorStatus(lastStatus);
    switchIndicator();
}

void ShopView::moveToFloor(int32_t index) {
    setPosition(m_.roomX(), m_.floorY(index));
    if (floorLeft_) floorLeft_->setPosition(getPosition() - Vec2{67 * m_.s, 0});
    refreshDoorLabel();
}

void ShopView::removeFromTower() {
    // The parent may hold the last reference to this view; keep prevents its destruction in the
    // middle of the method.
    engine::RefPtr<ShopView> keep(this);
    if (TarnPerson* buyer = shop_->getCurrentBuyer()) {
        // The figure is taken away here only while it stands on this floor. Its actions are
        // stopped first, so their callbacks can't continue the visit on a removed view.
        if (PersonNode* node = PersonNode::of(buyer); node && node->getParent() == this) {
            node->stopAllActions();
            removeBuyerFigure(buyer);
        }
    }
    // Removal with cleanup stops the icon's actions, and onSellingAnimationEnd would not run. The
    // shop is told here instead, or it would stay in ShopStatusSellingStarted.
    if (shop_->getStatus() == ShopStatusSellingStarted) shop_->sellingAnimationEnded();
    if (floorLeft_) floorLeft_->removeFromParentAndCleanup(true);
    removeFromParentAndCleanup(true);
}

void ShopView::showElevLightLit() {
    if (!elevLight_) return;
    // A fade still running would go on changing the opacity or hide the light at its end.
    elevLight_->stopAllActions();
    elevLight_->setOpacity(255);
    elevLight_->setVisible(true);
}

void ShopView::loadBlackCover() {
    if (upBlackCover_) return;
    upBlackCover_ = picture("blackcover.png");
    upBlackCover_->setAnchorPoint(upSprite_ ? upSprite_->getAnchorPoint() : Vec2{0, 0});
    upBlackCover_->setPosition(upSprite_ ? upSprite_->getPosition() : Vec2{0, 0});
    upBlackCover_->setOpacity(255);
    upBlackCover_->setScaleY(1.05f);
    upBlackCover_->setVisible(false);
    addChild(upBlackCover_, 2);
}

void ShopView::setDarkCoverVisible(bool visible) {
    if (upBlackCover_) upBlackCover_->setVisible(visible);
}

void ShopView::switchIndicator() {
    const float s = m_.s;
    const char* name = nullptr;
    // The choice follows the last indicator status stored in the shop, not its current status, so
    // a caller sets that value before calling.
    switch (shop_->getLastIndicatorStatus()) {
        case ShopStatusOpen:
            if (curIndicator_) {
                curIndicator_->removeFromParent();
                curIndicator_ = nullptr;
            }
            // The restock bar needs no call of its own here, because it goes out of sight with its
            // parent.
            indicatorBk_->setVisible(false);
            return;
        case ShopStatusProductsReady:
            name = "shop-status-product.png";
            break;
        case ShopStatusMoneyReady:
        case ShopStatusRentReady:
            name = "shop-status-money.png";
            break;
        case ShopStatusProductsAndMoneyReady:
            name = "shop-status-product-money.png";
            break;
        case ShopStatusNeedsRestock:
            name = "shop-status-restock.png";
            break;
        case ShopStatusRestocking:
            name = "shop-status-restocking.png";
            break;
        default:  // under construction, put-on-sale running or shown: keep the picture
            indicatorBk_->setVisible(false);
            if (progressBarBk_) progressBarBk_->setVisible(false);
            return;
    }
    // The picture is a child of the view and not of the background, so the old one has to be
    // removed separately before it is replaced.
    if (curIndicator_) curIndicator_->removeFromParent();
    curIndicator_ = picture(name);
    curIndicator_->setScale(1);
    addChild(curIndicator_, 3);
    indicatorBk_->setVisible(true);
    if (shop_->getLastIndicatorStatus() == ShopStatusRestocking) {
        // While restocking the picture sits 3 units higher than the others, and the bar starts
        // empty until setRestockProgress fills it.
        curIndicator_->setPosition(220 * s, 83 * s);
        if (progressTimer_) progressTimer_->setPercentage(0);
        if (progressBarBk_) progressBarBk_->setVisible(true);
    } else {
        curIndicator_->setPosition(220 * s, 80 * s);
        if (progressBarBk_) progressBarBk_->setVisible(false);
    }
}

void ShopView::setRestockProgress(float percent) {
    if (progressTimer_) progressTimer_->setPercentage(percent);
}

void ShopView::refreshLevelIcons() {
    const float s = m_.s;
    for (engine::Sprite* icon : levelIcons_) icon->removeFromParent();
    levelIcons_.clear();
    const int32_t level = shop_->getShopLevel();
    // The old icons are already gone here, so a level outside 1 to 9 leaves the floor without any.
    if (level < 1 || level > 9) return;
    const char* name = level <= 3 ? "shopstar.png" : level <= 6 ? "diamond.png" : "crown.png";
    const bool diamond = level >= 4 && level <= 6;
    // Each kind of icon covers three levels and is shown one to three times. Level 5 gives (5 - 1)
    // % 3 + 1 = 2 diamonds, placed from the right at x 238 and 221.
    const int count = (level - 1) % 3 + 1;
    for (int k = 0; k < count; ++k) {
        engine::Sprite* icon = picture(name);
        if (diamond) {
            icon->setPosition((238 - 17 * k) * s, 124 * s);
        } else {
            icon->setPosition((242 - 17 * k) * s, 121 * s);
        }
        addChild(icon, 4);
        levelIcons_.push_back(icon);
    }
}

void ShopView::refreshPersonIcon() {
    TarnShop& shop = *shop_;
    if (shop.isApartment()) {
        for (size_t i = 0; i < iconSprites_.size(); ++i) {
            iconSprites_[i]->setVisible(shop.getResidents().size() > i);
        }
        return;
    }
    const auto& products = shop.getProducts();
    // The loop ends with the shorter list, so a product without an icon is passed over.
    for (size_t i = 0; i < iconSprites_.size() && i < products.size(); ++i) {
        iconSprites_[i]->setVisible(products[i]->getStatus() == ProductStatusSelling);
    }
}

void ShopView::refreshDoorLabel() {
    if (doorLabel_) doorLabel_->setString(format("%d", shop_->getDoorNumber() + 2));
}

void ShopView::turnElevLight(bool on) {
    // A light already in the wanted state is left alone, so repeated calls with true don't restart
    // the fade from dark.
    if (!elevLight_ || elevLight_->isVisible() == on) return;
    elevLight_->stopAllActions();
    if (on) {
        elevLight_->setOpacity(0);
        elevLight_->setVisible(true);
        elevLight_->runAction(engine::FadeIn::create(0.2f));
    } else {
        // Hide must follow the fade: the check at the top looks at visibility, and a light that
        // was merely transparent would still count as on.
        elevLight_->runAction(
            engine::Sequence::create({engine::FadeOut::create(0.2f), engine::Hide::create()}));
    }
}

// Picks the shortest form that fits the time. 2700 gives \"45:00\", or \"00:45:00\" with
// alwaysShowHour; 359999 gives \"99:59:59\", 360000 gives \"4d 04h\" and 8640000 gives \"100d\".
// Negative input counts as 0.
std::string ShopView::labelFromSecondsalwaysShowHour(int64_t seconds, bool alwaysShowHour) {
    char buf[48];
    const long long r = std::max<long long>(seconds, 0);
    // Beyond 99 hours the clock counts days, so any period a save holds (up to 2^31 minutes)
    // stays as short as "00:00:00" and inside its box.
    constexpr long long kDay = 86400;
    if (r >= 100 * 3600 && r < 100 * kDay) {
        std::snprintf(buf, sizeof buf, "%lldd %02lldh", r / kDay, r / 3600 % 24);
    } else if (r >= 100 * kDay) {
        std::snprintf(buf, sizeof buf, "%lldd", r / kDay);
    } else if (r > 3599 || alwaysShowHour) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", r / 3600, r / 60 % 60, r % 60);
    } else {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", r / 60 % 60, r % 60);
    }
    return buf;
}

void ShopView::placeClockLabel() {
    if (!clockLabel_) return;
    const float s = m_.s;
    // The length is remembered so that the clock is moved only when the text grows or shrinks.
    // \"59:59\" has 5 characters and starts at x 202; \"01:00:00\" has 8 and starts further left
    // at 185.
    clockTextLength_ = clockLabel_->getString().size();
    clockLabel_->setPosition(clockTextLength_ < 6 ? 202 * s : 185 * s, 3 * (s - 1) + 112 * s);
}

void ShopView::showConstructionClock(float remainingSeconds) {
    if (!clockLabel_) return;
    // Off screen the text would be drawn for nobody every tick; it is written when the floor shows.
    if (!isVisible()) {
        clockBehind_ = remainingSeconds;
        return;
    }
    clockBehind_.reset();
    // The fraction is dropped, so 599.7 seconds read \"09:59\".
    const int64_t r = static_cast<int64_t>(remainingSeconds);
    clockLabel_->setString(labelFromSecondsalwaysShowHour(r, false));
    if (clockLabel_->getString().size() != clockTextLength_) placeClockLabel();
}

void ShopView::constructionFinished() {
    // Each part is checked on its own, so the call also works for a floor that had no scaffold or
    // clock. The pointers are cleared because a removed child may be gone.
    if (constructSprite_) {
        constructSprite_->removeFromParent();
        constructSprite_ = nullptr;
    }
    if (clockLabel_) {
        clockLabel_->removeFromParent();
        clockLabel_ = nullptr;
    }
    if (accMenu_) hideAccButton();
    if (upSprite_) upSprite_->setVisible(true);
    if (titleLabel_) titleLabel_->setVisible(true);
    if (wallSprite_) wallSprite_->setVisible(true);
    if (rightSideSprite_) rightSideSprite_->setVisible(true);
    // Finishing an apartment darkens it until somebody lives there. A shop's cover is not touched
    // here.
    if (shop_->isApartment()) setDarkCoverVisible(shop_->getResidents().empty());
}

// ---- taps ------------------------------------------------------------------------------------

void ShopView::genreSound() {
    static const char* kSounds[] = {"shop_menu_apartment.wav",     "shop_menu_apparel.wav",
                                    "shop_menu_entertainment.wav", "shop_menu_service.wav",
                                    "shop_menu_restaurant.wav",    "shop_menu_retail.wav"};
    const int g = shop_->getShopGenre();
    // Genres 1 to 6 map to entries 0 to 5, so genre 1 plays the apartment sound; any other genre
    // is silent.
    if (g >= 1 && g <= 6 && host_) host_->playEffect(kSounds[g - 1]);
}

void ShopView::shopTapped(Vec2 /*point*/) {
    TarnShop& shop = *shop_;
    switch (shop.getStatus()) {
        case ShopStatusProductsReady:
        case ShopStatusMoneyReady:
        case ShopStatusProductsAndMoneyReady:
            // The floor reports the put-on-sale and the coins through its observer.
            shop.collectProductsAndMoney();
            return;
        case ShopStatusRentReady:
            shop.collectRent();
            return;
        case ShopStatusUnderConstruction:
            // Another tap while the button is up changes nothing, neither its price nor its
            // remaining time.
            if (!accMenu_) showAccButton();
            return;
        default:
            if (host_ && host_->noDialogOpen()) host_->openShopInfo(*this);
            genreSound();
            return;
    }
}

// ---- finish-construction button ----------------------------------------------------------------

int32_t ShopView::accBuildingPrice() const {
    const int64_t n = shop_->cashNeeded2FinishConstruction();
    // The 64-bit amount is capped before it is narrowed, so a huge price can't wrap to a small or
    // negative one.
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

void ShopView::showAccButton() {
    if (accMenu_) return;
    const float s = m_.s;
    const std::string title = engine::textf(engine::tr("x%1$d  FINISH"), accBuildingPrice());

    const float fontSize = 18 + 10 * (s - 1);
    accMenu_ = BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
        engine::LabelTTF::create(title, kFont, fontSize), engine::LabelTTF::create(title, kFont, fontSize),
        {84 * s, 26 * s}, picture("hud_cash.png"), picture("hud_cash.png"), {28 * s, 26 * s},
        picture("button_yellow_2.png"), picture("button_yellow_2.png"),
        engine::MenuCallback(this, &ShopView::accBuildingButtonClicked));
    // The button's lower left corner at (128, 50): the menu centres its item on its origin.
    if (!accMenu_->getChildren().empty()) {
        engine::Node* item = accMenu_->getChildren().front();
        const engine::Size size = item->getContentSize();
        item->setPosition(size.width / 2, size.height / 2);
    }
    // It grows to full size before it settles, so it moves left as far as it takes to stay
    // inside the room's right wall at full size.
    const float width =
        accMenu_->getChildren().empty() ? 0 : accMenu_->getChildren().front()->getContentSize().width;
    // Scaling is about the lower left corner here, so the full width must fit between this x and
    // the wall. The smaller of the two values keeps x 128 whenever there is room.
    accMenu_->setPosition(std::min(128 * s, kRoomInnerRight * s - width), 50 * s);
    accMenu_->setScale(0.3f);
    addChild(accMenu_, 5);
    accMenu_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.25f, 1), engine::ScaleTo::create(0.1f, 0.85f)}));
    // Runs once after kAccButtonLifetime. The key lets hideAccButton cancel it, so an old timer
    // can't close a button opened later.
    scheduleFunction([this](float) { hideAccButton(); }, "hideAccButton", 0, 0, kAccButtonLifetime);
}

void ShopView::hideAccButton() {
    unscheduleFunction("hideAccButton");
    if (!accMenu_) return;
    engine::Menu* menu = accMenu_;
    // Cleared before the shrinking starts: a second call then finds nothing to hide, and a new
    // button may open while the old one is still leaving.
    accMenu_ = nullptr;
    // A click during the shrinking would otherwise start the purchase again.
    menu->setEnabled(false);
    menu->stopAllActions();
    menu->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.25f, 0.3f),
                                  engine::CallFunc::createWithSender(this, &ShopView::hideAccButtonDone)}));
}

void ShopView::hideAccButtonDone(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) node->removeFromParent();
}

void ShopView::accBuildingButtonClicked(engine::Ref* /*sender*/) {
    hideAccButton();
    TarnShop& shop = *shop_;
    // Construction may have ended while the button was up; then there is nothing left to pay for.
    if (shop.getStatus() != ShopStatusUnderConstruction) return;
    TarnWorld* world = host_ ? host_->getWorld() : shop.getWorld();
    // The price is asked for again, so the charge is the shop's figure at the click and not the
    // one printed on the button.
    const int32_t n = accBuildingPrice();
    if (world && world->consumeCashreason(n, "AccBuilding")) {
        shop.constructFinished();
        if (host_) host_->playEffect("avatar_job.wav");
    } else if (host_) {
        host_->showNotEnoughBucks();
    }
}

// ---- animations --------------------------------------------------------------------------------

void ShopView::startSellingAnimationIndex(int32_t slot) {
    // An apartment is refused because its icons stand for residents, and a slot without an icon
    // has nothing to animate.
    if (slot < 0 || slot >= static_cast<int32_t>(iconSprites_.size()) || shop_->isApartment()) return;
    TarnProduct* product = shop_->productAt(slot);
    engine::Sprite* pic = iconSprites_[slot];
    // This status marks the animation as running until sellingAnimationEnded is called, either by
    // the last callback or by removeFromTower.
    shop_->setStatus(ShopStatusSellingStarted);
    pic->stopAllActions();
    pic->setPosition(indicatorBk_->getPosition());
    reorderChild(pic, 3);
    // The status picture is hidden and not removed; onSellingAnimationEnd looks at its visibility
    // to decide whether the background must go too.
    if (curIndicator_) curIndicator_->setVisible(false);
    pic->setVisible(true);
    pic->setScale(0.32f);
    pic->setOpacity(0);
    // The icon grows at the indicator for 0.5 s, rests for 0.4 s and flies to its slot in another
    // 0.5 s, so the shop hears of the end after about 1.4 s.
    pic->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::FadeIn::create(0.5f), engine::ScaleTo::create(0.5f, 1)}),
        engine::DelayTime::create(0.4f),
        engine::Spawn::create(
            {engine::ScaleTo::create(0.5f, 0.38f), engine::MoveTo::create(0.5f, productIconPosition(slot))}),
        engine::CallFunc::create(this, &ShopView::onSellingAnimationEnd, product),
    }));
}

void ShopView::onSellingAnimationEnd(engine::Ref* product) {
    const auto& products = shop_->getProducts();
    for (size_t i = 0; i < products.size() && i < iconSprites_.size(); ++i) {
        if (products[i].get() == product) reorderChild(iconSprites_[i], 3);
    }
    // The picture has left the indicator: its empty background goes too until the next tick
    // draws the floor's new status.
    if (!curIndicator_ || !curIndicator_->isVisible()) indicatorBk_->setVisible(false);
    shop_->sellingAnimationEnded();
}

void ShopView::startMoneyAnimation(int32_t coins) {
    const float s = m_.s;
    startBigCoinAnimation();
    startSmallCoinAnimation();
    startTextAnimationFromTo(format("+%d", coins), {70 * s, 55 * s}, {70 * s, 65 * s});
    const std::string bonus =
        engine::textf(engine::tr("Bonus +%1$d%%"), static_cast<int>(shop_->skillBonusPercent() * 100));
    startTextAnimationFromTo(bonus, {70 * s, 40 * s}, {70 * s, 50 * s});
}

void ShopView::startBigCoinAnimation() {
    FloorEffects::bigCoin(this, {60 * m_.s, 20 * m_.s});
}

void ShopView::startSmallCoinAnimation() {
    FloorEffects::smallCoin(this, {85 * m_.s, 20 * m_.s});
}

void ShopView::startTextAnimationFromTo(const std::string& text, Vec2 from, Vec2 to) {
    FloorEffects::risingText(this, text, from, to);
}

void ShopView::startInstantStockAnimation() {
    FloorEffects::instantStock(this, {50 * m_.s, 40 * m_.s}, {40 * m_.s, 20 * m_.s});
}

// ---- buyers --------------------------------------------------------------------------------------

void ShopView::startNewBuyer(int32_t slot) {
    TarnShop& shop = *shop_;
    TarnWorld* world = host_ ? host_->getWorld() : shop.getWorld();
    engine::RefPtr<TarnPerson> buyer = world ? world->newComer(shop.getDoorNumber(), true) : nullptr;
    PersonNode* node = PersonNode::of(buyer.get());
    if (!node) {
        shop.buyerLeft();  // nothing to show: the floor plans the next buyer
        return;
    }
    // The visit runs from the fade-in through one walk to the fade-out, and removeBuyerFigure ends
    // it with buyerLeft.
    shop.setCurrentBuyer(buyer.get());
    // The visitors list holds a counted reference, which keeps the buyer alive between the
    // callbacks of the visit.
    shop.getVisitors().push_back(buyer);
    // removeBuyerFigure uses this ID to find the floor whose visitors list holds the buyer.
    buyer->setVisitShopID(shop.getShopID());
    buyer->setStatus(PersonStatusArriving);
    buyer->setOpacity(0);
    node->setPosition(30 * m_.s, m_.avatarY);
    // The slot is carried in the number: slot 2 gives 22. The notification starts when the fade-in
    // is done.
    buyer->setMoveInNotification(20 + slot);
    addChild(node, 1);
    node->runAction(engine::Sequence::create(
        {engine::FadeIn::create(2),
         engine::CallFunc::create(this, &ShopView::startNewBuyerAnimationDone, buyer.get())}));
}

void ShopView::startNewBuyerAnimationDone(engine::Ref* object) {
    auto* buyer = dynamic_cast<TarnPerson*>(object);
    if (!buyer) return;
    buyer->setStatus(PersonStatusVisiting);
    buyer->startMoveInNotification();
    if (AvatarSprite* figure = PersonNode::figureOf(buyer)) {
        figure->walkOneRoundWithtarget(this, &ShopView::fadeOutBuyer, buyer);
    } else {
        // Without a figure there is no walk to wait for, so the visit goes straight to its end and
        // the shop still learns that the buyer left.
        fadeOutBuyer(buyer);
    }
}

void ShopView::fadeOutBuyer(engine::Ref* object) {
    auto* buyer = dynamic_cast<TarnPerson*>(object);
    PersonNode* node = PersonNode::of(buyer);
    if (!node) {
        // With no node to fade, the last step is called directly, so the visitors list and the
        // current buyer are still cleared.
        fadeOutBuyerAnimationDone(object);
        return;
    }
    node->runAction(engine::Sequence::create(
        {engine::FadeOut::create(2),
         engine::CallFunc::create(this, &ShopView::fadeOutBuyerAnimationDone, buyer)}));
}

void ShopView::fadeOutBuyerAnimationDone(engine::Ref* object) {
    removeBuyerFigure(dynamic_cast<TarnPerson*>(object));
}

void ShopView::removeBuyerFigure(TarnPerson* buyer) {
    if (!buyer) return;
    // Erasing the entry below may drop the last other reference, and the buyer is still used
    // afterwards.
    engine::RefPtr<TarnPerson> keep(buyer);
    TarnShop* visited =
        host_ && host_->getWorld() ? host_->getWorld()->shopFromID(buyer->getVisitShopID()) : nullptr;
    // Without a host, a world or a floor for that ID, the buyer is looked for on this view's own
    // floor.
    if (!visited) visited = shop_.get();
    auto& visitors = visited->getVisitors();
    for (auto it = visitors.begin(); it != visitors.end(); ++it) {
        if (it->get() == buyer) {
            visitors.erase(it);
            // Erasing invalidates the iterator, so the loop has to end here.
            break;
        }
    }
    if (PersonNode* node = PersonNode::of(buyer)) node->removeFromParent();
    // Someone who is not this floor's current buyer must not end the current one's visit.
    if (shop_->getCurrentBuyer() == buyer) shop_->buyerLeft();
}

engine::Node* ShopView::getAccelerateButton() const {
    // Null while no button is up, and already null once the button has begun to shrink.
    return accMenu_;
}
