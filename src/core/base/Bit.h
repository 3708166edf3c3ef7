// The 32-bit operations that differ from the language's own, and bits as a list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bit {

constexpr int WIDTH = 32;
/// Zeros and ones, the most significant first.
using List = std::array<int, WIDTH>;

/// A number above the range gives all ones, a negative one all zeros.
List d2b(std::int64_t number);
std::uint32_t b2d(const List& bits);
std::string tostring(const List& bits);

/// These two give 0 unless the count is from 1 to 31.
constexpr std::uint32_t _lshift(std::uint32_t value, int count) {
    return count >= 1 && count < WIDTH ? value << count : 0;
}
constexpr std::uint32_t _rshift(std::uint32_t value, int count) {
    return count >= 1 && count < WIDTH ? value >> count : 0;
}

}  // namespace bit
