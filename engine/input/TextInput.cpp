/*
 * Keeps one focused field and passes typing to it, calling the hook when the keyboard opens or
 * closes but not when it changes hands.
 */
#include "engine/input/TextInput.h"

namespace engine {

TextInput& TextInput::instance() {
    // Never destroyed: nothing is freed during static destruction, after SDL has shut down.
    static TextInput* input = new TextInput();
    return *input;
}

void TextInput::openKeyboard(TextInputDelegate* field) {
    if (!field || field == focused_) return;
    TextInputDelegate* old = focused_;
    // Set before the old field is told, so a closeKeyboard call for itself from its keyboardClosed
    // does nothing.
    focused_ = field;
    ++openCount_;
    if (old)
        old->keyboardClosed();
    else if (hook_)
        hook_(true);
}

void TextInput::closeKeyboard(TextInputDelegate* field) {
    if (!focused_ || (field && field != focused_)) return;
    focused_ = nullptr;
    if (hook_) hook_(false);
}

void TextInput::deliverText(const std::string& utf8) {
    if (focused_ && !utf8.empty()) focused_->insertText(utf8);
}

void TextInput::deliverBackspace() {
    if (focused_) focused_->deleteBackward();
}

void TextInput::deliverReturn() {
    TextInputDelegate* f = focused_;
    if (!f) return;
    // Focus is cleared first, so keyboardClosed may open the keyboard again.
    closeKeyboard(f);
    f->keyboardClosed();
}

}  // namespace engine
