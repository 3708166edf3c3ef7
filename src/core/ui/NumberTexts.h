// The short forms in which windows show numbers, with "万" (ten thousand) and "亿" (hundred million).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class NumberTexts {
public:
    /// Counts and prices: "9999", "1.2万", "123万", "1.5亿". Never rounds up.
    static std::string toChangeNumber(std::int64_t number);
    /// Two decimals: "1.23万", "1.23亿".
    static std::string toChangeNumberWithDot(std::int64_t number);
    /// Fight power in full below a million, then "100万" rounded down, then "1.23亿".
    static std::string toChangeFightShow(std::int64_t fight);
    /// Fight power in full up to ten thousand, then "2万" rounded up, then "1.23亿".
    static std::string getFightText(std::int64_t fight);

    /// For the bitmap number fonts, whose point is the glyph "d".
    static std::string toChangeFntPoint(std::string number);
    static std::string toChangeFntPoint(double number);

    /// The numerals of 0 to 20; empty for anything else.
    static std::string toChineseNumber(std::int64_t number);
    static std::string toChineseNumber(std::string_view number);

    static std::string getPetReincarnationName(std::string_view name, int reincarnations);
    /// For rich labels.
    static std::string getCenterText(std::string_view text);
};
