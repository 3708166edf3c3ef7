/*
 * Cuts table texts into pieces and numbers, counts characters, and turns seconds into clock faces
 * that Time also uses.
 */
#include "core/utils/Utility.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/utils/Common.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"

namespace utility {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, begin);
        // For the last piece `end` is npos, so substr takes all that remains, and the next search
        // from npos finds nothing and ends the loop. "a,,b;" cut at ",;" gives "a" and "b".
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<int> splitNumbers(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    // A piece that is no number keeps its place as 0, so positions still match those of split:
    // "3,x,5" gives 3, 0, 5.
    for (const auto& piece : split(text, separators)) numbers.push_back(toInt(parseNumber(piece).value_or(0)));
    return numbers;
}

WordCounts GetStringWordNum(std::string_view text) {
    WordCounts counts;
    // Counts decoded characters, not bytes, and stops at the first NUL: "a1天" has 3 characters, 1
    // digit and 1 letter.
    for (const char32_t c : Utf8::decode(text.substr(0, text.find('\0')))) {
        ++counts.characters;
        counts.digits += c >= '0' && c <= '9';
        counts.letters += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return counts;
}

std::string GetMaxLenString(std::string_view text, std::size_t mostCharacters) {
    return Utf8::substr(text, 0, mostCharacters);
}

std::string convertCNStrVertical(std::string_view text) {
    return Common::stringInsert(text, "\n");
}

// Hours are not wrapped into days: 90000 seconds are 25 hours. The seconds keep their fraction.
TimeParts getTimedesc(double seconds) {
    const double hours = std::floor(seconds / Time::HOUR);
    const double rest = seconds - hours * Time::HOUR;
    const double minutes = std::floor(rest / Time::MINUTE);
    return {toInt(hours), toInt(minutes), rest - minutes * Time::MINUTE};
}

// The short form drops the hours without adding them to the minutes, so 3700 seconds read "01:40".
std::string turnSecondToString(double seconds, bool isShort) {
    const auto parts = getTimedesc(seconds);
    const auto face = fmt::format("{:02}:{:02}", parts.minutes, toInt(parts.seconds));
    return isShort ? face : fmt::format("{:02}:{}", parts.hours, face);
}

// 121 seconds left count as 2 periods, 120 as 1, and an end already passed as 0.
int getClearCdHost(double endTime, double serverTime) {
    constexpr int PERIOD = 2 * Time::MINUTE;
    return std::max(0, ceilToInt((endTime - serverTime) / PERIOD));
}

}  // namespace utility
