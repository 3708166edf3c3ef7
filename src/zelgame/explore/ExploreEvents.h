// What the pets' expeditions report.
#pragma once

#include <optional>
#include <vector>

namespace Event {

/// The scenes changed; a partial update names the scenes it carried.
struct ExploreUpdateMyRoom {
    std::optional<std::vector<int>> exploreIdList;
};

struct ExploreUpdatePanel {};

/// A new event of a scene; both 0 after a claim.
struct ExploreAwardEvent {
    int explore_id = 0;
    int explore_target_id = 0;
};

struct ExploreUpdateSubtype {};

}  // namespace Event
