/*
 * Types into edit boxes through the engine's input, as a keyboard and an input method would, and
 * checks text, clipboard and keyboard focus. A box is loaded and tapped first, since the typed
 * text goes to the input system and not to a particular widget.
 */
#include "platform/ui/WidgetTest.h"
#include "platform/ui/edit/EditBox.h"

namespace zel {
namespace {

using engine::Key;

class EditBoxTest : public WidgetTest {
protected:
    // Attributes are written in single quotes here. The load replaces the earlier content, so a
    // box from a previous call shouldn't be used afterwards.
    Ptr<EditBox> focusOn(const std::string& attributes) {
        load("<EditBox name='box' width='200' " + attributes + "/>");
        tapOn("box");
        return find<EditBox>("box");
    }
    void shortcut(char key) { input.keyChanged({.key = Key{key}, .control = true}); }

    engine::Input& input = director.input();
};

TEST_F(EditBoxTest, TakesTypedAndComposedTextUpToItsLimit) {
    const auto box = focusOn("maxLength='4'");
    std::string submitted;
    box->subscribeEvent(Submitted, {owner, [&](const TextEvent& event) { submitted = event.text; }});
    input.textTyped("a");
    // Text still being composed is drawn but isn't part of getText() until it is typed for good.
    input.textComposed("nihao", 5);
    director.buildFrame();
    EXPECT_EQ(box->getText(), "a");
    input.textTyped("你好");
    input.keyChanged({.key = Key::Home});
    // Three of the four characters are taken, so only "x" fits, and it goes in at the start
    // because of Home. The limit counts characters, not bytes: "你好" uses two places.
    input.textTyped("xyz");
    input.keyChanged({.key = Key::Enter});
    EXPECT_EQ(submitted, "xa你好");
    EXPECT_FALSE(input.isTextInputActive());

    box->setText("123456");
    EXPECT_EQ(box->getText(), "1234");
}

TEST_F(EditBoxTest, AHandlerMayRewriteTheText) {
    const auto box = focusOn("");
    const auto keepDigits = [&](const TextEvent& event) {
        std::string digits = event.text;
        std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
        box->setText(digits);
    };
    box->subscribeEvent(TextChanged, {owner, keepDigits});
    // After "x" the handler puts "1" back, and the caret must still stand behind it for "2" to
    // give "12".
    for (const char* typed : {"1", "x", "2"}) input.textTyped(typed);
    EXPECT_EQ(box->getText(), "12");
}

TEST_F(EditBoxTest, APasswordStaysOffTheClipboard) {
    const auto plain = focusOn("text='copy'");
    // Select all, cut, then paste twice, which also leaves "copy" on the clipboard for the check
    // below.
    for (const char key : {'a', 'x', 'v', 'v'}) shortcut(key);
    EXPECT_EQ(plain->getText(), "copycopy");

    focusOn("text='secret' password='true'");
    for (const char key : {'a', 'c', 'x'}) shortcut(key);
    EXPECT_EQ(input.getClipboardText(), "copy");
}

TEST_F(EditBoxTest, SeveralLinesAreWalkedWithTheArrowKeys) {
    const auto box = focusOn("multiline='true' height='60'");
    input.textTyped("一二三");
    input.keyChanged({.key = Key::Enter});
    input.textTyped("四");
    // Up keeps the column, so the caret lands after "一". Shift with End then selects "二三", and
    // Delete removes just that, not the line break.
    input.keyChanged({.key = Key::Up});
    input.keyChanged({.key = Key::End, .shift = true});
    input.keyChanged({.key = Key::Delete});
    EXPECT_EQ(box->getText(), "一\n四");
}

TEST_F(EditBoxTest, TheKeyboardIsGivenBackWhenTheBoxIsLeftHiddenOrGone) {
    const std::function<void()> ways[] = {
        [&] { tap({5, 5}); },
        [&] { find("box")->setVisible(false); },
        [&] { window->unload(); },
    };
    for (const auto& leave : ways) {
        // Loads the box anew for each way, as the last one unloads the window's content.
        focusOn("");
        EXPECT_TRUE(input.isTextInputActive());
        leave();
        step();
        EXPECT_FALSE(input.isTextInputActive());
    }
}

}  // namespace
}  // namespace zel
