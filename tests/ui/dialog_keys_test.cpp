// Escape on a real dialog, through the desktop keyboard backend: it closes the owner's avatar
// dialog the way its red X does (the edits reach the person), and first leaves a name field
// that has the keyboard.
#include "engine/input/TextInput.h"
#include "tests/ui/avatar_fixture.h"

namespace avatartest {
namespace {

TEST_F(AvatarTest, EscapeLeavesTheNameFieldThenClosesTheDialogLikeItsX) {
    dress({0, {2, 3, 4, 5, 2, 3}, "Bo"});
    OwnerAvatarLayer* d = openOwnerDialog();
    ASSERT_NE(d, nullptr);
    CaretTextField* field = page()->getNameField();
    tap(field->convertToWorldSpace({4, 8}));
    ASSERT_TRUE(engine::TextInput::instance().isOpen());
    type(" Li");

    key(SDLK_ESCAPE);
    EXPECT_FALSE(engine::TextInput::instance().isOpen());
    EXPECT_EQ(dialog(), d) << "the first Escape only leaves the field";

    key(SDLK_ESCAPE);
    EXPECT_TRUE(d->isClosing());
    key(SDLK_ESCAPE);  // while it fades: nothing more happens
    frames(30);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(host.count, 0u);
    EXPECT_EQ(avatar->getName(), "Bo Li") << "applied as on the X";
}

}  // namespace
}  // namespace avatartest
