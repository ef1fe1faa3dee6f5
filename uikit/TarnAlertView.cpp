/*
 * Builds a modal alert box and runs the queue of alerts on a layer. showInView presents the alert
 * at once, or stores it in waiting_ of the alert already up, with waitingBehind_ as the link back.
 * Buttons and keys meet in pressed(), which takes the alert down, reports the choice and then
 * hands the queue on. dismissed_ is true whenever the alert is not up, including while it waits,
 * and it keeps the open-dialog count balanced.
 */
#include "uikit/TarnAlertView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/FadeTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "uikit/BrixButtonItem.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertViewDelegate.h"
#include "uikit/TarnSpriteHolder.h"

using engine::LabelTTF;
using engine::Menu;
using engine::MenuCallback;
using engine::RefPtr;

TarnAlertView* TarnAlertView::create(const engine::Rect& frame, const std::string& message,
                                     const std::optional<std::string>& cancelTitle,
                                     const std::string& okTitle) {
    RefPtr<TarnAlertView> alert = RefPtr<TarnAlertView>::adopt(new TarnAlertView());
    if (!alert->initWithFrame(frame, message, cancelTitle, okTitle)) return nullptr;
    // The local reference ends with this function, so a second one is taken and left to the
    // autorelease pool for the caller. After a failed init there is no second one, and the alert
    // is freed on return.
    alert->retain();
    alert->autorelease();
    return alert.get();
}

TarnAlertView::~TarnAlertView() {
    engine::KeyDispatcher::instance().removeListener(this);
    // showInView refuses an alert whose waitingBehind_ is set, so one that somebody still holds
    // must lose its link to be shown again.
    for (const auto& w : waiting_) w->waitingBehind_ = nullptr;
}

namespace {
// The alert up in `layer`, or null.
TarnAlertView* shownAlertIn(engine::Node* layer) {
    for (engine::Node* child : layer->getChildren())
        if (auto* a = dynamic_cast<TarnAlertView*>(child); a && !a->isDismissed()) return a;
    return nullptr;
}
}  // namespace

LabelTTF* TarnAlertView::buttonLabel(const std::string& text) const {
    return LabelTTF::create(text, kFont, fontSize_);
}

