#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {

// What a text field implements to receive typing while it has the keyboard.
class TextInputDelegate {
  public:
    virtual ~TextInputDelegate() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // The keyboard was closed from outside (another field took it, or the return key).
    virtual void keyboardClosed() {}
    // For a platform that edits in a text box of its own placed over the field (the browser):
    // the field's text, the rectangle to cover in world points, and its font size in points.
    virtual std::string editedText() const { return {}; }
    virtual Rect editArea() const { return {}; }
    virtual float editFontSize() const { return 0; }
};

// Routes typed text to the one focused field. On a desktop the "on-screen keyboard" is the real
// keyboard: opening it starts SDL text input, closing it stops it (through a hook the shell sets).
class TextInput {
  public:
    static TextInput& instance();

    void openKeyboard(TextInputDelegate* field);
    // Closes only when `field` holds the keyboard (null: whoever holds it).
    void closeKeyboard(TextInputDelegate* field = nullptr);
    TextInputDelegate* focused() const { return focused_; }
    bool isOpen() const { return focused_ != nullptr; }
    // How often a field has been given the keyboard (tells a new editing from the one before).
    unsigned openCount() const { return openCount_; }

    // Called by the shell for keyboard events.
    void deliverText(const std::string& utf8);
    void deliverBackspace();
    void deliverReturn();

    void setKeyboardHook(std::function<void(bool open)> hook) { hook_ = std::move(hook); }

  private:
    TextInputDelegate* focused_ = nullptr;
    unsigned openCount_ = 0;
    std::function<void(bool)> hook_;
};

}  // namespace engine
