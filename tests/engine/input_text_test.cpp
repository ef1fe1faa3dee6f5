// Typing reaches the focused field only; the keyboard opens and closes once per focus change.
#include "engine/backend/sdl/SdlInput.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Device.h"
#include "tests/support/NoTouches.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using engine::TextInput;

namespace {

struct Field : engine::TextInputDelegate {
    std::string text;
    int closed = 0;
    void insertText(const std::string& s) override { text += s; }
    void deleteBackward() override {
        // Removes one byte, so the tests erase ASCII characters only; the guard matters because
        // pop_back on an empty string is undefined.
        if (!text.empty()) text.pop_back();
    }
    void keyboardClosed() override { ++closed; }
};

}  // namespace

TEST(TextInput, FocusedFieldGetsTheTyping) {
    auto& in = TextInput::instance();
    std::vector<bool> hook;
    // The hook hears changes of the keyboard, not of the focus: a opens it (true), b takes it over
    // while it is already open (no call), Return closes it (false).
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
    // Return closes the keyboard for the focused field, which is told through keyboardClosed just
    // as when it loses the focus.
    in.deliverReturn();
    EXPECT_FALSE(in.isOpen());
    EXPECT_EQ(b.closed, 1);
    EXPECT_EQ(hook, (std::vector<bool>{true, false}));
    // TextInput is a single shared instance and the hook captures a local vector, so it must be
    // removed before the test returns.
    in.setKeyboardHook(nullptr);
}

TEST(TextInput, DesktopKeyboardEventsReachTheFocusedField) {
    NoTouches sink;
    engine::SdlInput backend(sink);
    auto typed = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event is zeroed and at most size - 1 bytes are copied, so the text stays terminated
        // however long the input is.
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        return e;
    };
    auto key = [](SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    };
    EXPECT_FALSE(backend.handle(key(SDLK_BACKSPACE))) << "keys are not taken while no field listens";

    Field f;
    auto& in = TextInput::instance();
    in.openKeyboard(&f);
    backend.handle(typed("Tow"));
    backend.handle(typed("\xc3\xa9r"));  // "ér"
    // Backspace takes away the r; the two bytes of é stay, as the next check spells out.
    EXPECT_TRUE(backend.handle(key(SDLK_BACKSPACE)));
    EXPECT_EQ(f.text, "Tow\xc3\xa9");
    EXPECT_FALSE(backend.handle(key(SDLK_a))) << "letters come as text, not as keys";
    EXPECT_TRUE(backend.handle(key(SDLK_KP_ENTER)));
    EXPECT_FALSE(in.isOpen());
    EXPECT_EQ(f.closed, 1);
    backend.handle(typed("x"));
    EXPECT_EQ(f.text, "Tow\xc3\xa9");
}

TEST(DeviceLanguage, CodesMapToLanguages) {
    // The part before _ or - decides, in either case: ZH-tw is Chinese, en_US.UTF-8 is English. C,
    // the plain POSIX locale, counts as English, and de falls to Other.
    struct Case {
        const char* code;
        engine::LanguageType lang;
    } cases[] = {{"zh", engine::LanguageType::Chinese},    {"zh_CN", engine::LanguageType::Chinese},
                 {"ZH-tw", engine::LanguageType::Chinese}, {"en_US.UTF-8", engine::LanguageType::English},
                 {"C", engine::LanguageType::English},     {"de", engine::LanguageType::Other}};
    for (auto c : cases) EXPECT_EQ(engine::Device::languageFromCode(c.code), c.lang) << c.code;
    // With an override in place the answer no longer depends on the machine's own locale.
    engine::Device::setLanguageOverride("zh");
    EXPECT_EQ(engine::Device::getCurrentLanguage(), engine::LanguageType::Chinese);
    engine::Device::setLanguageOverride("");
    EXPECT_FALSE(engine::Device::getLanguageCode().empty());
}