bool TarnAlertView::initWithFrame(const engine::Rect&, const std::string& message,
                                  const std::optional<std::string>& cancelTitle, const std::string& okTitle) {
    // Every alert uses the same box whatever frame the caller passes.
    frame_ = engine::Rect{1, 150, 320, 150};
    windowSize_ = engine::Director::getInstance()->getWinSize();
    layoutScale_ = KitHost::shopScale();
    alertScale_ = frame_.size.width / 320;
    const float s = alertScale_, w = frame_.size.width, h = frame_.size.height;
    // The fixed frame is 320 wide, so s is 1 and the size comes to (1 - 1) * 10 + 18 = 18.
    fontSize_ = (s - 1) * 10 + 18;
    okTitle_ = okTitle;
    setContentSize({w, h});
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    background_ = TarnSpriteHolder::spriteHolderWithFrameOrFile("dialogsmall.png");
    if (!background_) background_ = TarnSpriteHolder::create();  // missing art: an empty box
    background_->setPosition(w / 2, h / 2);
    addChild(background_);

    // The mascot stands in the box's lower left corner, inside the frame and above the cancel
    // button; the message keeps clear of it.
    if (TarnSpriteHolder* person = TarnSpriteHolder::spriteHolderWithFrameOrFile("dialogperson.png")) {
        person->setScale(kMascotScale);
        const engine::Size size{person->getContentSize().width * kMascotScale,
                                person->getContentSize().height * kMascotScale};
        person->setPosition(kFrameInset * s + size.width / 2, kMascotFeet * s + size.height / 2);
        background_->addChild(person);
        mascot_ = person;
    }

    message_ = LabelTTF::create(message, kFont, fontSize_, {248 * s, 72 * s}, engine::TextHAlignment::Left,
                                engine::TextVAlignment::Center);
    // For the 320 by 150 box this is x = 170.7 plus the shift and y = 97.5, above the middle.
    message_->setPosition(w * 1.6f / 3 + kMessageShift * s, h * 1.3f * 0.5f);
    message_->setColor(kMessageColor);  // dark on the light box; white would not show
    background_->addChild(message_);

    // Without a title cancelMenu_ stays null, which keyPressed reads as a one-button alert. An
    // empty string is still a title and gets a button.
    if (cancelTitle) {
        // The normal and pressed faces each need their own label and their own sprite, because a
        // node can have only one parent.
        cancelLabels_[0] = buttonLabel(*cancelTitle);
        cancelLabels_[1] = buttonLabel(*cancelTitle);
        auto* item = BrixButtonItem::buttonWithTitleTargetSelector(
            cancelLabels_[0], cancelLabels_[1], {50, 25},
            TarnSpriteHolder::spriteHolderWithFrameOrFile("button_gray_3.png"),
            TarnSpriteHolder::spriteHolderWithFrameOrFile("button_gray_3.png"),
            MenuCallback(this, &TarnAlertView::cancelClicked));
        cancelMenu_ = Menu::create({item});
        cancelMenu_->setScale(0.86f);
        cancelMenu_->setPosition(w * 1.2f / 5, -3);
        background_->addChild(cancelMenu_);
    }

    actionLabels_[0] = buttonLabel(okTitle);
    actionLabels_[1] = buttonLabel(okTitle);
    auto* ok = BrixButtonItem::buttonWithTitleTargetSelector(
        actionLabels_[0], actionLabels_[1], {85, 25},
        TarnSpriteHolder::spriteHolderWithFrameOrFile("button_green_2.png"),
        TarnSpriteHolder::spriteHolderWithFrameOrFile("button_gray_2.png"),
        MenuCallback(this, &TarnAlertView::okClicked));
    // modifyActionButtonAsConsumeCash finds the item again by this tag.
    ok->setTag(kActionItemTag);
    // On the 320-wide box the action button sits at x = 211.2 beside a cancel button at 76.8, or
    // at 160 when alone.
    actionMenu_ = Menu::create({ok});
    actionMenu_->setScale(0.86f);
    // A lone button stands in the middle.
    actionMenu_->setPosition(cancelTitle ? w * 3.3f / 5 : w / 2, -3);
    background_->addChild(actionMenu_);

    // The buttons hang below the box. The frame reaches down around them, so nothing of what lies
    // beneath the alert shows between them and the row reads as part of the box.
    buttonBand_ = frameLedge(w, kLedgeDepth * s, kLedgeOverlap * s);
    // The ledge is depth plus overlap high, so starting at -kLedgeDepth it ends kLedgeOverlap
    // above the box's bottom edge.
    buttonBand_->setPosition(0, -kLedgeDepth * s);
    background_->addChild(buttonBand_, 0);
    // The band is added after the menus and would be drawn over the buttons if they were not
    // raised above it.
    if (cancelMenu_) cancelMenu_->setLocalZOrder(1);
    actionMenu_->setLocalZOrder(1);
    return true;
}

engine::Node* TarnAlertView::frameLedge(float w, float depth, float overlap) {
    // Drawn as the box's frame is: a dark outline, the frame's darker edge, then its blue, with
    // the bottom corners rounded as the box's are. Its top lies over the box's lower border, so
    // the box's bottom line does not show across it.
    static constexpr engine::Color4B kInk{58, 45, 63, 255};
    static constexpr engine::Color4B kEdge{53, 100, 157, 255};
    const float h = depth + overlap, r = kFrameCorner;
    engine::Node* ledge = engine::Node::create();
    ledge->setContentSize({w, h});
    const struct {
        engine::Color4B colour;
        float inset;
    } layers[] = {{kInk, 0}, {kEdge, 1}, {kFrameColor, 3}};
    // Each layer covers the one before. Insets of 0, 1 and 3 leave 1 point of outline and 2 points
    // of edge showing at the sides and the bottom; the top is not inset, so no line is drawn
    // there.
    for (const auto& layer : layers) {
        const float in = layer.inset;
        // The straight part above the corners, then the corners one point-high row at a time.
        auto* body = engine::LayerColor::create(layer.colour, w - 2 * in, h - r);
        body->setPosition(in, r);
        ledge->addChild(body);
        for (float row = in; row < r; ++row) {
            // dy is the distance from the row's middle up to the centre of the corner's circle,
            // and x is where the circle's left side crosses that row. With a radius of 5 and no
            // inset, row 0 gives dy = 4.5 and x = 2.82, while row 4 gives dy = 0.5 and x = 0.03,
            // so the strips widen upwards into the straight part.
            const float dy = r - row - 0.5f;
            const float x = r - std::sqrt(std::max(0.0f, r * r - dy * dy)) + in;
            auto* strip = engine::LayerColor::create(layer.colour, std::max(0.0f, w - 2 * x), 1);
            strip->setPosition(x, row);
            ledge->addChild(strip);
        }
    }
    return ledge;
}

void TarnAlertView::showInView(engine::Node* layer) {
    // A second call while the alert is up or queued does nothing, so it cannot be counted, added
    // or queued twice.
    if (!layer || !dismissed_ || waitingBehind_) return;
    if (TarnAlertView* up = shownAlertIn(layer)) {
        // Its turn comes when the alerts before it have gone.
        waitingBehind_ = up;
        up->waiting_.emplace_back(this);
        return;
    }
    present(layer);
}

