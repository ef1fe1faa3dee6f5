/*
 * Keeps UTF-8 text and mirrors it in a label: changes to text, placeholder or colours end in
 * refresh, which also resizes the node. Typed input arrives through insertText and deleteBackward,
 * where the delegate may refuse an edit before it is applied. Whether the field is attached is not
 * stored here but asked of the shared TextInput.
 */
#include "engine/widgets/TextField.h"

#include "engine/base/RefPtr.h"
#include "engine/nodes/LabelTTF.h"

namespace engine {

namespace {

// UTF-8 continuation bytes have 10 as their top two bits: 0xA9 passes, the lead byte 0xC3 does
// not.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The first `chars` characters of `s`.
std::string utf8Prefix(const std::string& s, size_t chars) {
    size_t i = 0, n = 0;
    while (i < s.size()) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            // Stops at the lead byte after the last wanted character, not right behind that
            // character's own lead byte, so its continuation bytes are kept.
            if (n == chars) break;
            ++n;
        }
        ++i;
    }
    return s.substr(0, i);
}

}  // namespace

size_t TextField::utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    auto* field = new TextField();
    field->autorelease();
    field->initWithPlaceHolder(placeholder, fontName, fontSize);
    return field;
}

void TextField::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                    float fontSize) {
    label_ = LabelTTF::create(placeholder, fontName, fontSize);
    label_->setAnchorPoint({0, 0});
    addChild(label_);
    placeholder_ = placeholder;
    refresh();
}

TextField::~TextField() {
    TextInput::instance().closeKeyboard(this);
}

void TextField::refresh() {
    // Setters may run before the label exists; the stored text and colours show once
    // initWithPlaceHolder refreshes.
    if (!label_) return;
    const bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setColor(empty ? placeholderColor_ : textColor_);
    setContentSize(label_->getContentSize());
}

void TextField::setString(const std::string& text) {
    // The limit counts characters, not bytes, and applies when text is set; changing it leaves the
    // present text alone.
    text_ = maxLength_ ? utf8Prefix(text, maxLength_) : text;
    refresh();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setTextColor(Color3B c) {
    textColor_ = c;
    refresh();
}

void TextField::setPlaceHolderColor(Color3B c) {
    placeholderColor_ = c;
    refresh();
}

bool TextField::isAttached() const {
    return TextInput::instance().focused() == this;
}

// Returns false only when the delegate refuses; a field already attached succeeds without asking
// it.
bool TextField::attachWithIME() {
    if (isAttached()) return true;
    if (delegate_ && delegate_->onTextFieldAttachWithIME(this)) return false;
    TextInput::instance().openKeyboard(this);
    return true;
}

bool TextField::detachWithIME() {
    if (!isAttached()) return true;
    if (delegate_ && delegate_->onTextFieldDetachWithIME(this)) return false;
    TextInput::instance().closeKeyboard(this);
    return true;
}

void TextField::insertText(const std::string& utf8) {
    // Delegate calls below may drop the last outside reference to the field.
    RefPtr<TextField> keep(this);
    std::string text = utf8;
    if (auto nl = text.find('\n'); nl != std::string::npos) {
        text.resize(nl);  // a line break ends the input
        // The part before the break holds no further break, so this recurses once. "ab\ncd"
        // inserts "ab", then asks to detach; "cd" is dropped.
        if (!text.empty()) insertText(text);
        detachWithIME();
        return;
    }
    if (text.empty()) return;
    if (delegate_ && delegate_->onTextFieldInsertText(this, text)) return;
    // Passing the joined text through setString applies the length limit to the whole.
    setString(text_ + text);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    // Steps back from the last byte to its lead byte: for the bytes 61 C3 A9, cut goes from 2 to 1
    // and both bytes of the last character go.
    size_t cut = text_.size() - 1;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    const std::string removed = text_.substr(cut);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, removed)) return;
    text_.resize(cut);
    refresh();
}

void TextField::keyboardClosed() {
    // The keyboard was taken away (another field, or return); the delegate hears of it.
    if (delegate_) delegate_->onTextFieldDetachWithIME(this);
}

Rect TextField::editArea() const {
    const Vec2 origin = convertToWorldSpace({0, 0});
    const Size size = getContentSize();
    return {origin.x, origin.y, size.width, size.height};
}

float TextField::editFontSize() const {
    return label_ ? label_->getFontSize() : 0;
}

void TextField::onExit() {
    // Done on leaving the scene, without asking the delegate as detachWithIME would.
    TextInput::instance().closeKeyboard(this);
    Node::onExit();
}

}  // namespace engine
