// Sums of the amounts that characters keep: money, scores and experience.
#pragma once

#include <cstdint>
#include <limits>

namespace dev {

/// Stops at the limits instead of wrapping: a balance at the top stays there, and a sum of prices too great to pay
/// is refused rather than taken for a small one.
constexpr std::int64_t cappedSum(std::int64_t augend, std::int64_t addend) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(augend, addend, &sum)) return sum;
    return addend > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace dev
