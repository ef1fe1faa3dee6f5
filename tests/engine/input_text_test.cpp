// Typing reaches the focused field only; the keyboard opens and closes once per focus change.
#include "engine/input/TextInput.h"
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <vector>

using engine::TextInput;

namespace {

struct Field : engine::TextInputDelegate {
    std::string text;
    int closed = 0;
    void insertText(const std::string& s) override { text += s; }
    void deleteBackward() override {
        if (!text.empty()) text.pop_back();
    }
    void keyboardClosed() override { ++closed; }
};

}  // namespace

TEST(TextInput, FocusedFieldGetsTheTyping) {
    auto& in = TextInput::instance();
    std::vector<bool> hook;
    in.setKeyboardHook([&](bool open) { hook.push_back(open); });
    Field a, b;
    in.deliverText("lost");  // nobody has focus
    in.openKeyboard(&a);
    in.deliverText("ab");
    in.deliverText("c");
    in.deliverBackspace();
    EXPECT_EQ(a.text, "ab");

    in.openKeyboard(&b);  // b takes the keyboard; a is told
    EXPECT_EQ(a.closed, 1);
    in.deliverText("x");
    EXPECT_EQ(a.text, "ab");
    EXPECT_EQ(b.text, "x");

    in.closeKeyboard(&a);  // not a's keyboard any more
    EXPECT_EQ(in.focused(), &b);
    in.deliverReturn();
    EXPECT_FALSE(in.isOpen());
    EXPECT_EQ(b.closed, 1);
    EXPECT_EQ(hook, (std::vector<bool>{true, false}));
    in.setKeyboardHook(nullptr);
}

TEST(DeviceLanguage, CodesMapToLanguages) {
    struct Case {
        const char* code;
        engine::LanguageType lang;
    } cases[] = {{"zh", engine::LanguageType::Chinese},    {"zh_CN", engine::LanguageType::Chinese},
                 {"ZH-tw", engine::LanguageType::Chinese}, {"en_US.UTF-8", engine::LanguageType::English},
                 {"C", engine::LanguageType::English},     {"de", engine::LanguageType::Other}};
    for (auto c : cases) EXPECT_EQ(engine::Device::languageFromCode(c.code), c.lang) << c.code;
    engine::Device::setLanguageOverride("zh");
    EXPECT_EQ(engine::Device::getCurrentLanguage(), engine::LanguageType::Chinese);
    engine::Device::setLanguageOverride("");
    EXPECT_FALSE(engine::Device::getLanguageCode().empty());
}
