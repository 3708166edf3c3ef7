// An attribute update's value as the field that keeps it holds it.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

/// A value beyond the field's range stops at its limit rather than keep only its low bits.
template <std::integral Field>
constexpr Field attrValueAs(std::int64_t value) {
    using Limits = std::numeric_limits<Field>;
    return static_cast<Field>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}
