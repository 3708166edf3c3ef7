/*
 * Masks keywords in a text with an Aho-Corasick automaton. Loading turns each keyword into a chain
 * of prefixes joined by edges, and links the fallbacks once the last keyword is in. Filtering then
 * walks the edges one character at a time, dropping to a fallback where no edge fits, and notes
 * the length of the longest keyword that ends at each character. Those lengths drive both the
 * count and the masking.
 */
#include "platform/ui/filter/WordFilterUtil.h"

#include <algorithm>
#include <numeric>

#include "platform/base/FileSystem.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"

namespace zel {
namespace {

constexpr int EMPTY_PREFIX = 0;
constexpr char32_t MASK = U'*';

// The state fills the upper 32 bits and the character the lower, so no two pairs share a key.
// Keywords and texts both pass through here, which is what lets "A" match "a".
std::uint64_t edgeKey(int state, char32_t character) {
    if (character >= U'A' && character <= U'Z') character += U'a' - U'A';
    return static_cast<std::uint64_t>(state) << 32U | character;
}

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

}  // namespace

void WordFilterUtil::loadKeywords(std::string_view text, std::string_view separator) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    *this = {};
    while (!text.empty()) {
        const std::string_view keyword = separator.empty() ? text : text.substr(0, text.find(separator));
        addKeyword(withoutBlanks(keyword));
        // No separator follows the last keyword, so the length is capped: of "ab,cd" the first
        // turn removes 3 bytes and the second 2.
        text.remove_prefix(std::min(text.size(), keyword.size() + separator.size()));
    }
    linkFallbacks();
}

bool WordFilterUtil::loadKeywordsFromFile(const FileSystem& files, std::string_view name, std::string_view separator) {
    const auto text = files.read(name);
    if (text) loadKeywords(*text, separator);
    return text.has_value();
}

FilterResult WordFilterUtil::filter(std::string_view text) const {
    std::u32string characters = Utf8::decode(text);
    std::vector<int> matches(characters.size());
    int count = 0;
    int countedUpTo = 0;
    int state = EMPTY_PREFIX;
    for (int index = 0; index < countOf(characters); ++index) {
        state = step(state, characters[index]);
        matches[index] = _prefixes[state].match;
        // With the keywords "ab" and "bc", the text "abc" has matches that end at 2 and at 3. The
        // second starts at 1, before 2, so the count stays 1.
        if (matches[index] > 0 && index + 1 - matches[index] >= countedUpTo) {
            ++count;
            countedUpTo = index + 1;
        }
    }

    // Going backwards masks each character once, however the matches overlap.
    int left = 0;
    for (int index = countOf(characters) - 1; index >= 0; --index) {
        left = std::max(left - 1, matches[index]);
        if (left > 0) characters[index] = MASK;
    }
    return {Utf8::encode(characters), count};
}

void WordFilterUtil::addKeyword(std::string_view keyword) {
    int state = EMPTY_PREFIX;
    for (const char32_t character : Utf8::decode(keyword)) {
        const auto [edge, isNew] = _edges.try_emplace(edgeKey(state, character), countOf(_prefixes));
        if (isNew) _prefixes.push_back({.parent = state, .last = character, .length = _prefixes[state].length + 1});
        state = edge->second;
    }
    // An empty keyword ends at the root, whose length 0 means no match.
    _prefixes[state].match = _prefixes[state].length;
}

void WordFilterUtil::linkFallbacks() {
    std::vector<int> shortestFirst(_prefixes.size());
    std::iota(shortestFirst.begin(), shortestFirst.end(), 0);
    // A fallback is shorter than its prefix, so this order has it complete, match included, before
    // it is needed.
    std::ranges::sort(shortestFirst, {}, [this](int state) { return _prefixes[state].length; });
    for (const int state : shortestFirst) {
        Prefix& prefix = _prefixes[state];
        // From the root, a single character would find its own edge and become its own fallback,
        // and step would loop forever.
        if (prefix.length <= 1) continue;
        prefix.fallback = step(_prefixes[prefix.parent].fallback, prefix.last);
        prefix.match = std::max(prefix.match, _prefixes[prefix.fallback].match);
    }
}

int WordFilterUtil::step(int state, char32_t character) const {
    while (true) {
        if (const auto edge = _edges.find(edgeKey(state, character)); edge != _edges.end()) return edge->second;
        if (state == EMPTY_PREFIX) return EMPTY_PREFIX;
        state = _prefixes[state].fallback;
    }
}

}  // namespace zel
