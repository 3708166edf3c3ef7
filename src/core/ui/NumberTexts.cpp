/*
 * Shortens numbers for display by picking a unit and dividing by it. Each public form sets its own
 * thresholds and its own rounding: whole and withTenths cut off by integer division, while
 * withHundredths rounds to the nearest. The remaining functions adapt numbers and names to fonts,
 * Chinese numerals and markup.
 */
#include "core/ui/NumberTexts.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace {

struct NumberUnit {
    std::int64_t size;
    std::string_view sign;

    std::string whole(std::int64_t number) const { return fmt::format("{}{}", number / size, sign); }

    std::string withTenths(std::int64_t number) const {
        // The remainder is cut to one digit: 12,345 leaves 2,345, which divided by 1,000 gives 2
        // and so "1.2万". 10,999 gives 0 tenths and shows as "1万".
        const std::int64_t tenths = number % size / (size / 10);
        return tenths == 0 ? whole(number) : fmt::format("{}.{}{}", number / size, tenths, sign);
    }

    std::string withHundredths(std::int64_t number) const {
        // Rounds, so it can show more than there is: 19,999 becomes "2.00万".
        return fmt::format("{:.2f}{}", static_cast<double>(number) / static_cast<double>(size), sign);
    }
};

constexpr NumberUnit WAN{10'000, "万"};
constexpr NumberUnit YI{100'000'000, "亿"};
/// From this many of a unit on, the number is long enough without a decimal.
constexpr std::int64_t UNITS_WITHOUT_DECIMAL = 100;
constexpr std::int64_t FIRST_SHORTENED_FIGHT = 1'000'000;

constexpr std::array CHINESE_NUMERALS{"零",   "一",   "二",   "三",   "四",   "五",   "六",
                                      "七",   "八",   "九",   "十",   "十一", "十二", "十三",
                                      "十四", "十五", "十六", "十七", "十八", "十九", "二十"};

}  // namespace

std::string NumberTexts::toChangeNumber(std::int64_t number) {
    // Negative numbers also end here and are written in full, however large.
    if (number < WAN.size) return std::to_string(number);
    const NumberUnit& unit = number < YI.size ? WAN : YI;
    // 1,234,567 holds 123 whole units and becomes "123万"; 150,000,000 holds one 亿 and becomes
    // "1.5亿".
    return number / unit.size < UNITS_WITHOUT_DECIMAL ? unit.withTenths(number) : unit.whole(number);
}

std::string NumberTexts::toChangeNumberWithDot(std::int64_t number) {
    if (number < WAN.size) return std::to_string(number);
    return (number < YI.size ? WAN : YI).withHundredths(number);
}

std::string NumberTexts::toChangeFightShow(std::int64_t fight) {
    if (fight < FIRST_SHORTENED_FIGHT) return std::to_string(fight);
    return fight < YI.size ? WAN.whole(fight) : YI.withHundredths(fight);
}

std::string NumberTexts::getFightText(std::int64_t fight) {
    if (fight <= WAN.size) return std::to_string(fight);
    // Adding one less than the unit makes the division round up: 10,001 becomes 20,000 and shows
    // "2万", while 20,000 becomes 29,999 and stays "2万". The limits are inclusive, so exactly
    // 100,000,000 still reads "10000万".
    return fight <= YI.size ? WAN.whole(fight + WAN.size - 1) : YI.withHundredths(fight);
}

std::string NumberTexts::toChangeFntPoint(std::string number) {
    std::ranges::replace(number, '.', 'd');
    return number;
}

std::string NumberTexts::toChangeFntPoint(double number) {
    return toChangeFntPoint(numberText(number));
}

std::string NumberTexts::toChineseNumber(std::int64_t number) {
    // The range is checked before at(), so -1 or 21 gives an empty text rather than an exception.
    return number >= 0 && number < countOf(CHINESE_NUMERALS) ? CHINESE_NUMERALS.at(number) : "";
}

std::string NumberTexts::toChineseNumber(std::string_view number) {
    const auto value = parseInteger(number);
    return value ? toChineseNumber(*value) : "";
}

std::string NumberTexts::getPetReincarnationName(std::string_view name, int reincarnations) {
    // Three reincarnations of "Fox" give "3转*Fox"; with none the name stays bare.
    return reincarnations > 0 ? fmt::format("{}转*{}", reincarnations, name) : std::string(name);
}

std::string NumberTexts::getCenterText(std::string_view text) {
    return fmt::format("<font align='center'>{}</font>", text);
}
