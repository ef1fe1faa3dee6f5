#include "ui/UISettingView.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "model/StoreBridge.h"
#include "model/VekoConfig.h"
#include "scene/GameLayer.h"
#include "ui/kit/BrixButton.h"
#include "ui/kit/ContainerLayer.h"
#include "ui/kit/ControlSwitchEx.h"
#include "ui/kit/KitHost.h"
#include "ui/kit/MenuEx.h"
#include "ui/kit/MenuItemScaleSprite.h"
#include "ui/kit/TarnSpriteHolder.h"

namespace {
const char* kFont = "UbuntuTitling-Bold.ttf";

engine::LabelTTF* text(const std::string& s, float size, engine::Vec2 anchor, engine::Vec2 at) {
    auto* label = engine::LabelTTF::create(s, kFont, size);
    label->setColor(engine::Color3B::black());
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

engine::LabelTTF* switchLabel(const char* s) {
    auto* label = engine::LabelTTF::create(s, "showg.ttf", (1 - 1) * 10 + 20);  // the page draws at u = 1
    label->setColor({53, 195, 53});
    return label;
}
}  // namespace

UISettingView* UISettingView::create(engine::Size size, engine::Vec2 origin) {
    auto* view = new UISettingView(size);
    view->autorelease();
    return view->build(origin) ? view : nullptr;
}

ControlSwitchEx* UISettingView::makeSwitch(int tag, bool off, const engine::Rect& area) {
    ControlSwitchEx* sw =
        ControlSwitchEx::create(TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-mask.png"),
                                TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-on.png"),
                                TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-off.png"),
                                TarnSpriteHolder::spriteHolderWithFrameOrFile("switch-thumb.png"),
                                switchLabel("ON"), switchLabel("OFF"));
    if (!sw) return nullptr;
    sw->setTag(tag);
    sw->setOn(!off);  // state 0 is ON, state 1 OFF
    sw->initWithTouchArea(area);
    sw->setValueChangedCallback(engine::MenuCallback(this, &UISettingView::switchValueChanged));
    addMenuToContentsArray(sw);
    return sw;
}

bool UISettingView::build(engine::Vec2 origin) {
    const engine::Size size = getViewSize();
    const engine::Rect area{origin.x, origin.y, size.width, size.height};
    const float H = size.height * 1.8f;
    const float W = size.width;
    setDirection(engine::ScrollViewDirection::Vertical);
    ContainerLayer* content = ContainerLayer::create();
    content->setContentSize({W, H});

    // Audio.
    content->addChild(text("Audio Setting", 20, {0.5f, 1}, {W / 2, H - 8}));
    content->addChild(text("Background Music", 16, {0, 0.5f}, {14, H - 58}));
    content->addChild(text("Sound Effect", 16, {0, 0.5f}, {14, H - 104}));
    music_ = makeSwitch(kMusicTag, config && config->getMusicOff(), area);
    effect_ = makeSwitch(kEffectTag, config && config->getEffectOff(), area);
    if (!music_ || !effect_) return false;
    music_->setPosition(W - 58, H - 58);
    effect_->setPosition(W - 58, H - 104);
    content->addChild(music_);
    content->addChild(effect_);

    // Support.
    content->addChild(text("Support", (1 - 1) * 10 + 16, {0.5f, 1}, {W / 2, H - 150}));
    auto* item =
        MenuItemScaleSprite::create(TarnSpriteHolder::spriteHolderWithFrameOrFile("button_yellow_2.png"),
                                    TarnSpriteHolder::spriteHolderWithFrameOrFile("button_gray_2.png"),
                                    nullptr, engine::MenuCallback(this, &UISettingView::supportClicked));
    if (item) {
        for (engine::Node* face : {item->getNormalImage(), item->getSelectedImage()}) {
            if (!face) continue;
            engine::LabelTTF* title = text("Support", 24, {0.5f, 0.5f}, {0, 0});
            face->addChild(title);
            title->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        }
    }
    MenuEx* menu = MenuEx::create({item});
    menu->initWithTouchArea(area);
    menu->setScale(0.9f);
    menu->setPosition(W / 2, H - 200);
    support_ = menu;
    addMenuToContentsArray(menu);
    content->addChild(menu);
    if (engine::Sprite* line = TarnSpriteHolder::spriteHolderWithFrameOrFile("line.png")) {
        line->setScaleX(W / std::max(1.0f, line->getContentSize().width));
        line->setPosition(W / 2, H - 236);
        content->addChild(line);
    }
    user_ = text("User: " + StoreBridge::easyJavaStringCall("deviceidhash"), 14, {0.5f, 1}, {W / 2, H - 246});
    content->addChild(user_);

    setContainer(content);
    setContentOffset({0, size.height - H});  // the top of the page
    return true;
}

void UISettingView::switchValueChanged(engine::Ref* sender) {
    auto* sw = dynamic_cast<ControlSwitchEx*>(sender);
    if (!sw || !config) return;
    const bool off = !sw->isOn();
    if (sw->getTag() == kMusicTag) {
        if (off == config->getMusicOff()) return;
        config->setMusicOff(off);
        config->saveState();
        auto& audio = engine::AudioEngine::instance();
        if (off)
            audio.stopBackgroundMusic();
        else
            audio.playBackgroundMusic("backgroundmusic.mp3", true);  // from the start
    } else if (sw->getTag() == kEffectTag) {
        config->setEffectOff(off);
        config->saveState();
    }
}

void UISettingView::supportClicked(engine::Ref*) {
    StoreBridge::easyJavaCall("sendsupportemail");
}
