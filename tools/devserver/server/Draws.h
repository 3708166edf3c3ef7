// The server's draws by weight: which prize a wheel, a box or a deal gives.
#pragma once

#include <optional>
#include <vector>

class Random;

namespace dev {

/// The position, from 1, of an entry drawn by its weight, where a weight below 0 counts as 0; none when every weight
/// is 0.
std::optional<int> drawByWeight(Random& random, const std::vector<int>& weights);

}  // namespace dev
