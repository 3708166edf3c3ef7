/*
 * Works by shifting one digit at a time, so 5 becomes 29 zeros followed by 1, 0, 1.
 */
#include "core/base/Bit.h"

#include <algorithm>

bit::List bit::d2b(std::int64_t number) {
    const std::int64_t value = std::clamp<std::int64_t>(number, 0, UINT32_MAX);
    List bits{};
    for (int i = 0; i < WIDTH; ++i) bits[i] = static_cast<int>(value >> (WIDTH - 1 - i) & 1);
    return bits;
}

std::uint32_t bit::b2d(const List& bits) {
    std::uint32_t value = 0;
    // A digit other than 1 counts as 0, so it cannot spill into its neighbours.
    for (const int digit : bits) value = value << 1 | (digit == 1 ? 1 : 0);
    return value;
}

std::string bit::tostring(const List& bits) {
    std::string text;
    for (const int digit : bits) text += digit == 1 ? '1' : '0';
    return text;
}
