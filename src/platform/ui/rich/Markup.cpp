/*
 * Turns markup into a flat list of styled runs in one pass, and escapes plain text so that it
 * comes through that pass unchanged. At each "<" a TagReader tries to read one tag; if it cannot,
 * the "<" becomes an ordinary character and reading goes on behind it. MarkupParser keeps a stack
 * of styles whose top applies to what comes next: an opening tag pushes a changed copy, a closing
 * one pops it.
 */
#include "platform/ui/rich/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"

namespace zel {
namespace {

/// Bounds the search for a tag's end, so that a flood of "<" stays linear.
constexpr std::size_t MOST_TAG_BYTES = 1024;
constexpr std::string_view MARKUP_BLANKS = " \t\r\n";

struct Entity {
    std::string_view name;
    char character;
};

constexpr std::array ENTITIES{Entity{"&lt;", '<'}, Entity{"&gt;", '>'}, Entity{"&amp;", '&'}, Entity{"&quot;", '"'},
                              Entity{"&apos;", '\''}};

/// Takes one byte, or one entity, off the front.
char takeCharacter(std::string_view& text) {
    // The text must not be empty. An "&" that starts no known entity falls through and stands for
    // itself.
    if (text.front() == '&') {
        for (const Entity& entity : ENTITIES) {
            if (!text.starts_with(entity.name)) continue;
            text.remove_prefix(entity.name.size());
            return entity.character;
        }
    }
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

std::string unescaped(std::string_view text) {
    std::string result;
    while (!text.empty()) result += takeCharacter(text);
    return result;
}

// Reads six digits after an optional "#" and ignores what follows, so "#ff8800cc" gives 0xff8800.
// Too few characters, or one among the six that is no hexadecimal digit, give nothing.
std::optional<std::uint32_t> parseRgb(std::string_view text) {
    constexpr std::size_t DIGITS = 6;
    constexpr int HEXADECIMAL = 16;
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() < DIGITS) return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = text.data() + DIGITS;
    if (std::from_chars(text.data(), end, rgb, HEXADECIMAL).ptr != end) return std::nullopt;
    return rgb;
}

std::optional<MarkupAlign> parseMarkupAlign(std::string_view text) {
    if (text == "left") return MarkupAlign::Left;
    if (text == "center") return MarkupAlign::Center;
    if (text == "right") return MarkupAlign::Right;
    return std::nullopt;
}

struct Tag {
    std::string name;
    bool closes = false;
    bool isEmpty = false;
    std::vector<std::pair<std::string, std::string_view>> attributes;
    std::size_t bytes = 0;

    // The first of two equal names wins. A missing attribute looks the same as an empty one.
    std::string_view attribute(std::string_view key) const {
        for (const auto& [attributeName, value] : attributes) {
            if (attributeName == key) return value;
        }
        return {};
    }
};

/// Reads the tag with which a text starts.
class TagReader {
public:
    explicit TagReader(std::string_view text) : _rest(text.substr(0, MOST_TAG_BYTES)), _size(_rest.size()) {}

    std::optional<Tag> read() {
        Tag tag;
        skip("<");
        tag.closes = skip("/");
        tag.name = takeName();
        if (tag.name != "font" && tag.name != "text" && tag.name != "br" && tag.name != "img") return std::nullopt;
        // Each round that goes on takes at least one byte, so the loop ends. Running out of text,
        // or meeting a "<" outside a quoted value, means that this was no tag.
        while (!takeEnd(tag)) {
            if (_rest.empty() || _rest.front() == '<') return std::nullopt;
            takeAttribute(tag);
        }
        tag.bytes = _size - _rest.size();
        return tag;
    }

private:
    bool skip(std::string_view start) {
        if (!_rest.starts_with(start)) return false;
        _rest.remove_prefix(start.size());
        return true;
    }

    // A count beyond the end, npos included, takes all that is left, so callers can pass the
    // result of a search unchecked.
    std::string_view take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void skipBlanks() { take(_rest.find_first_not_of(MARKUP_BLANKS)); }

    std::string takeName() {
        constexpr char LOWER_CASE_BIT = 0x20;
        std::string name;
        for (; !_rest.empty(); _rest.remove_prefix(1)) {
            // The bit folds upper case onto lower case, so "FONT" reads as "font". Digits, signs
            // and blanks stay outside a to z and end the name.
            const char letter = static_cast<char>(_rest.front() | LOWER_CASE_BIT);
            if (letter < 'a' || letter > 'z') break;
            name += letter;
        }
        return name;
    }

    bool takeEnd(Tag& tag) {
        skipBlanks();
        tag.isEmpty = skip("/>");
        return tag.isEmpty || skip(">");
    }

