/*
 * Builds a dialog of four stacked pages with a row of tabs and switches between them. All pages
 * are created up front in the same place, and current_ names the one being shown. A switch has two
 * independent halves, cross-fading the page contents and sliding the marker to the new tab; both
 * tabTapped and scroll2Tab run the pair. Closing removes the layer at once, without an animation.
 */
#include "ui/SettingLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "scene/GameLayer.h"
#include "scene/TowerApp.h"
#include "ui/BuyCashView.h"
#include "ui/BuyVehicleView.h"
#include "ui/UIMoreAppView.h"
#include "ui/UISettingView.h"
#include "uikit/BrixButton.h"
#include "uikit/BrixButtonItem.h"
#include "uikit/KitHost.h"
#include "uikit/TarnSpriteHolder.h"
#include "uikit/DialogLayer.h"

namespace {
const char* const kTabIcons[SettingLayer::kTabCount] = {"hud_elevator.png", "hud_bux.png", "hud_menu.png",
                                                        "moregame.png"};

float dialogYShift() {
    TowerApp* app = TowerApp::sharedTowerApp();
    return app ? app->getDialogYShift() : 36 * KitHost::shopScale();
}

void playClick() {
    if (auto* game = dynamic_cast<GameLayer*>(KitHost::currentGameLayer()))
        game->playEffect("menu_click.wav");
}
}  // namespace

SettingLayer* SettingLayer::create() {
    auto* layer = new SettingLayer();
    layer->autorelease();
    return layer->build() ? layer : nullptr;
}

bool SettingLayer::build() {
    const engine::Size win = DialogLayer::frameSize();
    s_ = KitHost::shopScale();
    const float shift = dialogYShift();
    // With a shift of 36 the tab row lies at 334 - 1 = 333; truncating keeps it on a whole point.
    tabRowY_ = std::trunc(shift + 298) - 1;

    float top = win.height;  // the background's top and bottom edges
    float bottom = 0;
    if (TarnSpriteHolder* bk = TarnSpriteHolder::spriteHolderWithFrameOrFile("maindialog_640.png")) {
        bk->setAnchorPoint({0.5f, 0.5f});
        bk->setPosition(win.width / 2, win.height / 2);
        addChild(bk);
        // In a window 480 high, a background 460 high gives top 470 and bottom 10. Without the
        // picture the window's own edges serve instead.
        top = win.height / 2 + bk->getContentSize().height / 2;
        bottom = win.height / 2 - bk->getContentSize().height / 2;
    }
    // Title and close button in the background's header band, so both stay on a short screen.
    auto* title = engine::LabelTTF::create(engine::tr("Store & Settings"), "UbuntuTitling-Bold.ttf", 20);
    title->setPosition(win.width / 2, top - 22 * s_);
    addChild(title, 1);

    close_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
        TarnSpriteHolder::spriteHolderWithFrameOrFile("RedX.png"),
        {302, std::min(462 + shift, top - 20 * s_)}, engine::MenuCallback(this, &SettingLayer::closeDialog));
    addChild(close_, 3);

    // Pages: one size and place for all; the first one starts visible. The pages' top edge keeps a
    // gap below the tabs, so scrolled content is seen to pass under them rather than run into
    // them; they reach down to the background's inner frame, leaving no empty band below.
    const float pageTop = 311 * s_;
    // With bottom at 10 and scale 1 the limit of 40 wins over 30, so a page is 282 x 271 and, in a
    // window 320 wide, starts at (19, 40).
    const float pageBottom = std::max(bottom + 20 * s_, 40 * s_);
    const engine::Size pageSize{std::trunc(282 * s_), std::trunc(pageTop - pageBottom)};
    const engine::Vec2 origin{win.width / 2 - pageSize.width / 2, pageTop - pageSize.height};
    BuyVehicleView* cars = BuyVehicleView::create(pageSize, origin);
    if (cars) cars->setSettingsLayer(this);
    pages_[0] = cars;
    pages_[1] = BuyCashView::create(pageSize, origin);
    pages_[2] = UISettingView::create(pageSize, origin);
    pages_[3] = UIMoreAppView::create(pageSize, origin);
    for (int i = 0; i < kTabCount; ++i) {
        // One page that cannot be created fails the whole dialog, so the switching code can use
        // pages_ without null checks.
        if (!pages_[i]) return false;
        pages_[i]->setPosition(origin);
        pages_[i]->setTag(kPageTagBase + i);
        pages_[i]->setVisible(i == 0);
        addChild(pages_[i], 1);
    }

    for (int i = 0; i < kTabCount; ++i) {
        const float x = kTabSpacing * s_ * i + kFirstTabX;
        if (engine::Sprite* tab = TarnSpriteHolder::spriteHolderWithFrameOrFile("tabnormal_120.png")) {
            tab->setPosition(x, tabRowY_);
            addChild(tab, 1);
        }
        TarnSpriteHolder* face = TarnSpriteHolder::spriteHolderWithFrameOrFile("tabempty_120.png");
        if (face) {
            if (TarnSpriteHolder* icon = TarnSpriteHolder::spriteHolderWithFrameOrFile(kTabIcons[i]))
                BrixButtonItem::place(face, icon, {30 * s_, 21 * s_});
        }
        tabs_[i] = BrixButton::buttonWithSpriteatPositionTargetSelector(
            face, {x, tabRowY_ + 6 * s_}, engine::MenuCallback(this, &SettingLayer::tabTapped));
        // The tag goes on the item inside the menu, not on the menu, because tabTapped receives
        // the item as its sender.
        if (!tabs_[i]->getChildren().empty()) tabs_[i]->getChildren().front()->setTag(kTabTagBase + i);
        addChild(tabs_[i], 3);
    }
    marker_ = TarnSpriteHolder::spriteHolderWithFrameOrFile("tabselected_140.png");
    if (marker_) {
        marker_->setPosition(markerPosition(0));
        // Depth 2 puts the marker over the plain tab plates at 1 and under the tab buttons at 3,
        // so the icons stay visible on the selected tab.
        addChild(marker_, 2);
    }
    return true;
}

