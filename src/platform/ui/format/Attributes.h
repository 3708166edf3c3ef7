// The attributes of one layout element, with its styles merged in and its values already checked.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

/// The words of a text, which blanks separate.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators = " \t\r\n");
/// Nothing unless every word is a finite number.
std::optional<std::vector<float>> parseNumbers(std::string_view text);
/// "#rrggbb" or "#rrggbbaa" as 0xrrggbbaa.
std::optional<std::uint32_t> parseRgba(std::string_view text);

/// Each `read` leaves its target as it is when the attribute is absent, and tells whether it was there.
class Attributes {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    /// "size" is kept as "width" and "height", so that each can override the other.
    void set(std::string_view name, std::string value);
    void remove(std::string_view name) { _values.erase(std::string(name)); }
    bool has(std::string_view name) const { return _values.contains(name); }
    const Map& all() const { return _values; }

    std::string text(std::string_view name, std::string_view fallback = {}) const;
    float number(std::string_view name, float fallback = 0) const;
    int integer(std::string_view name, int fallback = 0) const;
    bool flag(std::string_view name, bool fallback = false) const;
    std::vector<float> numbers(std::string_view name) const;

    bool read(std::string_view name, std::string& target) const;
    bool read(std::string_view name, float& target) const;
    bool read(std::string_view name, std::optional<float>& target) const;
    bool read(std::string_view name, int& target) const;
    bool read(std::string_view name, bool& target) const;

    /// A point or a size; one number stands for both of its values.
    template <class Pair>
    bool readPair(std::string_view name, Pair& target) const {
        const auto values = numbers(name);
        if (!values.empty()) target = Pair{values.front(), values.back()};
        return !values.empty();
    }

    template <class Color>
    bool readColor(std::string_view name, Color& target) const {
        const auto rgba = parseRgba(text(name));
        const auto channel = [&](int shift) { return static_cast<float>((*rgba >> shift) & 0xff) / 255; };
        if (rgba) target = Color{channel(24), channel(16), channel(8), channel(0)};
        return rgba.has_value();
    }

    /// An enumeration whose values are in the order of `choices`, as in "left|center|right".
    template <class Enum>
    bool readChoice(std::string_view name, std::string_view choices, Enum& target) const {
        const auto index = choiceIndex(name, choices);
        if (index) target = static_cast<Enum>(*index);
        return index.has_value();
    }

private:
    std::optional<int> choiceIndex(std::string_view name, std::string_view choices) const;

    Map _values;
};

}  // namespace zel
