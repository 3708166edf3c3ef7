/*
 * Turns recipe text into Recipe values, line by line: a line's brace patterns are expanded first,
 * then the resulting plain lines are cut into tokens and sorted into a name and one or more
 * layers. Parsing knows no option names and stores whatever key=value pairs it meets. A Layer
 * notes the keys it is asked for, and rejectUnreadOptions refuses the rest, so that check belongs
 * after all the reads. Bad syntax ends in std::runtime_error, to which parseLines adds the file
 * and line number.
 */
#include "art/recipe/Recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/base/Files.h"

namespace art {
namespace {

constexpr int LARGEST_FAMILY = 2000;

/// The values of "a|b|c", where each may be a range such as "1..12" or "01..16".
std::vector<std::string> patternValues(std::string_view pattern) {
    std::vector<std::string> values;
    for (const auto& choice : split(pattern, '|')) {
        const auto dots = choice.find("..");
        // A choice that doesn't start with a digit stays literal even if it holds "..", so a
        // relative path such as "../a" is not taken for a range.
        if (dots == std::string::npos || !std::isdigit(static_cast<unsigned char>(choice[0]))) {
            values.push_back(choice);
            continue;
        }
        const double first = parseNumber(choice.substr(0, dots));
        const double last = parseNumber(choice.substr(dots + 2));
        if (last < first || last - first >= LARGEST_FAMILY) throw std::runtime_error("bad range " + choice);
        for (auto n = static_cast<long>(first); n <= static_cast<long>(last); ++n) {
            // The position of ".." is the length of the first number as written, and serves as the
            // zero-padded width: "01..12" gives 01, 02 up to 12, while "8..10" gives 8, 9, 10.
            values.push_back(fmt::format("{:0{}}", n, dots));
        }
    }
    return values;
}

/// The first pattern of a line decides how many members it has; the others step along and start over.
std::vector<std::string> expandFamily(std::string_view line) {
    std::vector<std::string> members{""};
    std::vector<std::string> leading;
    for (auto open = line.find('{'); open != std::string_view::npos; open = line.find('{')) {
        const auto close = line.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error("a pattern lacks its \"}\"");
        const auto pattern = line.substr(open + 1, close - open - 1);
        // An empty "{}" repeats the values of the line's first pattern, so "{a|b} src={}" yields
        // "a src=a" and "b src=b".
        const auto values = pattern.empty() ? leading : patternValues(pattern);
        if (values.empty()) throw std::runtime_error("\"{}\" stands before any pattern");
        if (leading.empty()) {
            leading = values;
            // Members are still empty strings here, because text is appended only below; that way
            // the text before the first pattern reaches all of them.
            members.resize(values.size());
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            // A shorter pattern wraps round and a longer one loses its surplus: "p{1..3} c={r|g}"
            // gives p1 with r, p2 with g and p3 with r again.
            members[i].append(line.substr(0, open)).append(values[i % values.size()]);
        }
        line.remove_prefix(close + 1);
    }
    for (auto& member : members) member.append(line);
    return members;
}

// One blank-separated piece of a line; key stays empty for a bare word, and quoted is set if a
// quote occurs anywhere in the piece.
struct Token {
    std::string key;
    std::string value;
    bool quoted = false;
};

std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    bool inQuotes = false;
    bool inToken = false;
    for (const char c : line) {
        if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
            inToken = false;
            continue;
        }
        if (!std::exchange(inToken, true)) tokens.emplace_back();
        Token& token = tokens.back();
        if (c == '"') {
            inQuotes = !inQuotes;
            // Quotes are dropped from the value but remembered, so that "" still makes a token,
            // and a quoted "+" or "64x32" stays an ordinary word.
            token.quoted = true;
        } else if (c == '=' && !token.quoted && token.key.empty()) {
            // What was gathered so far becomes the key. Only the first "=" splits: a=b=c has key a
            // and value b=c.
            token.key = std::exchange(token.value, "");
        } else {
            token.value += c;
        }
    }
    if (inQuotes) throw std::runtime_error("a text lacks its closing quote");
    return tokens;
}

bool isSize(const Token& token) {
    const auto sides = split(token.value, 'x');
    return !token.quoted && sides.size() == 2 && std::ranges::all_of(sides, [](const std::string& side) {
        return !side.empty() && side.find_first_not_of("0123456789") == std::string::npos;
    });
}

