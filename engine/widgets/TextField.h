#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Node.h"

namespace engine {

class TextField;

// Told about a field's keyboard and edits; returning true refuses the step.
class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    virtual bool onTextFieldInsertText(TextField*, const std::string&) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, const std::string&) { return false; }
};

// A one-line text input shown as a TTF label. attachWithIME opens the keyboard for it (on the
// desktop: the real keyboard); typed text is appended, backspace removes the last character (a
// whole UTF-8 sequence), return closes the keyboard. While empty it shows the placeholder in the
// placeholder colour. The node's size follows the label; anchor (0, 0).
class TextField : public Node, public TextInputDelegate {
  public:
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setTextColor(Color3B c);
    Color3B getTextColor() const { return textColor_; }
    void setPlaceHolderColor(Color3B c);
    // Characters kept at most (0: no limit); longer typing is cut.
    void setMaxLength(size_t chars) { maxLength_ = chars; }
    size_t getMaxLength() const { return maxLength_; }
    void setDelegate(TextFieldDelegate* d) { delegate_ = d; }  // not retained
    LabelTTF* getLabel() const { return label_; }

    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const;

    // Keyboard input (from TextInput).
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void keyboardClosed() override;
    std::string editedText() const override { return text_; }
    Rect editArea() const override;
    float editFontSize() const override;

    void onExit() override;

    // Number of UTF-8 characters in `s`.
    static size_t utf8Length(const std::string& s);

  protected:
    TextField() = default;
    // Builds the label; for subclasses made with their own factory.
    void initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize);

  private:
    void refresh();
    LabelTTF* label_ = nullptr;  // child
    std::string text_, placeholder_;
    Color3B textColor_ = Color3B::white();
    Color3B placeholderColor_{127, 127, 127};
    size_t maxLength_ = 0;
    TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace engine
