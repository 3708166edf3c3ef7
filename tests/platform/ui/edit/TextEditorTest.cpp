/*
 * Tests the editing model behind a text field without any widget: caret, selection, length limit
 * and clean-up of inserted text.
 */
#include <gtest/gtest.h>

#include "platform/ui/edit/TextEditor.h"

namespace zel {
namespace {

TEST(TextEditor, EditsByCharacterAroundCaretAndSelection) {
    TextEditor editor;
    editor.eraseBackward();
    editor.insert("你好世界");
    editor.eraseForward();
    editor.moveLeft();
    editor.eraseBackward();
    EXPECT_EQ(editor.text(), "你好界");
    // Selects the two characters before the caret. Inserting replaces them and leaves the caret at
    // 1, so the forward erase takes "界".
    editor.moveLeft(true);
    editor.moveLeft(true);
    EXPECT_EQ(editor.selectedText(), "你好");
    editor.insert("边");
    editor.eraseForward();
    EXPECT_EQ(editor.text(), "边");
    EXPECT_EQ(editor.caret(), 1U);
}

TEST(TextEditor, TakesOnlyWhatFitsAndCanBeShown) {
    TextEditor editor;
    editor.setMaxLength(6);
    // The line break becomes one space, the control character is dropped and the broken byte is
    // replaced. That makes four characters, leaving room for two of the next three.
    editor.setText("a\r\nb\x01\xFF");
    EXPECT_EQ(editor.text(), "a b\uFFFD");
    editor.moveTo(0);
    editor.insert("一二三");
    EXPECT_EQ(editor.text(), "一二a b\uFFFD");

    // Zero lifts the set limit, but MOST_CHARACTERS still caps the text.
    editor.setMaxLength(0);
    editor.setMultiline(true);
    editor.setCapitalizesWords(true);
    editor.selectAll();
    editor.insert("add item\nnow" + std::string(100'000, 'x'));
    EXPECT_TRUE(editor.text().starts_with("Add Item\nNowx"));
    EXPECT_EQ(editor.characters().size(), TextEditor::MOST_CHARACTERS);
}

}  // namespace
}  // namespace zel
