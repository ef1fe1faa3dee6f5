/*
 * Wraps the avatar editor page in a dialog with a title, a subtitle and a close button. init()
 * places the page on the dialog layer itself and the other parts on the background, so the two use
 * different coordinates. closeDialog() tells the page first, then fades the background and removes
 * the dialog when the fade is over. onExit() opens the store afterwards if that was asked for.
 */
#include "ui/OwnerAvatarLayer.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "scene/GameLayer.h"
#include "ui/TowerAccess.h"
#include "ui/UICustomAvatarView.h"
#include "uikit/BrixButton.h"
#include "uikit/KitHost.h"
#include "uikit/TarnSpriteHolder.h"
#include "uikit/DialogLayer.h"

namespace {
constexpr const char* kFont = "UbuntuTitling-Bold.ttf";
constexpr engine::Color3B kTitleColor{245, 245, 245};
constexpr engine::Color3B kSubtitleColor{70, 56, 40};
constexpr float kTitleBandMiddle = 20;  // the background's title band, from its top
}  // namespace

OwnerAvatarLayer* OwnerAvatarLayer::create(TarnPerson* person) {
    if (!person) return nullptr;
    auto* dialog = new OwnerAvatarLayer();
    dialog->autorelease();  // a dialog that cannot be built goes with the pool
    return dialog->init(person) ? dialog : nullptr;
}

bool OwnerAvatarLayer::init(TarnPerson* person) {
    const engine::Size win = DialogLayer::frameSize();
    const float s = KitHost::shopScale();

    background_ = TarnSpriteHolder::spriteHolderWithFrameOrFile("maindialog_640.png");
    // An empty holder stands in for a missing picture, so the code below can use background_
    // without testing it.
    if (!background_) background_ = TarnSpriteHolder::create();
    background_->setPosition(win.width / 2, win.height / 2);
    addChild(background_);
    const engine::Size d = background_->getContentSize();

    closeMenu_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
        TarnSpriteHolder::spriteHolderWithFrameOrFile("RedX.png"), {0.94f * d.width, 0.94f * d.height},
        {this, &OwnerAvatarLayer::closeDialog});
    background_->addChild(closeMenu_, 3);

    engine::LabelTTF* title = engine::LabelTTF::create(
        engine::tr("Customize Your Avatar"), kFont, (s - 1) * 12 + 20, {300 * s, 30 * s},
        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    title->setColor(kTitleColor);
    title->setPosition(0.5f * d.width, d.height - kTitleBandMiddle * s);
    background_->addChild(title);

    const int pageW = static_cast<int>(std::floor(282 * s));
    const int pageH = static_cast<int>(std::floor(224 * s));
    // pageW / 2 is a whole-number division, so the page is shifted left by whole units: at s = 1.5
    // the width is 423 and the shift 211.
    const engine::Vec2 origin{win.width / 2 - static_cast<float>(pageW / 2),
                              win.height / 2 - 0.44f * d.height};

    // Over the name plate, on the light inner panel.
    engine::LabelTTF* subtitle =
        engine::LabelTTF::create(engine::tr("Pick a nice name"), kFont, (s - 1) * 12 + 17);
    subtitle->setColor(kSubtitleColor);
    subtitle->setAnchorPoint({0, 0});
    // origin is in the layer's coordinates, while the subtitle sits on the background. Subtracting
    // the background's middle and adding half its height converts between them: at s = 1 with a
    // background 400 high, the page starts at 24 and the subtitle at 24 + 197.12 + 21 = 242.12.
    subtitle->setPosition(0.09f * d.width,
                          origin.y - background_->getPositionY() + d.height / 2 + 0.88f * pageH + 21 * s);
    background_->addChild(subtitle);
    page_ = UICustomAvatarView::create({static_cast<float>(pageW), static_cast<float>(pageH)}, origin, person,
                                       this, false);
    if (!page_) return false;
    addChild(page_);
    return true;
}

void OwnerAvatarLayer::closeDialog(engine::Ref*) {
    if (closing_) return;
    closing_ = true;
    // Keeps the dialog alive to the end of this method, even if the page's onClose() drops the
    // last other reference.
    engine::RefPtr<OwnerAvatarLayer> keep(this);
    page_->onClose(nullptr);
    BrixButton::updateMenuEnableState(closeMenu_, false);
    // The dialog layer keeps its opacity; its background (with every part on it) fades.
    background_->runAction(engine::FadeOut::create(kFadeDuration));
    // The wait is as long as the background's fade, so the removal comes when the fade has run its
    // course.
    runAction(engine::Sequence::create({engine::DelayTime::create(kFadeDuration),
                                        engine::CallFunc::create([this] { removeAndCleanupSelf(); })}));
    TowerAccess::playEffect("menu_click.wav");
}

void OwnerAvatarLayer::onExit() {
    DialogLayer::onExit();  // lowers the open-dialog count first, so the store may open
    // Leaving the scene without closeDialog(), for instance when the whole scene goes, doesn't
    // open the store.
    if (closing_ && showCashBuyingOnQuit_) {
        showCashBuyingOnQuit_ = false;
        if (GameLayer* tower = TowerAccess::gameLayer()) tower->showSettingsAtPage(1);
    }
}