// Reads a name, then a kind and its arguments, with a bare "+" starting a further layer. The token
// after the name is taken as a kind unconditionally, so layers.back() exists by the time an option
// or word needs it.
Recipe parseLine(const std::string& line, std::string place) {
    auto tokens = tokenize(line);
    if (tokens.size() < 2) throw std::runtime_error("expected a name and a kind");
    Recipe recipe{.name = tokens.front().value, .place = std::move(place), .line = line};
    if (!isSafeRelativePath(recipe.name)) throw std::runtime_error("bad name " + recipe.name);
    bool kindDue = true;
    for (auto token = tokens.begin() + 1; token != tokens.end(); ++token) {
        if (std::exchange(kindDue, false)) {
            recipe.layers.emplace_back(token->value);
        } else if (!token->key.empty()) {
            recipe.layers.back().set(token->key, token->value);
        } else if (token->value == "+" && !token->quoted) {
            kindDue = true;
        } else if (isSize(*token)) {
            // A bare 64x32 is shorthand for size=64,32, the comma form that Layer::numbers splits.
            std::ranges::replace(token->value, 'x', ',');
            recipe.layers.back().set("size", token->value);
        } else {
            recipe.layers.back().addWord(token->value);
        }
    }
    if (kindDue) throw std::runtime_error("expected a kind after \"+\"");
    return recipe;
}

std::vector<Recipe> parseLines(std::string_view source, std::string_view fileName, const std::string& prefix) {
    std::vector<Recipe> recipes;
    int number = 0;
    for (const auto& line : split(source, '\n')) {
        // Counted before blank and "#" lines are skipped, so the number matches the file; all
        // members of a family share it.
        const auto place = fmt::format("{}:{}", fileName, ++number);
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        try {
            // Expansion runs on the raw line before tokenizing, so braces inside quotes are
            // expanded too.
            for (const auto& member : expandFamily(line)) recipes.push_back(parseLine(prefix + member, place));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
        }
    }
    return recipes;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece, so the result is never empty: "" gives one empty piece and "a,,b"
    // gives three, the middle one empty.
    std::vector<std::string> pieces{""};
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12px", an empty text or a leading space throws instead of
    // yielding a partial number.
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("\"{}\" is no number", text));
    }
    return value;
}

Point parsePoint(std::string_view text) {
    const auto pair = split(text, ',');
    if (pair.size() != 2) throw std::runtime_error(fmt::format("\"{}\" is no point x,y", text));
    return {parseNumber(pair[0]), parseNumber(pair[1])};
}

std::vector<Recipe> parseRecipes(std::string_view source, std::string_view fileName) {
    return parseLines(source, fileName, "");
}

std::vector<Recipe> parseSteps(std::string_view source, std::string_view fileName) {
    // The prefix supplies the name "map", which leaves the first word of a step to be read as its
    // kind.
    return parseLines(source, fileName, "map ");
}

// Takes over the base's kind and words, replacing this layer's, but keeps this layer's own value
// where both set an option. Options copied from the base count as asked for, so one that goes
// unread here raises no error; the layer's own are still checked.
void Layer::inherit(const Layer& base) {
    _kind = base._kind;
    _words = base._words;
    for (const auto& [key, value] : base._options) {
        if (_options.emplace(key, value).second) _asked.insert(key);
    }
}

const std::string& Layer::word(std::size_t index) const {
    if (index >= _words.size()) throw std::runtime_error(fmt::format("{} needs {} word(s)", _kind, index + 1));
    return _words[index];
}

std::string Layer::word(std::size_t index, std::string_view fallback) const {
    return index < _words.size() ? _words[index] : std::string(fallback);
}

bool Layer::has(const std::string& key) const {
    // Noted even when the option is absent; text, number and the list readers all pass through
    // here, which is what rejectUnreadOptions relies on.
    _asked.insert(key);
    return _options.contains(key);
}

std::string Layer::text(const std::string& key, std::string_view fallback) const {
    return has(key) ? _options.at(key) : std::string(fallback);
}

double Layer::number(const std::string& key, double fallback) const {
    return has(key) ? parseNumber(_options.at(key)) : fallback;
}

std::vector<double> Layer::numbers(const std::string& key, std::vector<double> fallback) const {
    if (!has(key)) return fallback;
    const auto pieces = split(_options.at(key), ',');
    // The fallback also fixes the length: with a fallback of two numbers, "64" becomes 64, 64 and
    // "64,32" is taken as it is, while three numbers throw.
    if (pieces.size() != 1 && pieces.size() != fallback.size()) {
        throw std::runtime_error(fmt::format("{} takes {} numbers", key, fallback.size()));
    }
    for (std::size_t i = 0; i < fallback.size(); ++i) fallback[i] = parseNumber(pieces[i % pieces.size()]);
    return fallback;
}

Color Layer::color(const std::string& key, std::string_view fallback) const {
    return parseColor(text(key, fallback));
}

std::vector<Color> Layer::colors(const std::string& key, std::string_view fallback) const {
    std::vector<Color> result;
    for (const auto& piece : split(text(key, fallback), ',')) result.push_back(parseColor(piece));
    return result;
}

// Call it once all options have been read; earlier, a valid option not yet asked for would be
// refused as unknown.
void Layer::rejectUnreadOptions() const {
    for (const auto& [key, value] : _options) {
        if (!_asked.contains(key)) throw std::runtime_error(fmt::format("{} has no option \"{}\"", _kind, key));
    }
}

}  // namespace art