engine::Vec2 SettingLayer::markerPosition(int32_t page) const {
    return {kTabSpacing * s_ * page + kFirstTabX, tabRowY_ + 3 * s_};
}

void SettingLayer::scroll2Tab(int32_t page) {
    // Both calls check the page number themselves, so one outside the four tabs changes nothing.
    showNextView(page);
    moveSelectedTab2Page(page);
}

void SettingLayer::tabTapped(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    const int32_t page = item->getTag() - kTabTagBase;
    if (page < 0 || page >= kTabCount) return;
    moveSelectedTab2Page(page);
    showNextView(page);
}

void SettingLayer::showNextView(int32_t page) {
    // Showing the current page again would make old and next the same page, and the fade-out would
    // end by hiding it.
    if (page == current_ || page < 0 || page >= kTabCount) return;
    ScrollViewEx* old = pages_[current_];
    ScrollViewEx* next = pages_[page];
    engine::Node* oldContent = old->getContainer();
    oldContent->stopAllActions();
    // The content fades, but the page as a whole is hidden once the fade ends, so the old page
    // stays drawn under the new one until then.
    oldContent->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFadeDuration),
                                  engine::CallFunc::create([old] { old->setVisible(false); })}));
    engine::Node* content = next->getContainer();
    // Cancels a fade-out still pending on this page. Going from page 0 to 1 and straight back
    // would otherwise let the first switch's callback hide page 0 after it had been shown again.
    content->stopAllActions();
    next->setVisible(true);
    content->setOpacity(0);
    content->runAction(engine::FadeIn::create(kFadeDuration));
    current_ = page;
}

void SettingLayer::moveSelectedTab2Page(int32_t page) {
    if (!marker_ || page < 0 || page >= kTabCount) return;
    // A slide still under way is dropped, so two moves do not pull the marker to different tabs;
    // the new one starts from wherever it stands.
    marker_->stopAllActions();
    marker_->runAction(engine::MoveTo::create(kMarkerDuration, markerPosition(page)));
}

void SettingLayer::closeDialog(engine::Ref*) {
    removeAndCleanupSelf();
    // playClick uses no member of the layer, so it can follow the removal even if that released
    // the last reference.
    playClick();
}

void SettingLayer::back2Game(engine::Ref*) {
    removeAndCleanupSelf();
}
