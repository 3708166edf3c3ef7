/*
 * Walks UTF-8 text one character at a time and converts it to and from code points. Reading goes
 * through `next`, which checks a character with `isValid` and steps a single byte over whatever
 * fails, so counting, cutting and decoding agree on where characters lie. `isValid` works from a
 * table indexed by lead byte. Nothing is kept between calls: the caller's offset is the whole
 * reading position.
 */
#include "platform/base/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

#include <utf8.h>

namespace Utf8 {
namespace {

// Stops at the end of the text, so a count of npos means all the rest.
std::size_t skip(std::string_view text, std::size_t offset, std::size_t count) {
    for (; count > 0 && offset < text.size(); --count) next(text, offset);
    return offset;
}

/// The size of the character that starts with this byte, were it valid.
std::size_t announcedSize(unsigned char lead) {
    // A byte that starts no character gets a size too; `isValid`, which `next` asks afterwards,
    // turns it down by its rule of size 0.
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
}

constexpr std::uint64_t HIGH_BITS = 0x8080'8080'8080'8080;

/// Skips plain ASCII a word at a time, as most texts are mostly that.
const unsigned char* pastAscii(const unsigned char* at, const unsigned char* end) {
    for (std::uint64_t word = 0; end - at >= static_cast<std::ptrdiff_t>(sizeof word); at += sizeof word) {
        // Copied, as the text need not be aligned for a 64-bit read. The mask tests all eight
        // bytes alike, so byte order does not matter.
        std::memcpy(&word, at, sizeof word);
        if ((word & HIGH_BITS) != 0) break;
    }
    while (at != end && *at < 0x80) ++at;
    return at;
}

/// What a lead byte announces: the size of its character (0 for a byte that starts none) and the range of the
/// byte after it, which rules out overlong forms, surrogates and code points past U+10FFFF.
struct LeadRule {
    unsigned char size = 0;
    unsigned char least = 0x80;
    unsigned char most = 0xbf;
};

constexpr std::array<LeadRule, 256> LEAD_RULES = [] {
    std::array<LeadRule, 256> rules{};
    for (int lead = 0; lead < 0x80; ++lead) rules[lead].size = 1;
    // 0x80 to 0xc1 and 0xf5 to 0xff keep size 0: continuation bytes, leads of overlong pairs and
    // leads past U+10FFFF.
    for (int lead = 0xc2; lead <= 0xdf; ++lead) rules[lead].size = 2;
    for (int lead = 0xe0; lead <= 0xef; ++lead) rules[lead].size = 3;
    for (int lead = 0xf0; lead <= 0xf4; ++lead) rules[lead].size = 4;
    // E0 9F BF would spell U+07FF, which fits into two bytes; ED A0 80 would be the surrogate
    // U+D800; F4 90 80 80 would be U+110000.
    rules[0xe0].least = 0xa0;
    rules[0xed].most = 0x9f;
    rules[0xf0].least = 0x90;
    rules[0xf4].most = 0x8f;
    return rules;
}();

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return text[offset++];
    // Cut short at the end of the text, so that a truncated character fails the size check in
    // `isValid`.
    const auto bytes = text.substr(offset, announcedSize(lead));
    if (!isValid(bytes)) {
        // One byte alone, so that a valid character right after the broken one is still found: C3
        // 41 reads as U+FFFD and then A.
        ++offset;
        return REPLACEMENT;
    }
    offset += bytes.size();
    return utf8::unchecked::peek_next(bytes.data());
}

void append(std::string& text, char32_t character) {
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // The unchecked encoder does not test its input, so values that UTF-8 may not hold are
    // replaced first.
    utf8::unchecked::append(isSurrogate || character > 0x10ffff ? REPLACEMENT : character, std::back_inserter(text));
}

bool isValid(std::string_view text) {
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = at + text.size();
    while (at != end) {
        const LeadRule rule = LEAD_RULES[*at];
        if (rule.size == 1) {
            at = pastAscii(at, end);
            continue;
        }
        if (rule.size == 0 || end - at < rule.size || at[1] < rule.least || at[1] > rule.most) return false;
        if (rule.size >= 3 && !isContinuation(at[2])) return false;
        if (rule.size == 4 && !isContinuation(at[3])) return false;
        at += rule.size;
    }
    return true;
}

std::string repaired(std::string_view text) {
    // A replaced byte becomes three, so a repaired text may be longer than the one given.
    return isValid(text) ? std::string(text) : encode(decode(text));
}

std::u32string decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t offset = 0; offset < text.size();) decoded += next(text, offset);
    return decoded;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, character);
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

bool isInAny(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(
        ranges, [character](Range range) { return range.first <= character && character <= range.last; });
}

namespace {

// clang-format off
/// What shows as nothing, in order.
constexpr Range BLANKS[] = {
    {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F},
    {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
/// The blanks that change the character before them.
constexpr Range TRAILING_MARKS[] = {
    {0xFE00, 0xFE0F}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};
// clang-format on

}  // namespace

bool isBlank(char32_t character) {
    return isInAny(BLANKS, character);
}

bool isTrailingMark(char32_t character) {
    return isInAny(TRAILING_MARKS, character);
}

bool isBlankText(std::string_view text) {
    const std::u32string characters = decode(text);
    return std::all_of(characters.begin(), characters.end(), isBlank);
}

bool hasBlankEdge(std::string_view text) {
    const std::u32string characters = decode(text);
    // Empty is settled first, as front and back need a character.
    if (characters.empty() || isBlank(characters.front())) return true;
    return isBlank(characters.back()) && !isTrailingMark(characters.back());
}

std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t begin = skip(text, 0, first);
    return std::string(text.substr(begin, skip(text, begin, count) - begin));
}

std::string_view cutToBytes(std::string_view text, std::size_t mostBytes) {
    if (text.size() <= mostBytes) return text;
    std::size_t fitting = 0;
    // Since the text is longer than `mostBytes`, each offset read here lies inside it. For "aé",
    // three bytes, and a limit of 2, the offsets are 0, 1 and 3: `fitting` stays at 1, giving "a".
    for (std::size_t offset = 0; offset <= mostBytes; next(text, offset)) fitting = offset;
    return text.substr(0, fitting);
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> list;
    for (std::size_t offset = 0; offset < text.size();) append(list.emplace_back(), next(text, offset));
    return list;
}

}  // namespace Utf8
