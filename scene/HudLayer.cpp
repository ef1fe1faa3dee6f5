/*
 * Draws the counters and the settings button along the top and bottom of the screen and turns taps
 * on them into captions or the settings dialog. Building places everything against the safe-area
 * edges and remembers them, so layout can later shift the two rows by the difference alone.
 * Counter texts are placeholders until updateHud copies in the world's figures, which needs game_
 * to be set. One HUD at a time also answers the store's callbacks, through g_listening.
 */
#include "scene/HudLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/text/Translator.h"
#include "model/StoreBridge.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/DialogFactory.h"
#include "scene/GameLayer.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertView.h"

namespace {

// The HUD that hears the store; the newest one wins, so a scene rebuilt in tests takes over.
HudLayer* g_listening = nullptr;

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

}  // namespace

HudLayer* HudLayer::create() {
    auto* hud = new HudLayer();
    hud->autorelease();
    return hud->build() ? hud : nullptr;
}

// An older HUD destroyed after its replacement was built must leave the newer one's listeners in
// place, hence the check.
HudLayer::~HudLayer() {
    if (g_listening == this) {
        g_listening = nullptr;
        StoreBridge::setPurchaseListener(nullptr);
        StoreBridge::setPurchaseProblemListener(nullptr);
        StoreBridge::setNoticeListener(nullptr);
    }
}

// x is the left edge of a 90 by 16 box and y its middle; the text is centred inside, so a number
// grows evenly to both sides as it gains digits.
engine::LabelTTF* HudLayer::counter(const std::string& text, float x, float y) {
    engine::LabelTTF* label = engine::LabelTTF::create(
        text, kFont, 16, {90, 16}, engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    label->setColor({30, 30, 30});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    addChild(label, 1);
    return label;
}

namespace {

// The edges the HUD's rows keep to: under the top of the screen and over its bottom, inside the
// safe area.
void screenEdges(float& top, float& bottom) {
    const auto* director = engine::Director::getInstance();
    const engine::EdgeInsets safe = director->getSafeAreaInsets();
    top = director->getWinSize().height - safe.top;
    bottom = safe.bottom;
}

}  // namespace

bool HudLayer::build() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = std::trunc(win.width);
    screenEdges(topEdge_, bottomEdge_);
    const float H = topEdge_, low = bottomEdge_;
    const float s = KitHost::shopScale();
    // Horizontal factor: with s 1 and W 320 it is 1, which puts the residents bar's left edge at
    // 320 - 91 = 229.
    const float k = s * W / 320;

    const auto bar = [this](const char* name, engine::Vec2 anchor, float x, float y) -> engine::Sprite* {
        engine::Sprite* b = picture(name);
        if (b) {
            b->setAnchorPoint(anchor);
            b->setPosition(x, y);
            addChild(b);
        }
        return b;
    };
    // The position in this array is the Counter value used below as index, tag and row choice, so
    // the order must match that enum. A picture that is missing leaves null, and that counter gets
    // no button.
    engine::Sprite* bars[kCounterCount] = {
        bar("hudbar_shop.png", {0, 0}, k, H - 42 * s),
        bar("hudbar_person.png", {0, 0}, W - 91 * k, H - 46 * s),
        bar("hudbar_coin.png", {0, 0}, k, 3 * s + low),
        bar("hudbar_cash.png", {0.5f, 0}, W / 2 + 30 * k, s + low),
    };
    // An invisible button over each bar, so a tap on a counter never reaches the tower below.
    counterMenu_ = engine::Menu::create();
    // With the menu at the origin, item positions equal HUD coordinates, which bottomRowTop and
    // showCaption rely on when they use an item's box directly.
    counterMenu_->setPosition(0, 0);
    addChild(counterMenu_, 1);
    for (int c = 0; c < kCounterCount; ++c) {
        if (!bars[c]) continue;
        const engine::Rect box = bars[c]->getBoundingBox();
        engine::MenuItem* item =
            engine::MenuItem::create(engine::MenuCallback(this, &HudLayer::counterTapped));
        item->setContentSize(box.size);
        item->setPosition(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        item->setTag(c);
        counterMenu_->addChild(item);
        counterItems_[c] = item;
        std::vector<engine::Node*>& row = c == kFloors || c == kResidents ? topRow_ : bottomRow_;
        // Bar and button share a row so that layout moves them together.
        row.push_back(bars[c]);
        row.push_back(item);
    }

    auto* item = engine::MenuItemSprite::create(picture("SettingBtn.png"), nullptr, nullptr,
                                                engine::MenuCallback(this, &HudLayer::showSettings));
    settingsButton_ = engine::Menu::create({item});
    settingsButton_->setPosition(W - 20 * s, 20 * s + low);
    addChild(settingsButton_, 1);

    coins_ = counter("1000", 0.10f * s * W, 24 * s + low);
    bucks_ = counter("1000", 0.42f * s * W, 24 * s + low);
    floors_ = counter("100", 0.01f * s * W, H - 21 * s);
    residents_ = counter("100", 0.65f * s * W, H - 21 * s);
    // counterMenu_ is in neither row: its buttons are moved one by one, and moving the menu as
    // well would shift them twice.
    bottomRow_.insert(bottomRow_.end(), {settingsButton_, coins_, bucks_});
    topRow_.insert(topRow_.end(), {floors_, residents_});
    listenToStore();
    return true;
}

// Moves each node by the change in its edge instead of recomputing its place. If the bottom inset
// goes from 0 to 34, a bar at y 3 moves to 37; storing the new edges makes a second call on the
// same screen move nothing. Only heights change.
void HudLayer::layout() {
    float top = 0, bottom = 0;
    screenEdges(top, bottom);
    for (engine::Node* n : topRow_) n->setPositionY(n->getPositionY() + top - topEdge_);
    for (engine::Node* n : bottomRow_) n->setPositionY(n->getPositionY() + bottom - bottomEdge_);
    topEdge_ = top;
    bottomEdge_ = bottom;
}

// Falls back to the bottom edge itself when neither button exists.
float HudLayer::bottomRowTop() const {
    float top = bottomEdge_;
    for (const Counter c : {kCoins, kBucks})
        if (counterItems_[c]) top = std::max(top, counterItems_[c]->getBoundingBox().getMaxY());
    return top;
}

// The callbacks look up g_listening when they run instead of capturing this, so a call reaches the
// latest HUD, or nobody once that one is gone.
void HudLayer::listenToStore() {
    g_listening = this;
    StoreBridge::setPurchaseListener([](const std::string&) {
        if (g_listening) g_listening->updateHud();
    });
    StoreBridge::setPurchaseProblemListener([](const std::string&, bool cancelled, const std::string&) {
        if (!g_listening) return;
        g_listening->updateHud();
        // The player cancelled it themselves; a declined payment gets an answer.
        if (!cancelled)
            g_listening->tellPlayer(
                engine::tr("The purchase could not be completed. No BUCKS were charged."));
    });
    StoreBridge::setNoticeListener([](const std::string& message) {
        if (g_listening) g_listening->tellPlayer(message);
    });
}

void HudLayer::tellPlayer(const std::string& message) {
    // Without game_ the alert goes to the kit's current layer; with neither, the message is
    // dropped.
    engine::Node* layer = game_ ? static_cast<engine::Node*>(game_) : KitHost::currentGameLayer();
    if (!layer) return;
    if (TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, message, std::nullopt, engine::tr("OK")))
        alert->showInView(layer);
}

