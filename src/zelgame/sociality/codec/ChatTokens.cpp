/*
 * Reads and writes the small text formats inside chat lines, and keeps no state between calls. The
 * parsers eat a string_view from the front with take and takeNumber and give nothing at the first
 * field that doesn't fit. decodePlayerText treats its input as plain text and escapes all but the
 * markup it adds for emotes and positions, whereas keepKnownLinks takes finished markup and only
 * unwraps links. linkElement, splitLinkValue and keepKnownLinks have to agree on the separator and
 * on how a link element begins.
 */
#include "zelgame/sociality/codec/ChatTokens.h"

#include <utility>

#include "fmt/format.h"
#include "platform/base/Utf8.h"
#include "platform/ui/rich/Markup.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"

namespace ChatTokens {
namespace {

constexpr std::string_view FIELD_END = "#&";
constexpr std::string_view POSITION_OPEN = "{pos;";
constexpr std::string_view LINK_SEPARATOR = "&#";
constexpr std::size_t EMOTE_DIGITS = 3;
// keepKnownLinks finds links by this exact start, so it must match what linkElement writes, down
// to the attribute order and the quotes.
constexpr std::string_view LINK_START = "<font touch='true' value='";

/// Splits off the text up to the separator, or nothing when there is none.
std::optional<std::string_view> take(std::string_view& rest, std::string_view separator) {
    // Without a separator the rest is left untouched; otherwise it moves past the separator, which
    // is in neither part.
    const auto at = rest.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view part = rest.substr(0, at);
    rest.remove_prefix(at + separator.size());
    return part;
}

// On failure the value keeps what it had, but the rest may already have moved past a field that
// was no number, so a caller has to give up rather than try again.
template <class Number>
bool takeNumber(std::string_view& rest, std::string_view separator, Number& value) {
    const auto part = take(rest, separator);
    const auto number = part ? numberOf<Number>(*part) : std::nullopt;
    if (number) value = *number;
    return number.has_value();
}

bool isControl(char character) {
    constexpr unsigned char FIRST_PRINTED = 0x20;
    constexpr unsigned char DELETE = 0x7f;
    // Bytes of multibyte UTF-8 characters are 0x80 and above. Where char is signed they would be
    // negative and pass for controls without this cast.
    const auto byte = static_cast<unsigned char>(character);
    return byte < FIRST_PRINTED || byte == DELETE;
}

/// An emote mark at the start of the text: its number, 1 to 152.
std::optional<int> emoteAt(std::string_view text) {
    // The offset of 1 relies on the mark being one byte long. All three digits are needed: 007
    // gives 7, while 000 and 153 are refused and stay text.
    if (!text.starts_with(SocialityDefine::FaceCharacter) || text.size() < 1 + EMOTE_DIGITS) return std::nullopt;
    const auto number = numberOf<int>(text.substr(1, EMOTE_DIGITS));
    if (!number || *number < 1 || *number > SocialityDefine::MAX_FACE_NUM) return std::nullopt;
    return number;
}

/// A position token at the start of the text, and its length.
std::optional<std::pair<Position, std::size_t>> positionAt(std::string_view text) {
    if (!text.starts_with(POSITION_OPEN)) return std::nullopt;
    constexpr std::size_t LONGEST = 40;
    // Looking for the brace only in the first 40 bytes keeps the work bounded when a line repeats
    // the opening many times.
    const auto close = text.substr(0, LONGEST).find('}');
    if (close == std::string_view::npos) return std::nullopt;
    // For "{pos;12;340;560}" the brace is at 15, so this is the 10 bytes "12;340;560" and the
    // length returned is 16.
    std::string_view rest = text.substr(POSITION_OPEN.size(), close - POSITION_OPEN.size());
    Position position;
    if (!takeNumber(rest, ";", position.mapId) || !takeNumber(rest, ";", position.x)) return std::nullopt;
    // The whole remainder must be the number, so a fourth field makes the token plain text.
    const auto y = numberOf<int>(rest);
    if (!y) return std::nullopt;
    position.y = *y;
    return std::pair{position, close + 1};
}

}  // namespace

std::string positionToken(const Position& position) {
    return fmt::format("{}{};{};{}}}", POSITION_OPEN, position.mapId, position.x, position.y);
}

std::string itemText(const ItemText& item) {
    std::string text = fmt::format("{}#&{}#&{}#&{}#&{}#&{}#&{}#&{}#&{}#&{{", item.id, item.tid, item.count, item.fight,
                                   item.strength, item.step, item.level, item.bind, item.expiry);
    // Each attribute ends with a comma, the last one too, because parseItemText looks for "},"
    // after the value. One attribute 1, 2, 300 gives "{{1,2,300},}", and none gives "{}".
    for (const auto& attribute : item.attributes)
        text += fmt::format("{{{},{},{}}},", attribute.index, attribute.type, attribute.value);
    return text + "}#&" + item.maker;
}

std::optional<ItemText> parseItemText(std::string_view text) {
    ItemText item;
    std::string_view rest = text;
    const bool fieldsRead = takeNumber(rest, FIELD_END, item.id) && takeNumber(rest, FIELD_END, item.tid) &&
                            takeNumber(rest, FIELD_END, item.count) && takeNumber(rest, FIELD_END, item.fight) &&
                            takeNumber(rest, FIELD_END, item.strength) && takeNumber(rest, FIELD_END, item.step) &&
                            takeNumber(rest, FIELD_END, item.level) && takeNumber(rest, FIELD_END, item.bind) &&
                            takeNumber(rest, FIELD_END, item.expiry);
    auto attributes = fieldsRead ? take(rest, FIELD_END) : std::nullopt;
    if (!attributes || !attributes->starts_with('{') || !attributes->ends_with('}')) return std::nullopt;
    // One character can't be both braces, so the size is at least 2 here and the subtraction can't
    // wrap.
    std::string_view list = attributes->substr(1, attributes->size() - 2);
    while (!list.empty()) {
        ItemText::Attribute attribute;
        if (!list.starts_with('{')) return std::nullopt;
        list.remove_prefix(1);
        if (!takeNumber(list, ",", attribute.index) || !takeNumber(list, ",", attribute.type) ||
            !takeNumber(list, "},", attribute.value))
            return std::nullopt;
        item.attributes.push_back(attribute);
    }
    // The maker is whatever remains, so it may be empty or contain the field separator itself.
    item.maker = std::string(rest);
    return item;
}

// Data and shown text are escaped here, so callers pass them plain; the colour goes in as it is.
std::string linkElement(int kind, std::string_view data, std::string_view shown, std::string_view color) {
    return fmt::format("<font touch='true' value='{}{}{}' color='{}'>[{}]</font>", kind, LINK_SEPARATOR,
                       zel::escapeMarkup(data), color, zel::escapeMarkup(shown));
}

std::optional<std::pair<int, std::string>> splitLinkValue(std::string_view value) {
    // Only the first separator splits, so the data may contain another.
    const auto at = value.find(LINK_SEPARATOR);
    if (at == std::string_view::npos) return std::nullopt;
    const auto kind = numberOf<int>(value.substr(0, at));
    if (!kind) return std::nullopt;
    return std::pair{*kind, std::string(value.substr(at + LINK_SEPARATOR.size()))};
}

std::string decodePlayerText(std::string_view text,
                             const std::function<std::optional<std::string>(Position)>& positionLink) {
    // The cut comes before decoding, so it can't fall inside an element made below; a token that
    // loses its end to it shows as text.
    const std::string cut = Utf8::substr(Utf8::repaired(text), 0, MAX_SHOWN_CHARACTERS);
    std::string markup;
    std::string_view rest = cut;
    std::string pending;
    // Plain text gathers in pending and is escaped in one piece. It must be flushed before an
    // element is added, or the element would land ahead of the text that precedes it.
    const auto flush = [&] { markup += zel::escapeMarkup(std::exchange(pending, {})); };
    while (!rest.empty()) {
        if (const auto emote = emoteAt(rest)) {
            flush();
            markup += fmt::format("<img src='{}'/>", emotePicture(*emote));
            rest.remove_prefix(1 + EMOTE_DIGITS);
            continue;
        }
        if (const auto position = positionAt(rest)) {
            // When the callback gives nothing, the brace falls through as an ordinary character
            // and the rest of the token follows as text.
            if (const auto link = positionLink(position->first)) {
                flush();
                markup += *link;
                rest.remove_prefix(position->second);
                continue;
            }
        }
        // A control would lay the line out as the sender likes (a break a line); it shows as a space.
        pending += isControl(rest.front()) ? ' ' : rest.front();
        rest.remove_prefix(1);
    }
    flush();
    return markup;
}

std::string keepKnownLinks(std::string_view markup, const std::function<bool(int kind)>& isKnown) {
    std::string result;
    std::string_view rest = markup;
    while (true) {
        const auto start = rest.find(LINK_START);
        if (start == std::string_view::npos) break;
        result += rest.substr(0, start);
        rest.remove_prefix(start);
        const auto valueEnd = rest.find('\'', LINK_START.size());
        const auto close = rest.find("</font>");
        const auto open = rest.find('>');
        // If the first '>' lies beyond the start of "</font>", it is that closing tag's own, so
        // the link's start tag has no end.
        if (valueEnd == std::string_view::npos || close == std::string_view::npos || open > close) {
            result += rest;
            return result;
        }
        const auto link = splitLinkValue(rest.substr(LINK_START.size(), valueEnd - LINK_START.size()));
        constexpr std::string_view CLOSE_TAG = "</font>";
        if (link && isKnown(link->first)) {
            result += rest.substr(0, close + CLOSE_TAG.size());
        } else {
            // Keeps only what stands between the tags: a refused link showing "[Sword]" leaves
            // "[Sword]". A value that doesn't split is treated the same way.
            result += rest.substr(open + 1, close - open - 1);
        }
        rest.remove_prefix(close + CLOSE_TAG.size());
    }
    result += rest;
    return result;
}

// Works in one pass and never scans an inserted value again, so a value that itself contains "{1}"
// appears literally.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    std::string_view rest = text;
    while (true) {
        const auto open = rest.find('{');
        if (open == std::string_view::npos) break;
        result += rest.substr(0, open);
        rest.remove_prefix(open);
        constexpr std::size_t LONGEST_PLACEHOLDER = 8;
        // The closing brace must be within 8 bytes of the opening one, which leaves room for six
        // digits. "{}" holds no number and stays text.
        const auto close = rest.substr(0, LONGEST_PLACEHOLDER).find('}');
        const auto index =
            close == std::string_view::npos ? std::nullopt : numberOf<std::size_t>(rest.substr(1, close - 1));
        if (index && *index < values.size()) {
            result += values[*index];
            rest.remove_prefix(close + 1);
        } else {
            // Stepping over the brace is what moves the loop on; otherwise it would find the same
            // one forever.
            result += '{';
            rest.remove_prefix(1);
        }
    }
    return result + std::string(rest);
}

std::string emotePicture(int number) {
    return fmt::format("faces/{}{:03}.png", SocialityDefine::FaceSrcCharacter, number);
}

}  // namespace ChatTokens
