// How the main window shows a war: the look of a pair's item, or of the ownerless territory's, and which time of the
// cycle its countdown runs to.
#pragma once

#include <optional>

#include "protocol/AreaWarProtocol.h"

namespace AreaWarItemLooks {

/// The looks of an item, by number.
enum Look : int { Station = 0, Fight = 1, NoContest = 2, Occupy = 3, Prepare = 4 };
/// The time of the cycle that a countdown runs to; a held territory is stationed at again at the stationing time.
enum class Target { Station, Restation, WarOpens, WarEnds };

struct ItemLook {
    Look look = Prepare;
    /// Without one the item shows no countdown.
    std::optional<Target> target;
    bool fights = false;

    bool operator==(const ItemLook&) const = default;
};

/// A pair's item, from its two territories' records; only the first's state decides.
ItemLook ofPair(const std::optional<TerritoryRecord>& first, const std::optional<TerritoryRecord>& second);
/// The ownerless territory's item; `firstOccupied` is whether territory 1 is held.
ItemLook ofNoMaster(const std::optional<TerritoryRecord>& area, bool firstOccupied);

}  // namespace AreaWarItemLooks
