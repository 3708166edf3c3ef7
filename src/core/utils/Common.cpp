/*
 * Splits and spaces out text, rounds, and converts small numbers; the functions share no state.
 */
#include "core/utils/Common.h"

#include <array>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"

namespace Common {

std::vector<std::string> split(std::string_view text, std::string_view separator, int limit) {
    std::vector<std::string> pieces;
    // A limit below 1 means none. With limit 2, "a,b,c" gives "a" and "b".
    while (limit < 1 || countOf(pieces) < limit) {
        // An empty separator yields the whole text as one piece; searching for it would match at 0
        // and never advance.
        const auto end = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

std::string stringInsert(std::string_view text, std::string_view separator) {
    std::string spaced;
    for (const auto& character : Utf8::characters(text)) {
        if (!spaced.empty()) spaced += separator;
        spaced += character;
    }
    return spaced;
}

std::int64_t Rounding(double number) {
    const double below = std::floor(number);
    // Going through the floor sends negative halves up: -2.5 has the floor -3 and lies 0.5 above
    // it.
    return toInt<std::int64_t>(number - below >= 0.5 ? below + 1 : below);
}

std::optional<std::string> getChineseNum(int number) {
    constexpr std::array NUMERALS{"零", "一", "二", "三",   "四",   "五",   "六",   "七",
                                  "八", "九", "十", "十一", "十二", "十三", "十四", "十五"};
    if (number < 0 || number >= countOf(NUMERALS)) return std::nullopt;
    return NUMERALS[number];
}

std::vector<int> converIntToBin(std::int64_t number) {
    std::vector<int> digits;
    // 6 gives 0, 1, 1; a negative number gives no digits.
    for (; number > 0; number /= 2) digits.push_back(static_cast<int>(number % 2));
    return digits;
}

}  // namespace Common
