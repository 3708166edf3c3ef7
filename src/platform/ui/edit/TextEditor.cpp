/*
 * Edits a text held as code points, with a caret and an anchor that span the selection. Insertion
 * and deletion act on the selection and end in replaceSelection(), which keeps to the length
 * limit; acceptable() filters new text before that. Positions count characters, not bytes, and the
 * text becomes UTF-8 only on the way out.
 */
#include "platform/ui/edit/TextEditor.h"

#include <algorithm>

#include "platform/base/Utf8.h"

namespace zel {

std::string TextEditor::text() const {
    return Utf8::encode(_characters);
}

void TextEditor::setText(std::string_view text) {
    const std::u32string characters = acceptable(text);
    // The same text keeps its caret and selection; a new one puts the caret at its end.
    if (characters == _characters) return;
    selectAll();
    replaceSelection(characters);
}

void TextEditor::setMaxLength(std::size_t characters) {
    _maxLength = characters == 0 ? MOST_CHARACTERS : std::min(characters, MOST_CHARACTERS);
    if (_characters.size() <= _maxLength) return;
    _characters.resize(_maxLength);
    // Brings the caret back inside the shortened text and drops the selection, whose anchor may
    // lie beyond the end.
    moveTo(_caret);
}

std::string TextEditor::selectedText() const {
    return Utf8::encode(std::u32string_view(_characters).substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void TextEditor::moveTo(std::size_t position, bool selects) {
    // Callers may overshoot, as moveRight() does at the end.
    _caret = std::min(position, _characters.size());
    if (!selects) _anchor = _caret;
}

void TextEditor::moveLeft(bool selects) {
    if (hasSelection() && !selects) return moveTo(selectionBegin());
    // Positions are unsigned, so 0 - 1 would wrap and be clamped to the end of the text.
    moveTo(_caret == 0 ? 0 : _caret - 1, selects);
}

void TextEditor::moveRight(bool selects) {
    moveTo(hasSelection() && !selects ? selectionEnd() : _caret + 1, selects);
}

void TextEditor::selectAll() {
    _anchor = 0;
    _caret = _characters.size();
}

void TextEditor::insert(std::string_view text) {
    std::u32string characters = acceptable(text);
    if (characters.empty()) return;
    char32_t previous = selectionBegin() == 0 ? U' ' : _characters[selectionBegin() - 1];
    for (char32_t& character : characters) {
        const bool startsWord = previous == U' ' || previous == U'\n';
        if (_capitalizesWords && startsWord && character >= U'a' && character <= U'z') character -= U'a' - U'A';
        previous = character;
    }
    replaceSelection(characters);
}

void TextEditor::eraseBackward() {
    // Selects the one character to erase; at the start there is none, and nothing changes.
    if (!hasSelection()) moveLeft(true);
    replaceSelection({});
}

void TextEditor::eraseForward() {
    if (!hasSelection()) moveRight(true);
    replaceSelection({});
}

std::u32string TextEditor::acceptable(std::string_view text) const {
    constexpr char32_t DELETE = 0x7F;
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size() && characters.size() < _maxLength;) {
        char32_t character = Utf8::next(text, offset);
        // In a single line "a\r\nb" becomes "a b": the carriage return is dropped and the line
        // break turns into a space.
        if (character == U'\t' || (character == U'\n' && !_multiline)) character = U' ';
        if (character == U'\n' || (character >= U' ' && character != DELETE)) characters += character;
    }
    return characters;
}

void TextEditor::replaceSelection(std::u32string_view characters) {
    const std::size_t begin = selectionBegin();
    _characters.erase(begin, selectionEnd() - begin);
    // Measured after the erasure, so that freed room counts: with a limit of 10, 9 characters and
    // 3 of them selected, up to 4 can go in.
    characters = characters.substr(0, _maxLength - _characters.size());
    _characters.insert(begin, characters);
    moveTo(begin + characters.size());
}

}  // namespace zel
