// How the server orders what it ranks: players, guilds or bots by a value.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>

#include "platform/base/Ptr.h"

namespace dev {

/// Orders a ranking by the value that `value` reads from each entry: the highest first, and equal values in the order
/// in which they were found, so that a ranking built in a fixed order comes out the same each time.
template <class List, class Value>
void rankHighestFirst(List& list, Value value) {
    std::ranges::stable_sort(list, std::ranges::greater{}, value);
}

/// The first band of a rank table that holds the rank, whose first and last ranks `first` and `last` read from a row;
/// none when no band does.
template <class Rows, class First, class Last>
auto bandOfRank(const Rows& bands, int rank, First first, Last last) {
    using Row = std::remove_cvref_t<decltype(*std::begin(bands))>;
    for (const Row& band : bands) {
        if (std::invoke(first, band) <= rank && rank <= std::invoke(last, band)) return Ptr<const Row>(&band);
    }
    return Ptr<const Row>();
}

}  // namespace dev
