// Unit prices of the market, worked in whole tenths so that an exact tenth is never rounded up.
#pragma once

#include <cstdint>
#include <string>

namespace MarketPrices {

/// The quotient taken up to the next tenth; empty for a count of 0 or less.
std::string unitPriceText(std::int64_t total, std::int64_t count);
/// The same in tenths.
std::int64_t unitTenths(std::int64_t total, std::int64_t count);
/// A reference price in hundredths, taken up to the next tenth.
inline std::int64_t referenceTenths(std::int64_t hundredths) {
    return unitTenths(hundredths, 100);
}
/// The total of so many at a unit price in tenths, taken up to the next whole number.
std::int64_t totalAt(std::int64_t unitTenths, std::int64_t count);

}  // namespace MarketPrices
