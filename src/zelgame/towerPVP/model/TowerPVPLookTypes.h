// Which award of the entry window a first days' ranking points the player to.
#pragma once

#include <optional>
#include <vector>

struct ActivityAward;

namespace TowerPVPLookTypes {

/// The position, from 0, of the first award that matches.
std::optional<int> firstMatch(const std::vector<ActivityAward>& awards, int lookType);

}  // namespace TowerPVPLookTypes
