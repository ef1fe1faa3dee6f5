// The on/off switch and the one-line text field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/input/TextInput.h"
#include "engine/widgets/ControlSwitch.h"
#include "engine/widgets/TextField.h"
#include "widgets_touch.h"

using namespace engine;
using namespace widgettest;

namespace {

// A bare node with a size and no picture, enough for a widget that lays out and hit-tests by
// content size.
Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

class SwitchTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 80 × 30 switch centred at (100, 100): x 60..140; the thumb is 30 wide.
        sw = ControlSwitch::create(box(80, 30), box(80, 30), box(80, 30), box(30, 30));
        ASSERT_NE(sw, nullptr);
        sw->setPosition(100, 100);
        // Stores the state as it is when the callback runs, so changes is the history of reported
        // values in order.
        sw->setValueChangedCallback(
            [this](Ref* s) { changes.push_back(static_cast<ControlSwitch*>(s)->isOn()); });
        scene->addChild(sw);
    }
    ControlSwitch* sw = nullptr;
    std::vector<bool> changes;
};

TEST_F(SwitchTest, TapFlipsAndDragSetsByTheHalfTheThumbEndsIn) {
    EXPECT_TRUE(sw->isOn());
    // Thumb positions are centres measured from the switch's left edge: half the thumb is 15, so
    // on is 80 - 15 = 65 and off is 15.
    EXPECT_FLOAT_EQ(sw->getThumbX(), 65);
    tap({100, 100});
    EXPECT_FALSE(sw->isOn());
    EXPECT_FLOAT_EQ(sw->getThumbX(), 15);
    drag({70, 100}, {110, 100});  // thumb 15 → 55, past the middle (40)
    EXPECT_TRUE(sw->isOn());
    drag({130, 100}, {115, 100});  // thumb 65 → 50: still the on half, nothing changes
    EXPECT_TRUE(sw->isOn());
    // The tap and the first drag each report once; the second drag ends in the state it started
    // from and reports nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(SwitchTest, IgnoresTouchesOutsideWhileDisabledOrHidden) {
    // Counts the touches that get past the switch. The first tap, at x 150, is beyond the right
    // edge at 140; the other two land on the switch while it is disabled and then hidden.
    CatchAll behind;
    tap({150, 100});
    sw->setEnabled(false);
    tap({100, 100});
    // Enabled again so that being hidden is the only reason left to ignore the last tap.
    sw->setEnabled(true);
    sw->setVisible(false);
    tap({100, 100});
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(behind.began, 3);
    EXPECT_EQ(ControlSwitch::create(nullptr, box(1, 1), box(1, 1), box(1, 1)), nullptr);
}

class FieldTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        field = TextField::create("Name", "default", 16);
        scene->addChild(field);
    }
    void TearDown() override {
        // The text input is one shared instance, so a keyboard left open would carry over into the
        // next test. It is closed before the base class tears down.
        TextInput::instance().closeKeyboard();
        EngineTest::TearDown();
    }
    TextField* field = nullptr;
};

TEST_F(FieldTest, TypingAppendsBackspaceRemovesWholeCharactersReturnCloses) {
    EXPECT_EQ(field->getLabel()->getString(), "Name");  // placeholder while empty
    ASSERT_TRUE(field->attachWithIME());
    auto& in = TextInput::instance();
    in.deliverText("Zo");
    in.deliverText("\xC3\xAB");  // ë, two bytes
    EXPECT_EQ(field->getString(), "Zo\xC3\xAB");
    EXPECT_EQ(field->getLabel()->getString(), "Zo\xC3\xAB");
    // Both bytes of ë have to go together; removing one would leave a broken UTF-8 sequence.
    in.deliverBackspace();
    EXPECT_EQ(field->getString(), "Zo");
    in.deliverText("\xE4\xB8\xAD");  // a three-byte character
    // Three presses remove the three-byte character, then o, then Z, which leaves the fourth with
    // nothing to delete.
    in.deliverBackspace();
    in.deliverBackspace();
    in.deliverBackspace();
    in.deliverBackspace();  // on empty text: nothing
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(field->getLabel()->getString(), "Name");
    in.deliverReturn();
    EXPECT_FALSE(field->isAttached());
    // Return has detached the field, so text delivered afterwards no longer reaches it.
    in.deliverText("x");
    EXPECT_EQ(field->getString(), "");
}

TEST_F(FieldTest, LengthLimitCountsCharactersAndALineBreakEndsInput) {
    field->setMaxLength(3);
    field->attachWithIME();
    // The literal is split because a hex escape takes in every hex digit that follows, and b, c
    // and d are hex digits. With a limit of 3 the field keeps a, ë and b, which is four bytes, and
    // drops the rest.
    TextInput::instance().deliverText(
        "a\xC3\xAB"
        "bcd");
    EXPECT_EQ(field->getString(),
              "a\xC3\xAB"
              "b");
    // Emptied first, since the field is already at its limit. "ok" then fits, and the line break
    // discards what follows it and detaches the field.
    field->setString("");
    TextInput::instance().deliverText("ok\nmore");
    EXPECT_EQ(field->getString(), "ok");
    EXPECT_FALSE(field->isAttached());
}

TEST_F(FieldTest, LeavingTheSceneOrDyingGivesTheKeyboardBack) {
    field->attachWithIME();
    field->removeFromParentAndCleanup(true);
    EXPECT_FALSE(TextInput::instance().isOpen());
    {
        // This field never joins a scene, so only its destruction can close the keyboard. Leaving
        // the block drops the RefPtr's reference.
        RefPtr<TextField> other(TextField::create("", "default", 12));
        other->attachWithIME();
        EXPECT_TRUE(TextInput::instance().isOpen());
    }
    frames(1);  // the autorelease pool lets go of it
    EXPECT_FALSE(TextInput::instance().isOpen());
}

}  // namespace
