/*
 * Lays out round icon buttons in a row that grows leftwards from the right edge. makeIcon builds
 * each icon hidden and records it in made_, while icons_ holds the ones in the row, where an
 * icon's index is its slot. show appends to icons_ and fades the icon in; hide starts a fade whose
 * last step calls fadeOutDone, which takes the icon out and slides the rest along. followGround
 * and setScreen recompute the shared row height that later placements read.
 */
#include "scene/IconBar.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/text/Translator.h"
#include "engine/widgets/MenuItemSprite.h"
#include "model/TarnUtility.h"

namespace {
const char* kCaptionFont = "UbuntuTitling-Bold.ttf";
}  // namespace

IconBar::IconBar(engine::Node* host, const TowerMetrics& metrics, engine::Size windowSize)
    : host_(host), m_(metrics), windowSize_(windowSize) {
    followGround(m_.baseHeight);  // the tower starts at the lobby
}

IconBar::~IconBar() {
    // The listener captures this bar, so it must not outlive it.
    if (languageListener_) engine::Translator::instance().removeListener(languageListener_);
}

// The higher of two heights wins: the resting row or the row over the lobby. With s = 2, a base
// height of 100 and no inset, the row rests at 136; with the ground at 100 it stands at 284, and
// it comes to rest once the ground is at -48 or lower. Hidden icons are moved as well.
void IconBar::followGround(float groundY) {
    groundY_ = groundY;
    const float y = std::max(18 * m_.s + m_.baseHeight + bottomInset_, groundY + kOverLobby * m_.s);
    rowY_ = y;
    for (engine::Node* icon : made_) icon->setPositionY(y);
}

void IconBar::setScreen(engine::Size windowSize, float bottomInset) {
    windowSize_ = windowSize;
    bottomInset_ = bottomInset;
    // The screen is always as wide as the design, so the slots keep their x.
    followGround(groundY_);
}

engine::Menu* IconBar::makeIcon(const std::string& picture, engine::MenuCallback action,
                                const std::string& caption) {
    auto* item = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(picture)), nullptr, nullptr,
        std::move(action));
    if (!caption.empty()) {
        // Dark letters on a light plate under the round button, as wide as the slot.
        const float w = 36 * m_.s, h = 12 * m_.s;
        auto* plate = engine::LayerColor::create({255, 248, 234, 225}, w, h);
        plate->setPosition(item->getContentSize().width / 2 - w / 2, -h + 2 * m_.s);
        auto* text = engine::LabelTTF::create(engine::tr(caption), kCaptionFont, 9 * m_.s, {w, h},
                                              engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        text->setColor({60, 48, 36});
        text->setPosition(w / 2, h / 2);
        text->shrinkToFit(6);
        captions_.emplace_back(text, caption);
        // One listener, added with the first caption, rewrites every caption in the list; 0 means
        // none has been added yet.
        if (!languageListener_)
            languageListener_ = engine::Translator::instance().addListener([this] {
                for (auto& [label, english] : captions_) {
                    label->setString(engine::tr(english));
                    // Back to the full size first, so a shrink made for a longer word in the last
                    // language does not carry over.
                    label->setFontSize(9 * m_.s);
                    label->shrinkToFit(6);
                }
            });
        plate->addChild(text);
        item->addChild(plate, 2);
    }
    engine::Menu* icon = engine::Menu::create({item});
    icon->setPosition(firstSlot());
    icon->setVisible(false);
    // Depth 1, added before any dialog: dialogs (also depth 1) cover the icons.
    host_->addChild(icon, 1);
    made_.push_back(icon);
    return icon;
}

engine::Vec2 IconBar::firstSlot() const {
    return {windowSize_.width - 18 * m_.s, rowY_};
}

// Slots are 36 s apart, counted from the right and measured to the icon's centre line: on a screen
// 640 wide with s = 2, slot 0 is at 604 and slot 1 at 532.
float IconBar::slotX(size_t i) const {
    return windowSize_.width - 36 * m_.s * static_cast<float>(i) - 18 * m_.s;
}

void IconBar::show(engine::Node* icon) {
    if (!icon) return;
    // An icon already in the row keeps its slot; adding it again would give it two.
    if (std::find(icons_.begin(), icons_.end(), icon) != icons_.end()) {
        icon->setVisible(true);
        return;
    }
    icon->stopAllActions();
    icon->setOpacity(0);
    icon->setVisible(true);
    icon->setPosition(slotX(icons_.size()) - 1, rowY_);
    icons_.push_back(icon);
    icon->runAction(engine::FadeIn::create(0.15f));
}

void IconBar::hide(engine::Node* icon) {
    if (!icon || !icon->isVisible()) return;
    icon->stopAllActions();
    // The icon stays in icons_ until the fade ends, so one shown in the meantime takes the slot
    // after it.
    icon->runAction(engine::Sequence::create(
        {engine::FadeOut::create(0.1f), engine::CallFunc::createWithSender(this, &IconBar::fadeOutDone)}));
}

void IconBar::fadeOutDone(engine::Ref* sender) {
    auto* icon = dynamic_cast<engine::Node*>(sender);
    if (!icon) return;
    icon->setVisible(false);
    icons_.erase(std::remove(icons_.begin(), icons_.end(), icon), icons_.end());
    // After the removal each index is the icon's new slot. If the first of three leaves, the
    // others go from slots 1 and 2 to 0 and 1. Icons that already stand exactly on their slot get
    // no move.
    for (size_t i = 0; i < icons_.size(); ++i) {
        engine::Node* other = icons_[i];
        const float x = slotX(i);
        if (other->getPositionX() != x) other->runAction(engine::MoveTo::create(0.1f, {x, rowY_}));
    }
}
