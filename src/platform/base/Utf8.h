// UTF-8 text by character. Any bytes are accepted: one that starts no valid character counts as U+FFFD.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Utf8 {

constexpr char32_t REPLACEMENT = U'\uFFFD';

/// Reads the character at `offset`, which lies inside the text, and moves the offset past it.
char32_t next(std::string_view text, std::size_t& offset);
void append(std::string& text, char32_t character);

bool isValid(std::string_view text);
std::string repaired(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);
/// `count` characters from the one at index `first`, counted from 0.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);
/// The longest start of the text that fits into `mostBytes` and ends between two characters.
std::string_view cutToBytes(std::string_view text, std::size_t mostBytes);
std::vector<std::string> characters(std::string_view text);

/// The characters from `first` to `last`, both included.
struct Range {
    char32_t first;
    char32_t last;
};
bool isInAny(std::span<const Range> ranges, char32_t character);

/// A character that shows as nothing: every kind of space, the zero-width and other invisible marks (the byte order
/// mark, joiners, direction marks, variation selectors, fillers), and the control characters.
bool isBlank(char32_t character);
/// A blank that belongs to the character before it (a variation selector, a tag of a flag): it ends a text that
/// shows, such as an emoji, without leaving room for anything.
bool isTrailingMark(char32_t character);
/// No text at all, or blanks alone: a name that shows as none.
bool isBlankText(std::string_view text);
/// No text, or one that begins or ends with a blank: a name that shows as another's without the blank.
bool hasBlankEdge(std::string_view text);

}  // namespace Utf8
