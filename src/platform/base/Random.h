// Seeded random numbers (SplitMix64): one seed gives one sequence on every machine. Not for secrets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A seed of its own for each run, from the system's entropy: clients started in the same second must not share
    /// their sequences (and so, for one, offer every new player the same name).
    static std::uint64_t freshSeed();

    std::uint64_t next();
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From 0 up to, but not including, 1.
    double unit();
    double real(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double probability) { return unit() < probability; }

    /// One element of a list; throws when it is empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list.at(between(0, static_cast<int>(list.size()) - 1));
    }
    /// One element of a list, taken out of it, so that the next draw is among the others; throws when it is empty.
    template <class List>
    auto take(List& list) {
        const auto at = static_cast<std::size_t>(between(0, static_cast<int>(list.size()) - 1));
        auto taken = std::move(list.at(at));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        return taken;
    }

private:
    std::uint64_t _state;
};
