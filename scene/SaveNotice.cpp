/*
 * Shows a red box with a message while there is a reason to report. create builds the box and
 * label once, hidden; show then changes only text and visibility, and reason_ holds the last
 * reason so that a repeat does no work.
 */
#include "scene/SaveNotice.h"

#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/Translator.h"

namespace {
const char* kFont = "Frutiger_CE_65_Bold.ttf";
constexpr float kHeight = 58;  // points at scale 1: three lines of the smallest size
}  // namespace

SaveNotice* SaveNotice::create(engine::Size window, float scale) {
    auto* notice = new SaveNotice();
    notice->autorelease();
    return notice->build(window, scale) ? notice : nullptr;
}

std::string SaveNotice::text(const std::string& reason, const std::string& folder) {
    // The reason is translated as well; the folder is inserted as it is.
    return engine::textf(
        engine::tr("Your progress could not be saved: %1$s (%2$s). The game tries again with the next save."),
        engine::tr(reason), folder);
}

bool SaveNotice::build(engine::Size window, float scale) {
    scale_ = scale;
    // At scale 1 in a 320 by 480 window the box is 308 by 58, with its bottom edge at 480 - 52 -
    // 58 = 370.
    const float margin = 6 * scale, height = kHeight * scale;
    const float width = window.width - 2 * margin;
    setContentSize({width, height});
    setAnchorPoint({0, 0});
    // Below the counters at the top of the screen.
    setPosition(margin, window.height - 52 * scale - height);
    box_ = engine::LayerColor::create({150, 24, 24, 225}, width, height);
    addChild(box_);
    label_ = engine::LabelTTF::create("", kFont, 12 * scale, {width - 12 * scale, height - 6 * scale},
                                      engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    label_->setColor(engine::Color3B::white());
    label_->setAnchorPoint({0, 0});
    label_->setPosition(6 * scale, 3 * scale);
    addChild(label_);
    setVisible(false);
    return true;
}

void SaveNotice::show(const std::string& reason, const std::string& folder) {
    // Only the reason is compared. It starts empty, matching the hidden state after build.
    if (reason == reason_) return;
    reason_ = reason;
    setVisible(!reason.empty());
    if (reason.empty()) return;
    // An earlier, longer message may have shrunk the font, so it returns to full size before the
    // new text is fitted.
    label_->setFontSize(12 * scale_);
    label_->setString(text(reason, folder));
    label_->shrinkToFit(8);
}

const std::string& SaveNotice::message() const {
    // Hiding does not clear the label, so this still returns the last message afterwards.
    return label_->getString();
}
