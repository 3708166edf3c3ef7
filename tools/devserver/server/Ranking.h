// How the server orders what it ranks: players, guilds or bots by a value.
#pragma once

#include <algorithm>
#include <functional>

namespace dev {

/// Orders a ranking by the value that `value` reads from each entry: the highest first, and equal values in the order
/// in which they were found, so that a ranking built in a fixed order comes out the same each time.
template <class List, class Value>
void rankHighestFirst(List& list, Value value) {
    std::ranges::stable_sort(list, std::ranges::greater{}, value);
}

}  // namespace dev
