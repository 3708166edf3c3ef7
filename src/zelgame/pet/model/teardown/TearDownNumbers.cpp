/*
 * Shortens a number by whole division, so digits are cut off and not rounded.
 */
#include "zelgame/pet/model/teardown/TearDownNumbers.h"

#include <fmt/format.h>

namespace TearDownNumbers {
namespace {

constexpr std::int64_t HUNDRED_MILLION = 100000000;
constexpr std::int64_t TEN_THOUSAND = 10000;
constexpr std::int64_t THOUSAND = 1000;
constexpr std::int64_t WITH_DECIMAL_UP_TO = 1000000;

}  // namespace

std::string shortNumber(std::int64_t number) {
    if (number >= HUNDRED_MILLION) return fmt::format("{}亿", number / HUNDRED_MILLION);
    if (number < TEN_THOUSAND) return std::to_string(number);
    // For 15999 the remainder 5999 gives the digit 5, so "1.5万".
    const std::int64_t thousands = number % TEN_THOUSAND / THOUSAND;
    // Above a million the digit is dropped: 1005000 shows as "100万".
    if (thousands > 0 && number <= WITH_DECIMAL_UP_TO) return fmt::format("{}.{}万", number / TEN_THOUSAND, thousands);
    return fmt::format("{}万", number / TEN_THOUSAND);
}

}  // namespace TearDownNumbers
