// The text of an edit box with its caret and selection. Positions count characters, from 0.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zel {

class TextEditor {
public:
    /// Holds even where no limit is set.
    static constexpr std::size_t MOST_CHARACTERS = 4096;

    std::string text() const;
    const std::u32string& characters() const { return _characters; }
    /// Puts the caret at the end, unless the text is the one already there.
    void setText(std::string_view text);

    /// 0 for no limit.
    void setMaxLength(std::size_t characters);
    void setMultiline(bool multiline) { _multiline = multiline; }
    bool isMultiline() const { return _multiline; }
    /// Typing a lower-case letter at the start of a word gives its capital.
    void setCapitalizesWords(bool capitalizes) { _capitalizesWords = capitalizes; }

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return _caret < _anchor ? _caret : _anchor; }
    std::size_t selectionEnd() const { return _caret < _anchor ? _anchor : _caret; }
    bool hasSelection() const { return _caret != _anchor; }
    std::string selectedText() const;

    // With `selects`, the selection grows to the new caret instead of ending.
    void moveTo(std::size_t position, bool selects = false);
    void moveLeft(bool selects = false);
    void moveRight(bool selects = false);
    void selectAll();

    /// Replaces the selection with as much of the text as fits.
    void insert(std::string_view text);
    // These take out the selection, or else the character on that side of the caret.
    void eraseBackward();
    void eraseForward();

private:
    std::u32string acceptable(std::string_view text) const;
    void replaceSelection(std::u32string_view characters);

    std::u32string _characters;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
    std::size_t _maxLength = MOST_CHARACTERS;
    bool _multiline = false;
    bool _capitalizesWords = false;
};

}  // namespace zel