    void takeAttribute(Tag& tag) {
        std::string name = takeName();
        if (name.empty()) {
            // Drops a byte that cannot start a name; without this, the loop in read() would stand
            // still.
            take(1);
            return;
        }
        skipBlanks();
        if (skip("=")) tag.attributes.emplace_back(std::move(name), takeValue());
    }

    std::string_view takeValue() {
        skipBlanks();
        if (_rest.starts_with('\'') || _rest.starts_with('"')) {
            const std::string_view quote = take(1);
            // Without a closing quote this takes all the rest, and read() then finds no end and
            // gives the tag up.
            const std::string_view value = take(_rest.find(quote));
            skip(quote);
            return value;
        }
        std::size_t end = _rest.find_first_of(" \t\r\n<>");
        // In "#ff0000/>" the search stops at index 8, the ">". The slash at 7 belongs to the end
        // of the tag, so the value is the seven characters before it. A slash further inside, as
        // in a path, stays.
        if (end != std::string_view::npos && end > 0 && _rest.substr(end - 1).starts_with("/>")) --end;
        return take(end);
    }

    std::string_view _rest;
    std::size_t _size;
};

class MarkupParser {
public:
    Markup parse(std::string_view rest) && {
        while (!rest.empty()) {
            if (const auto tag = rest.front() == '<' ? TagReader(rest).read() : std::nullopt) {
                apply(*tag);
                rest.remove_prefix(tag->bytes);
            } else {
                addCharacter(takeCharacter(rest));
            }
        }
        return std::move(_markup);
    }

private:
    void addCharacter(char character) {
        if (character == '\r') return;
        if (character == '\n') return addBreak();
        auto& runs = _markup.runs;
        // Bytes join the last run while its style equals the current one, so an element with
        // nothing in it does not split the text around it.
        if (runs.empty() || runs.back().kind != MarkupRun::Kind::Text || runs.back().style != _styles.back()) {
            runs.push_back({MarkupRun::Kind::Text, {}, _styles.back()});
        }
        runs.back().content += character;
    }

    void addBreak() { _markup.runs.push_back({MarkupRun::Kind::Break, {}, _styles.back()}); }

    void addPicture(const Tag& tag) {
        // Checked ahead of styleOf(), which would add a link for a picture that never shows.
        if (tag.attribute("src").empty()) return;
        // A picture is tinted only by its own colour, not by that of the text around it.
        MarkupStyle style = styleOf(tag);
        style.color = parseRgb(tag.attribute("color"));
        _markup.runs.push_back({MarkupRun::Kind::Picture, unescaped(tag.attribute("src")), style});
    }

    void apply(const Tag& tag) {
        if (tag.name == "br") {
            addBreak();
        } else if (tag.name == "img") {
            addPicture(tag);
        } else if (tag.closes) {
            // A closing font or text tag ends the innermost open element, whichever of the two
            // opened it. The first style is never popped, so _styles.back() stays valid after
            // surplus closing tags.
            if (_styles.size() > 1) _styles.pop_back();
        } else if (!tag.isEmpty) {
            _styles.push_back(styleOf(tag));
        }
    }

    MarkupStyle styleOf(const Tag& tag) {
        MarkupStyle style = _styles.back();
        if (const auto color = parseRgb(tag.attribute("color"))) style.color = color;
        if (const auto align = parseMarkupAlign(tag.attribute("align"))) style.align = align;
        if (tag.attribute("touch") == "true") {
            // The index is taken before the push, so the first link gets 0. Elements inside a link
            // inherit its index unless they are links themselves.
            style.link = countOf(_markup.links);
            _markup.links.push_back(unescaped(tag.attribute("value")));
        }
        return style;
    }

    Markup _markup;
    std::vector<MarkupStyle> _styles{MarkupStyle{}};
};

}  // namespace

std::string Markup::plainText() const {
    std::string text;
    for (const MarkupRun& run : runs) {
        if (run.kind == MarkupRun::Kind::Text) text += run.content;
        if (run.kind == MarkupRun::Kind::Break) text += '\n';
    }
    return text;
}

Markup parseMarkup(std::string_view source) {
    // The repaired text lives until the end of this statement. The parser's views into it are gone
    // by then, as runs and links hold strings of their own.
    return MarkupParser().parse(Utf8::repaired(source));
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto entity = std::ranges::find(ENTITIES, character, &Entity::character);
        if (entity == ENTITIES.end()) {
            escaped += character;
        } else {
            escaped += entity->name;
        }
    }
    return escaped;
}

}  // namespace zel
