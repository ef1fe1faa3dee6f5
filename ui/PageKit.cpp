/*
 * Turns the running application's metrics into a layout and builds the labels, pictures and alert
 * that dialog pages share. No state is kept between calls: the scale, window and game layer are
 * looked up afresh each time, so a result fits whatever is running at that moment.
 */
#include "ui/PageKit.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/Director.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Node.h"
#include "engine/text/Translator.h"
#include "scene/GameLayer.h"
#include "scene/TowerApp.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnBlock.h"
#include "uikit/TarnSpriteHolder.h"
#include "uikit/DialogLayer.h"

PageKit::Layout PageKit::layout() {
    Layout l;
    if (TowerApp* app = TowerApp::sharedTowerApp()) {
        l.s = app->getShopScale();
        l.baseHeight = app->getBaseHeight();
        l.dialogYShift = app->getDialogYShift();
        l.avatarY = app->getAVATAR_Y_POS();
    } else {
        // Without an application only the scale is looked up; the base height, shift and avatar
        // line keep the defaults of Layout.
        l.s = KitHost::shopScale();
    }
    const engine::Size win = DialogLayer::frameSize();
    // A frame size with a zero side is ignored, so win stays at 320 x 480.
    if (win.width > 0 && win.height > 0) l.win = win;
    return l;
}

engine::LabelTTF* PageKit::label(const std::string& text, const char* font, float size,
                                 engine::Color3B color) {
    engine::LabelTTF* l = engine::LabelTTF::create(text, font, size);
    l->setColor(color);
    return l;
}

engine::LabelTTF* PageKit::boxLabel(const std::string& text, const char* font, float size, engine::Size box,
                                    engine::TextHAlignment align, engine::Color3B color) {
    engine::LabelTTF* l =
        engine::LabelTTF::create(text, font, size, box, align, engine::TextVAlignment::Center);
    l->setColor(color);
    return l;
}

TarnSpriteHolder* PageKit::picture(const std::string& name) {
    return TarnSpriteHolder::spriteHolderWithFrameOrFile(name);
}

std::string PageKit::format(const char* fmt, ...) {
    // Text beyond 255 characters is cut off, since vsnprintf keeps the last byte for the
    // terminator.
    char buf[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

void PageKit::placeMenu(engine::Node* menu, engine::Vec2 position, float scale) {
    if (!menu) return;
    const engine::Size win = layout().win;
    menu->setScale(scale);
    // With scale 0.8 in a 320 x 480 window the shift is 0.2 * 160 = 32 across and 0.2 * 240 = 48
    // up; at scale 1 it is zero.
    menu->setPosition(position.x + (1 - scale) * win.width / 2, position.y + (1 - scale) * win.height / 2);
}

GameLayer* PageKit::gameLayer() {
    return dynamic_cast<GameLayer*>(KitHost::currentGameLayer());
}

void PageKit::playEffect(const std::string& name) {
    if (GameLayer* game = gameLayer()) game->playEffect(name);
}

void PageKit::askForMoreBucks(std::function<void()> yes, engine::Node* view) {
    TarnAlertView* alert =
        TarnAlertView::create({25, 80, 427, 136}, engine::tr("Not enough BUCKS. Get more BUCKS?"),
                              engine::tr("NO"), engine::tr("YES"));
    if (!alert) return;
    alert->setOkBlock(TarnBlock::create([yes = std::move(yes)](engine::Ref*) {
        // An empty `yes` is accepted; the button then runs nothing from here.
        if (yes) yes();
    }));
    alert->showInView(view ? view : KitHost::currentGameLayer());
}