void TarnAlertView::present(engine::Node* layer) {
    // Matched by the decrease in takeOffScreen; dismissed_ ensures that each presentation is taken
    // back once.
    KitHost::increaseDialogs();
    dismissed_ = false;
    engine::KeyDispatcher::instance().addListener(this);
    layer->addChild(this, 10);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(windowSize_.width / 2, windowSize_.height / 2);
    // Starts transparent, so the box does not flash at full strength before the fade begins.
    setOpacity(0);
    runAction(engine::FadeIn::create(kFadeInDuration));
}

void TarnAlertView::handOverWaiting(engine::Node* layer) {
    if (waiting_.empty()) return;
    // The queue moves to a local first, which keeps the alerts alive while their links change and
    // leaves this alert with nothing to hand over twice.
    std::vector<RefPtr<TarnAlertView>> rest = std::move(waiting_);
    waiting_.clear();
    // A layer no longer on the screen shows nothing more.
    if (!layer || !layer->isRunning()) {
        for (const auto& w : rest) w->waitingBehind_ = nullptr;
        return;
    }
    // If A closes with B and C waiting, B is presented and C now waits behind B. If A's button
    // opened D, D is found here and both B and C join the end of its queue, in order.
    TarnAlertView* next = shownAlertIn(layer);
    size_t i = 0;
    if (!next) {
        next = rest.front().get();
        next->waitingBehind_ = nullptr;
        next->present(layer);
        i = 1;
    }
    for (; i < rest.size(); ++i) {
        rest[i]->waitingBehind_ = next;
        next->waiting_.push_back(rest[i]);
    }
}

void TarnAlertView::takeOffScreen() {
    if (waitingBehind_) {
        // Leaves the queue it waits in; it never showed.
        RefPtr<TarnAlertView> keep(this);
        // Erasing drops the queue's reference, which may be the last one; keep holds the alert
        // until the link is cleared.
        auto& q = waitingBehind_->waiting_;
        for (auto it = q.begin(); it != q.end(); ++it)
            if (it->get() == this) {
                q.erase(it);
                break;
            }
        waitingBehind_ = nullptr;
        return;
    }
    if (dismissed_) return;
    RefPtr<TarnAlertView> keep(this);
    KitHost::decreaseDialogs();
    // Set before the removal, so a nested call returns at the check above and shownAlertIn no
    // longer counts this alert as up.
    dismissed_ = true;
    engine::KeyDispatcher::instance().removeListener(this);
    if (spinner_) spinner_->stopAllActions();
    setVisible(false);
    removeFromParentAndCleanup(true);
}

void TarnAlertView::dismissAlert() {
    RefPtr<TarnAlertView> keep(this);
    // Read before takeOffScreen, because the alert has no parent once it is removed.
    RefPtr<engine::Node> layer(getParent());
    // An alert that was only queued still has dismissed_ true. The alerts behind it belong to the
    // one on screen, so it has none to pass on.
    const bool shown = !dismissed_;
    takeOffScreen();
    if (shown) handOverWaiting(layer.get());
}

void TarnAlertView::pressed(int index) {
    RefPtr<TarnAlertView> keep(this);  // the parent lets go below
    RefPtr<engine::Node> layer(getParent());
    // The alert goes down before anyone is told, so a handler that shows a new alert finds the
    // layer free and has it presented at once instead of queued behind this one.
    takeOffScreen();
    // Index 0 is cancel and 1 is the action button. The delegate hears first, then the block for
    // that button runs; either may be absent.
    if (delegate_) delegate_->tarnAlertViewClickedButtonAtIndex(this, index);
    // Held in a local so that the block survives its own run even if it replaces or clears the
    // field.
    RefPtr<TarnBlock> block = index == 0 ? cancelBlock_ : okBlock_;
    if (block) block->run();
    // What the button opened comes first; the alerts that waited follow.
    handOverWaiting(layer.get());
}

bool TarnAlertView::onTouchBegan(engine::Touch* touch) {
    if (dismissed_) return false;
    RefPtr<TarnAlertView> keep(this);
    touchedMenu_ = nullptr;
    // The first menu to accept the touch gets its later moves and its end; cancelMenu_ may be
    // null.
    for (Menu* menu : {actionMenu_, cancelMenu_}) {
        if (menu && menu->onTouchBegan(touch)) {
            touchedMenu_ = menu;
            break;
        }
    }
    return true;  // modal: nothing below the alert hears the touch
}

