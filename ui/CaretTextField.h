#pragma once

#include <string>

#include "engine/input/TouchDelegate.h"
#include "engine/widgets/TextField.h"

namespace engine {
class LayerColor;
}

// The one-line name field: a text label with a blinking caret at its end. A tap inside its
// designed size opens the keyboard (on the desktop the real keyboard types into it), a tap
// elsewhere closes it. Typing is appended up to the length limit, counted in characters; delete
// removes the last character, however many bytes it takes. While the text is empty the
// placeholder is shown.
class CaretTextField : public engine::TextField,
                       public engine::TouchDelegate,
                       public engine::TextFieldDelegate {
  public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kTapSlop = 20;  // points a tap may move in x or in y
    static constexpr size_t kDefaultLimit = 30;

    static CaretTextField* textFieldWithPlaceHolder(const std::string& placeholder,
                                                    const std::string& fontName, float fontSize);

    // The touch rectangle: `size` to the right of the anchor, centred on it vertically. Text wider
    // than it is drawn smaller so it stays inside.
    void setDesignedSize(engine::Size size);
    engine::Size getDesignedSize() const { return designedSize_; }
    // Characters typing may grow the text to; a longer text set by the caller is kept as it is.
    void setLimitNum(size_t chars) { limit_ = chars; }
    size_t getLimitNum() const { return limit_; }
    // Text and caret colour together.
    void setColor(engine::Color3B c) override;

    void setString(const std::string& text);
    // Opens / closes the keyboard and shows / hides the caret with it.
    void openKeyboard();
    void closeKeyboard();
    engine::LayerColor* getCaret() const { return caret_; }
    // The rectangle a tap opens the keyboard in, in world points.
    engine::Rect touchRect() const;

    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    // The text's line across the designed width, a little taller than the font.
    engine::Rect editArea() const override;
    float editFontSize() const override { return fontSize_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    bool onTextFieldDetachWithIME(engine::TextField*) override;

    void onEnter() override;
    void onExit() override;

  protected:
    CaretTextField() = default;

  private:
    void build(float fontSize);
    // Fits the label into the designed width and puts the caret at the end of the text.
    void layoutText();

    engine::LayerColor* caret_ = nullptr;  // child
    engine::Size designedSize_;
    size_t limit_ = kDefaultLimit;
    float fontSize_ = 12;
    engine::Vec2 touchStart_;
};
