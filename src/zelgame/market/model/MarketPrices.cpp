/*
 * Works prices in whole tenths with integer division taken upward, and writes them as text with
 * one decimal.
 */
#include "zelgame/market/model/MarketPrices.h"

#include <fmt/format.h>

#include "platform/base/Numbers.h"

namespace MarketPrices {
namespace {

constexpr std::int64_t TENTHS = 10;

std::int64_t ceilDiv(std::int64_t dividend, std::int64_t divisor) {
    // Negating around the floor rounds up: 100 by 3 is -floorDiv(-100, 3) = 34.
    return -floorDiv(-dividend, divisor);
}

}  // namespace

std::int64_t unitTenths(std::int64_t total, std::int64_t count) {
    return count > 0 ? ceilDiv(total * TENTHS, count) : 0;
}

std::string unitPriceText(std::int64_t total, std::int64_t count) {
    if (count <= 0) return {};
    const std::int64_t tenths = unitTenths(total, count);
    const std::int64_t whole = floorDiv(tenths, TENTHS);
    const std::int64_t part = floorMod(tenths, TENTHS);
    // The floor splits -15 into whole -2 and part 5, so the sign is written apart to give -1.5.
    if (tenths < 0 && part != 0) return fmt::format("-{}.{}", -(whole + 1), TENTHS - part);
    return fmt::format("{}.{}", whole, part);
}

std::int64_t totalAt(std::int64_t unitTenths, std::int64_t count) {
    return ceilDiv(unitTenths * count, TENTHS);
}

}  // namespace MarketPrices
