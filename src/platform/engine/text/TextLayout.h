// Measures a text and breaks it into lines. Needs no window, and the result is the same at every scale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/text/TextStyle.h"

namespace engine {

/// Whether a line may end after a character.
enum class LineBreak : char { Forbidden, Allowed, Required };

struct TextLine {
    /// Indexes of characters. The line feed or the blanks at which the line was broken lie before `end`.
    std::size_t first = 0;
    std::size_t end = 0;
    /// Without the blanks at which it was wrapped.
    float width = 0;
};

/// A caret stands before the character of its index, or at the end for the count of characters.
struct TextLayout {
    std::u32string characters;
    /// For each caret, its distance from the start of its line.
    std::vector<float> x;
    /// From the top down; at least one.
    std::vector<TextLine> lines;
    Size size;
    float lineHeight = 0;
    /// From the top of one line to the top of the next.
    float linePitch = 0;
    /// From the top of a line down to its baseline.
    float ascent = 0;

    std::size_t lineOf(std::size_t caret) const;
    /// The caret of a line that is closest to a distance from the line's start.
    std::size_t caretAt(std::size_t line, float distance) const;
    /// Where a line starts within `size`.
    float indentOf(const TextLine& line, TextAlign align) const;
};

/// Any bytes are taken. A wrap width above 0 breaks long lines between words, and inside a word that fills a line.
TextLayout layoutText(std::string_view text, const TextStyle& style, float wrapWidth = 0);
Size measureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

// For those who build lines of several styles.
/// One entry a character. The end of the text is no required break, unless it is a line feed.
std::vector<LineBreak> findLineBreaks(std::u32string_view characters);
/// How far each character moves the pen, with the letter spacing.
std::vector<float> measureAdvances(std::u32string_view characters, const TextStyle& style);

}  // namespace engine
