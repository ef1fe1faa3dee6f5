/*
 * Runs a one-line text field that shrinks its label to a given width and keeps a caret at the end
 * of the text. Touches come from the touch dispatcher between onEnter() and onExit(); a tap
 * attaches or detaches the keyboard, whose input then arrives through insertText() and
 * deleteBackward(). New input is filtered and cut to the length limit before the base class gets
 * it. Those two and setString() call layoutText() afterwards, which works out scale, content size
 * and caret position afresh.
 */
#include "ui/CaretTextField.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The first `chars` characters of `s`.
std::string prefixOf(const std::string& s, size_t chars) {
    // Cuts only in front of a byte that starts a character, so no multi-byte character is split:
    // two characters of "aéb" are three bytes. A string with fewer characters runs the loop to its
    // end and comes back whole.
    size_t i = 0, n = 0;
    for (; i < s.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (n == chars) break;
        ++n;
    }
    return s.substr(0, i);
}

// Length of the well-formed UTF-8 sequence at s[i], or 0.
size_t sequenceAt(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length test has to come before the loop, which reads up to s[i + n - 1]; a sequence cut
    // off by the end of the text counts as broken.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
    return n;
}

// Typed or pasted text without control characters or broken UTF-8 sequences; a line break is
// kept, it ends the input.
std::string printable(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t n = sequenceAt(s, i);
        if (n == 0) {
            // Skips a single byte, so a good character right after a broken one survives: of the
            // bytes E2 41, E2 is dropped and the "A" stays.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (n > 1 || c == '\n' || (c >= 0x20 && c != 0x7f)) out.append(s, i, n);
        i += n;
    }
    return out;
}

}  // namespace

CaretTextField* CaretTextField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                         const std::string& fontName, float fontSize) {
    auto* field = new CaretTextField();
    field->autorelease();
    field->initWithPlaceHolder(placeholder, fontName, fontSize);
    field->build(fontSize);
    return field;
}

void CaretTextField::build(float fontSize) {
    fontSize_ = fontSize;
    setDelegate(this);
    const float px = 1 / engine::Director::getInstance()->getContentScaleFactor();
    caret_ = engine::LayerColor::create({0, 0, 0, 255}, 4 * px, fontSize);
    caret_->setVisible(false);  // shown while the keyboard is open
    addChild(caret_);
    caret_->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeOut::create(0.25f), engine::FadeIn::create(0.25f)})));
    layoutText();
}

void CaretTextField::setDesignedSize(engine::Size size) {
    designedSize_ = size;
    layoutText();
}

void CaretTextField::setColor(engine::Color3B c) {
    setTextColor(c);
    caret_->setColor(c);
}

void CaretTextField::setString(const std::string& text) {
    engine::TextField::setString(text);
    layoutText();
}

void CaretTextField::layoutText() {
    engine::LabelTTF* label = getLabel();
    // caret_ is null until build() has created it, so a call before that does nothing.
    if (!label || !caret_) return;
    const engine::Size size = label->getContentSize();
    // With a designed width of 100, a label 200 wide and 20 high gets fit 0.5, a content size of
    // 100 by 20 and y 5. Without a designed width, or once the text fits again, the scale is 1.
    const float fit =
        designedSize_.width > 0 && size.width > designedSize_.width ? designedSize_.width / size.width : 1.0f;
    label->setScale(fit);
    setContentSize({size.width * fit, size.height});
    label->setPositionY(size.height * (1 - fit) / 2);  // smaller text stays on the same middle line
    // With no text the label can still have the placeholder's width, so the caret goes to the
    // start instead of behind it.
    const float x = getString().empty() ? 0 : size.width * fit;
    caret_->setPosition(x, size.height / 2 - fontSize_ / 2);
}

engine::Rect CaretTextField::touchRect() const {
    const engine::Vec2 anchor = convertToWorldSpace(getAnchorPointInPoints());
    return {anchor.x, anchor.y - designedSize_.height / 2, designedSize_.width, designedSize_.height};
}

engine::Rect CaretTextField::editArea() const {
    const engine::Vec2 anchor = convertToWorldSpace(getAnchorPointInPoints());
    const float middle = anchor.y + getContentSize().height / 2, height = fontSize_ * 1.8f;
    return {anchor.x, middle - height / 2, designedSize_.width, height};
}

void CaretTextField::openKeyboard() {
    if (attachWithIME()) {
        caret_->setVisible(true);
        layoutText();  // the caret goes to the end of the text
    }
}

void CaretTextField::closeKeyboard() {
    detachWithIME();
    caret_->setVisible(false);
}

void CaretTextField::insertText(const std::string& utf8) {
    engine::RefPtr<CaretTextField> keep(this);
    std::string text = printable(utf8);
    const size_t nl = text.find('\n');
    const bool ends = nl != std::string::npos;
    // Only the part before the first line break is typed: "ab\ncd" adds "ab", drops "cd" and
    // closes the keyboard at the end.
    if (ends) text.resize(nl);
    const size_t have = utf8Length(getString());
    // With limit 30 and 28 characters present, "abcd" becomes "ab". Testing have >= limit_ first
    // keeps the unsigned subtraction from wrapping when the caller has set a longer text. Limit 0
    // means no limit.
    if (limit_ > 0) text = have >= limit_ ? std::string() : prefixOf(text, limit_ - have);
    if (!text.empty()) engine::TextField::insertText(text);
    layoutText();
    if (ends) closeKeyboard();
}

void CaretTextField::deleteBackward() {
    engine::TextField::deleteBackward();
    layoutText();
}

bool CaretTextField::onTouchBegan(engine::Touch* touch) {
    touchStart_ = touch->getLocation();
    // Claims touches wherever they land, because a tap outside the field must still reach
    // onTouchEnded() to close the keyboard.
    return isRunning();
}

void CaretTextField::onTouchEnded(engine::Touch* touch) {
    const engine::Vec2 end = touch->getLocation();
    if (std::fabs(end.x - touchStart_.x) > kTapSlop || std::fabs(end.y - touchStart_.y) > kTapSlop) return;
    if (touchRect().containsPoint(end))
        openKeyboard();
    else
        closeKeyboard();
}

bool CaretTextField::onTextFieldDetachWithIME(engine::TextField*) {
    caret_->setVisible(false);  // closed by return or taken by another field
    return false;
}

void CaretTextField::onEnter() {
    engine::TextField::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void CaretTextField::onExit() {
    closeKeyboard();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::TextField::onExit();
}
