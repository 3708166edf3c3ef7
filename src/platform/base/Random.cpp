/*
 * Advances a 64-bit state by a fixed amount and mixes its bits into each draw, from which ranges
 * and fractions are cut.
 */
#include "platform/base/Random.h"

#include <random>

std::uint64_t Random::freshSeed() {
    std::random_device entropy;
    constexpr int HALF = 32;
    return (std::uint64_t{entropy()} << HALF) ^ entropy();
}

std::uint64_t Random::next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened before the subtraction: the full int range holds 2^32 values, more than an int can
    // count.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::unit() {
    // A double holds 53 bits exactly.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}