void TarnAlertView::onTouchMoved(engine::Touch* touch) {
    if (touchedMenu_) touchedMenu_->onTouchMoved(touch);
}

void TarnAlertView::onTouchEnded(engine::Touch* touch) {
    RefPtr<TarnAlertView> keep(this);
    // Ending the touch can press a button and take the alert down, so the menu and the alert are
    // both held until the call returns.
    RefPtr<Menu> menu = std::move(touchedMenu_);
    touchedMenu_ = nullptr;
    if (menu) menu->onTouchEnded(touch);
}

void TarnAlertView::onTouchCancelled(engine::Touch* touch) {
    RefPtr<Menu> menu = std::move(touchedMenu_);
    touchedMenu_ = nullptr;
    if (menu) menu->onTouchCancelled(touch);
}

void TarnAlertView::cancelClicked(engine::Ref*) {
    pressed(0);
}

void TarnAlertView::okClicked(engine::Ref*) {
    pressed(1);
}

bool TarnAlertView::keyPressed(engine::Key key) {
    // A waiting indicator has no button to press.
    const bool actionShown = actionMenu_ && actionMenu_->isVisible();
    // With two buttons Escape gives 0 and Enter gives 1; with one, both give 1. Once
    // prepareAsWaitingDialog has hidden the action button Enter does nothing, and Escape works
    // only if there is a cancel button.
    const bool cancelShown = cancelMenu_ && cancelMenu_->isVisible();
    if (key == engine::Key::Escape) {
        if (cancelShown)
            cancelClicked(nullptr);
        else if (actionShown && !cancelMenu_)
            okClicked(nullptr);
    } else if (key == engine::Key::Enter && actionShown) {
        okClicked(nullptr);
    }
    return true;
}

void TarnAlertView::modifyActionButtonAsConsumeCash() {
    auto* item = actionMenu_
                     ? dynamic_cast<engine::MenuItemSprite*>(actionMenu_->getChildByTag(kActionItemTag))
                     : nullptr;
    if (!item) return;
    TarnSpriteHolder* holders[2] = {TarnSpriteHolder::spriteHolderWithFrameOrFile("button_green_2.png"),
                                    TarnSpriteHolder::spriteHolderWithFrameOrFile("button_gray_2.png")};
    // Builds a new face for each state, with the icon at x = 25 and the title at x = 85. A state
    // whose background art is missing keeps its old face and label, and a missing icon leaves just
    // the title.
    for (int i = 0; i < 2; ++i) {
        if (!holders[i]) continue;
        if (TarnSpriteHolder* cash = TarnSpriteHolder::spriteHolderWithFrameOrFile("hud_cash.png"))
            BrixButtonItem::place(holders[i], cash, {25, 25});
        // The field must point at the new label, or modifyFontSize would go on resizing the one
        // being replaced. buttonLabel uses the current fontSize_, so an earlier size change
        // carries over.
        actionLabels_[i] = buttonLabel(okTitle_);
        BrixButtonItem::place(holders[i], actionLabels_[i], {85, 25});
    }
    if (holders[0]) item->setNormalImage(holders[0]);
    if (holders[1]) item->setSelectedImage(holders[1]);
}

void TarnAlertView::modifyFontSize(float size) {
    // Stored as well as applied, so labels made later match.
    fontSize_ = size;
    if (message_) message_->setFontSize(size);
    for (LabelTTF* l : {actionLabels_[0], actionLabels_[1], cancelLabels_[0], cancelLabels_[1]})
        if (l) l->setFontSize(size);
}

void TarnAlertView::prepareAsWaitingDialog() {
    if (actionMenu_) actionMenu_->setVisible(false);
    // The indicator is built once; calling again only hides the action button.
    if (spinner_) return;
    spinner_ = TarnSpriteHolder::spriteHolderWithFrameOrFile("circle.png");
    // Without the art an empty sprite takes its place, so the steps below need no null check.
    if (!spinner_) spinner_ = engine::Sprite::create();
    spinner_->setScale(0.6f);
    spinner_->setAnchorPoint({0.5f, 0.5f});
    spinner_->setPosition(alertScale_ * 270, alertScale_ * 98);
    background_->addChild(spinner_);
    // 432000 degrees over 1440 seconds is 300 degrees a second, kept up for 24 minutes;
    // takeOffScreen stops it sooner.
    spinner_->runAction(engine::RotateBy::create(1440, 432000));
}

void TarnAlertView::shiftYPos2(float y) {
    // The message, mascot, buttons and ledge are children of background_, so they all move with
    // it; the alert's own position stays.
    if (background_) background_->setPosition(background_->getPositionX(), y);
}
