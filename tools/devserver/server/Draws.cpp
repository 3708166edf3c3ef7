/*
 * Picks an entry by its share of the total weight, walking the list once.
 */
#include "devserver/server/Draws.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace dev {

std::optional<int> drawByWeight(Random& random, const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights) total += std::max(weight, 0);
    if (total <= 0) return std::nullopt;
    int roll = random.between(1, total);
    for (int position = 1; position <= static_cast<int>(weights.size()); ++position) {
        // Weights {2, 0, 3} with roll 3 leave 1, 1, then -2: position 3. A weight of 0 leaves the
        // roll above 0, so it is not drawn.
        roll -= std::max(weights.at(static_cast<std::size_t>(position - 1)), 0);
        if (roll <= 0) return position;
    }
    return std::nullopt;
}

}  // namespace dev
