/*
 * Finds the first award whose item belongs to a given ranking kind.
 */
#include "zelgame/towerPVP/model/TowerPVPLookTypes.h"

#include <algorithm>

#include "schema/activity_all.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

namespace TowerPVPLookTypes {

std::optional<int> firstMatch(const std::vector<ActivityAward>& awards, int lookType) {
    const auto found = std::ranges::find_if(awards, [lookType](const ActivityAward& award) {
        return OpenActivityDefine::isRankActivitySpecialProp(lookType, award.tid);
    });
    // No match, or an empty list, gives an empty result, because 0 is already a valid position.
    if (found == awards.end()) return std::nullopt;
    return static_cast<int>(found - awards.begin());
}

}  // namespace TowerPVPLookTypes