void HudLayer::counterTapped(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kCoins:
        case kBucks:
            if (game_) game_->playEffect("menu_click.wav");
            showSettingsAtPage(1);
            break;
        case kFloors:
            showCaption(engine::tr("Floors"), item);
            break;
        case kResidents:
            showCaption(engine::tr("Residents"), item);
            break;
        default:
            break;
    }
}

void HudLayer::showCaption(const std::string& text, engine::Node* over) {
    // One caption at a time: a new tap replaces the one still showing.
    if (caption_) caption_->removeFromParent();
    caption_ = engine::LabelTTF::create(text, kFont, 14);
    caption_->setColor(engine::Color3B::white());
    const engine::Rect box = over->getBoundingBox();
    // Below a bar at the top of the screen.
    caption_->setAnchorPoint({0.5f, 1});
    caption_->setPosition(box.origin.x + box.size.width / 2, box.origin.y - 2);
    addChild(caption_, 2);
    // Captured separately because caption_ may point to a newer label when this one's 1.5 seconds
    // (1.2 shown, 0.3 fading) are over; the member is then left alone.
    engine::LabelTTF* shown = caption_;
    caption_->runAction(
        engine::Sequence::create({engine::DelayTime::create(1.2f), engine::FadeOut::create(0.3f),
                                  engine::CallFunc::create([this, shown] {
                                      if (caption_ == shown) caption_ = nullptr;
                                      shown->removeFromParent();
                                  })}));
}

void HudLayer::updateHud() {
    TarnWorld* world = game_ ? game_->getWorld() : nullptr;
    if (!world) return;
    coins_->setString(std::to_string(world->getTotalCoins()));
    bucks_->setString(std::to_string(world->getCashCount()));
    residents_->setString(std::to_string(world->getResidents().size()));
    // One more than the shops list holds: 10 shops show as 11.
    floors_->setString(std::to_string(world->getShops().size() + 1));
}

void HudLayer::showSettings(engine::Ref*) {
    if (game_) game_->playEffect("menu_click.wav");
    showSettingsAtPage(0);
}

// The dialog count is raised to learn whether another dialog is open, and lowered again at the end
// on both paths. The game_ check comes first, since returning after the raise would leave the
// count too high.
void HudLayer::showSettingsAtPage(int32_t page) {
    if (!game_) return;
    const bool free = KitHost::increaseDialogs() == 0;
    if (free) {
        DialogFactory* dialogs = DialogFactory::get();
        // The factory builds the dialog already scrolled to the page; it runs its fades once shown.
        if (engine::Node* dialog = dialogs ? dialogs->createSettingLayer(page) : nullptr)
            game_->addChild(dialog, 1);
    }
    KitHost::decreaseDialogs();
}
