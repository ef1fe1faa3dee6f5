// The name field on the avatar page, typed into through the desktop keyboard backend: a tap on the
// field opens the keyboard, a tap elsewhere or Return closes it, Backspace removes whole
// characters, the name holds at most 20 characters however it arrives, and the person gets the
// name only when the page closes.
#include "engine/input/TextInput.h"
#include "engine/nodes/LayerColor.h"
#include "tests/ui/avatar_fixture.h"

namespace avatartest {
namespace {

// Each test dresses a person, opens the owner's dialog and drives the name field by taps, text
// events and key presses, then compares the field's text with the person's name. Input counts only
// while the field is attached, so a tap on it comes before any typing that should show. The edited
// text stays in the field until closeWithX() hands it over, so the name is read both before and
// after the close. The parameterized cases run this path with different events.
class NameField : public AvatarTest {
  protected:
    CaretTextField* field() const { return page()->getNameField(); }
    void tapField() { tap(field()->convertToWorldSpace({4, 8})); }
};

TEST_F(NameField, TapInsideTypesTapOutsideStops) {
    dress({0, {2, 3, 4, 5, 2, 3}, "Bo"});
    openOwnerDialog();
    type("lost");  // the keyboard is closed
    EXPECT_EQ(field()->getString(), "Bo");
    EXPECT_FALSE(field()->getCaret()->isVisible());

    tapField();
    EXPECT_TRUE(field()->isAttached());
    EXPECT_TRUE(field()->getCaret()->isVisible());
    // The tap landed at x = 4, near the start of the text, yet the caret stands at the full text
    // width: a tap never places it between letters.
    EXPECT_FLOAT_EQ(field()->getCaret()->getPositionX(), field()->getContentSize().width) << "at the end";
    type(" Li");
    EXPECT_EQ(field()->getString(), "Bo Li");
    EXPECT_EQ(avatar->getName(), "Bo") << "not before the page closes";

    tap(page()->getSelectionFrame()->convertToWorldSpace({10, 10}));  // elsewhere on the page
    EXPECT_FALSE(field()->isAttached());
    EXPECT_FALSE(field()->getCaret()->isVisible());
    type("x");
    EXPECT_EQ(field()->getString(), "Bo Li");

    tapField();
    key(SDLK_RETURN);
    EXPECT_FALSE(engine::TextInput::instance().isOpen());
    type("y");
    closeWithX();
    EXPECT_EQ(avatar->getName(), "Bo Li");
    EXPECT_FALSE(engine::TextInput::instance().isOpen());
}

// One run of NameEdits: the name before, the events sent, and the text expected in the field and,
// after closing, as the name.
struct EditCase {
    const char* name;
    const char* start;
    std::vector<const char*> typed;  // text events; "\b" is one Backspace
    const char* field;
};

class NameEdits : public NameField, public ::testing::WithParamInterface<EditCase> {};

TEST_P(NameEdits, ReachThePersonOnClose) {
    const EditCase& c = GetParam();
    dress({1, {1, 2, 3, 4, 5, 6}, c.start});
    openOwnerDialog();
    tapField();
    for (const char* t : c.typed) {
        // Compared as a std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(t) == "\b")
            key(SDLK_BACKSPACE);
        else
            type(t);
    }
    EXPECT_EQ(field()->getString(), c.field);
    EXPECT_EQ(avatar->getName(), c.start);
    closeWithX();
    EXPECT_EQ(avatar->getName(), c.field);
}

// Nineteen characters but 57 bytes in UTF-8, so a limit counted in bytes would cut it long before
// the end.
const char* const k19Han = "一二三四五六七八九十一二三四五六七八九";

// The fourth Backspace on "Ann" meets an empty field and must do nothing. After the 19 characters,
// two more arrive in one event and only the first fits, so an event can be taken in part.
// "\xe4\xb8" is a three-byte character without its last byte. The literal is split before "C"
// because C is a hex digit and would be read as part of "\xff".
INSTANTIATE_TEST_SUITE_P(
    Owner, NameEdits,
    ::testing::Values(EditCase{"DeletingEveryLetterLeavesNoName", "Ann", {"\b", "\b", "\b", "\b"}, ""},
                      EditCase{"BackspaceTakesAWholeCharacter", "Zo\xc3\xab", {"\b"}, "Zo"},
                      EditCase{"ChineseTypedAndDeleted", "", {"王小明", "\b"}, "王小"},
                      EditCase{"TwentyCharactersNotBytes",
                               "",
                               {k19Han, "十一"},
                               "一二三四五六七八九十一二三四五六七八九十"},
                      EditCase{"FullFieldTakesNoMore", "ABCDEFGHIJKLMNOPQRST", {"U"}, "ABCDEFGHIJKLMNOPQRST"},
                      EditCase{"ControlCharactersAreDropped", "A", {"\tB\x7f"}, "AB"},
                      EditCase{"BrokenSequencesAreDropped",
                               "A",
                               {"\xe4\xb8",
                                "B\x80\xff"
                                "C"},
                               "ABC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameField, PasteIsCutToTheLimitAndEndsAtALineBreak) {
    // SDL's clipboard needs the video subsystem; the quit at the end balances this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    dress({0, {2, 3, 4, 5, 2, 3}, "Al"});
    openOwnerDialog();
    tapField();
    // "Al" leaves room for 18 characters, so the paste is cut after "Towe".
    ASSERT_EQ(SDL_SetClipboardText("ex Wonderland Tower Keeper"), 0);
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field()->getString(), "Alex Wonderland Towe") << "20 characters";
    EXPECT_TRUE(field()->isAttached());

    // 20 - 16 leaves "Alex", and the next paste adds only what stands before the line break.
    for (int i = 0; i < 16; ++i) key(SDLK_BACKSPACE);
    ASSERT_EQ(SDL_SetClipboardText("ice\r\nsecond line"), 0);
    key(SDLK_INSERT, KMOD_LSHIFT);
    EXPECT_EQ(field()->getString(), "Alexice");
    EXPECT_FALSE(field()->isAttached()) << "a pasted line break ends the input like Return";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(NameField, LongNameStaysInsideTheField) {
    // Exactly 20 characters, the longest name the field accepts; the small tolerance below allows
    // for float rounding.
    dress({0, {2, 3, 4, 5, 2, 3}, "Maximilian Oberwaldh"});
    openOwnerDialog();
    const float designed = field()->getDesignedSize().width;
    EXPECT_LE(field()->getContentSize().width, designed + 0.01f);
    EXPECT_LE(field()->getCaret()->getPositionX(), designed + 0.01f);
}

}  // namespace
}  // namespace avatartest
