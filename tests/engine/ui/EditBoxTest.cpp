// Edit boxes: focus by a tap, typing within the maximum length, bullets for passwords, Return.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EditBox.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Types into an edit box through its own calls and checks the text, the label and the order in
// which the delegate hears of it all. The recorder turns each callback into a short string, so a
// whole session compares as one list. Editing has to begin, by a tap or by opening the keyboard,
// before typed text counts.
struct Recorder : EditBoxDelegate {
    std::vector<std::string> seen;
    void editBoxEditingDidBegin(EditBox*) override { seen.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { seen.push_back("end"); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction a) override {
        seen.push_back(a == EditBoxEndAction::RETURN ? "end:return" : "end:other");
    }
    void editBoxTextChanged(EditBox*, const std::string& text) override { seen.push_back("text:" + text); }
    void editBoxReturn(EditBox*) override { seen.push_back("return"); }
};

class EditBoxTest : public testing_support::UiTest {
protected:
    EditBox* addBox() {
        EditBox* b = EditBox::create({390, 65}, picture("test/field.png", 30, 30, {255, 255, 255, 255}));
        b->setPosition(360, 640);
        b->setDelegate(&recorder);
        scene->addChild(b);
        return b;
    }
    Recorder recorder;
};

TEST_F(EditBoxTest, ATapStartsTypingAndReturnFinishes) {
    EditBox* b = addBox();
    b->setPlaceHolder("Email:");
    b->setMaxLength(5);
    b->insertText("ignored");  // not editing yet
    tap(360, 640);
    EXPECT_TRUE(b->isEditing());
    EXPECT_TRUE(Platform::isTextInputActive());
    // The line break is dropped rather than taken as Return, so the text is "ab" and editing goes
    // on.
    b->insertText("ab\n");
    // Two of the five places are taken, so "cde" fits and "fg" is cut off; the delegate gets the
    // shortened text once.
    b->insertText("cdefg");
    EXPECT_EQ(b->getText(), "abcde");
    b->deleteBackward();
    b->returnPressed();
    EXPECT_FALSE(b->isEditing());
    EXPECT_FALSE(Platform::isTextInputActive());
    // The text typed before the tap left no entry. Return is reported first, then the end of
    // editing, and last the end with its action.
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"begin", "text:ab", "text:abcde", "text:abcd", "return", "end", "end:return"}));
}

TEST_F(EditBoxTest, PasswordsShowBulletsAndATouchElsewhereFinishes) {
    EditBox* b = addBox();
    b->setInputFlag(EditBox::InputFlag::PASSWORD);
    b->setText("s3cr\xC3\xA9t");  // six characters, one of two bytes
    // Six bullets of three bytes each for a text of seven bytes: the mask counts characters, not
    // bytes.
    EXPECT_EQ(b->getTextLabel()->getString(),
              "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    b->openKeyboard();
    // Removes the final "t" and leaves the two-byte character before it whole; getText still gives
    // the real text, not the bullets.
    b->deleteBackward();
    EXPECT_EQ(b->getText(), "s3cr\xC3\xA9");
    // Far outside the box, which is 390 x 65 around (360, 640). Editing ends here without Return,
    // hence an action other than RETURN.
    tap(100, 100);
    EXPECT_FALSE(b->isEditing());
    EXPECT_EQ(recorder.seen.back(), "end:other");
}

}  // namespace
