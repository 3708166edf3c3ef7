// The sums of the XP call: where its figures come out, and which of them attacks whom.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

namespace XPCallPlan {

constexpr int PetTotalCount = 6;

/// From the player, for the figure with that index among `count`.
engine::Vec2 ringOffset(int index, int count);

struct Candidate {
    std::string id;
    /// From the player.
    double distance = 0;
};

/// One id for each figure, or none at all. Near targets go first when there are too many; too few are used again.
std::vector<std::string> dealTargets(const std::vector<Candidate>& candidates, int figureCount);

}  // namespace XPCallPlan
