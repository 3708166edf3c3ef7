// Arithmetic that is defined for every input, numbers as text, and reading lists by the game's positions.
#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Ptr.h"

/// Cuts the fraction off and saturates at the type's limits; not-a-number is 0.
template <std::integral Integer = int>
constexpr Integer toInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <std::integral Integer = int>
Integer floorToInt(double value) {
    return toInt<Integer>(__builtin_floor(value));
}

template <std::integral Integer = int>
Integer ceilToInt(double value) {
    return toInt<Integer>(__builtin_ceil(value));
}

[[noreturn]] void throwDivisionByZero();

/// Division that rounds down. Throws on a divisor of 0.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> floorDiv(A dividend, B divisor) {
    if (divisor == 0) throwDivisionByZero();
    // The smallest value divided by -1 traps, while negating it wraps.
    if (divisor == -1) return -dividend;
    const bool roundedUp = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
    return dividend / divisor - (roundedUp ? 1 : 0);
}

/// The remainder of floorDiv: it has the divisor's sign.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> floorMod(A dividend, B divisor) {
    return dividend - floorDiv(dividend, divisor) * divisor;
}

/// `part / whole`, or the fallback when the whole is 0.
constexpr double ratioOr(double part, double whole, double fallback = 0) {
    return whole == 0 ? fallback : part / whole;
}

/// A number as a text shows it: its shortest form of at most 14 significant digits.
std::string numberText(double value);

// These take the whole text but for blanks around it, or give nothing.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

/// The element at a position counted from 1; empty when there is none.
template <class List>
auto findNth(List& list, std::int64_t position) {
    const bool isInside = position >= 1 && position <= std::ssize(list);
    return Ptr{isInside ? std::data(list) + (position - 1) : nullptr};
}

/// The element at a position counted from 1; throws when there is none.
template <class List>
auto& nth(List& list, std::int64_t position) {
    return *findNth(list, position);
}

/// A container's size in the type that the game counts in.
template <class Container>
constexpr int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}
