// The tokens of chat text, as plain functions of text: emote marks, the position token, the item text of a system
// line's parameter, and link elements. Each runs in time linear in its input.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ChatTokens {

/// The most characters of a player's line that are shown; the input takes 40, the server 200.
constexpr std::size_t MAX_SHOWN_CHARACTERS = 200;

struct Position {
    int mapId = 0;
    int x = 0;
    int y = 0;
};

/// What the item text of a system line's parameter carries.
struct ItemText {
    std::int64_t id = 0;
    int tid = 0;
    std::int64_t count = 0;
    std::int64_t fight = 0;
    int strength = 0;
    int step = 0;
    int level = 0;
    int bind = 0;
    std::int64_t expiry = 0;
    struct Attribute {
        int index = 0;
        int type = 0;
        std::int64_t value = 0;
    };
    std::vector<Attribute> attributes;
    std::string maker;
};

/// The whole text as a number of that type, without blanks or signs of plus; nothing for any other text.
template <class Number>
std::optional<Number> numberOf(std::string_view text) {
    Number value{};
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

/// "{pos;map;x;y}".
std::string positionToken(const Position& position);
std::string itemText(const ItemText& item);
/// Nothing for a text that does not parse.
std::optional<ItemText> parseItemText(std::string_view text);

/// A clickable element: `value` is the kind, "&#" and the data; the shown text stands in square brackets.
std::string linkElement(int kind, std::string_view data, std::string_view shown, std::string_view color);
/// The kind and data of a link value; nothing for one that is no link.
std::optional<std::pair<int, std::string>> splitLinkValue(std::string_view value);

/// Makes markup of what a player wrote: the text is cut, its controls become spaces, it is escaped, and its emote
/// marks and position tokens become pictures and links. `positionLink` gives the markup of a position, or nothing to
/// leave the token as text.
std::string decodePlayerText(std::string_view text,
                             const std::function<std::optional<std::string>(Position)>& positionLink);

/// The server's own markup, in which every link of a kind that `isKnown` refuses becomes its shown text.
std::string keepKnownLinks(std::string_view markup, const std::function<bool(int kind)>& isKnown);

/// Fills "{0}", "{1}" ... with the values, the first for "{0}"; a placeholder without a value stays as it is.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/// "faces/f007.png" for emote 7.
std::string emotePicture(int number);

}  // namespace ChatTokens
