// What the first-seven-days pages share: the claim button's look by a row's state, the end of the activities, the
// awards as cells, and the go button that leads to the day's feature.
#pragma once

#include <cstdint>
#include <optional>

#include "zelgame/common/AwardRowPage.h"
#include "zelgame/openactivity/model/OpenActivityAwardRow.h"

namespace OpenActivityRowFaces {

/// As the family's `claimFace`, but a claimed row keeps its grey, untouchable button reading "claimed".
AwardRowFace greyWhenClaimed(int state);
/// Local midnight after the seventh open day; none once the activities are over.
std::optional<std::int64_t> endTime();

/// A day's feature and the function row whose level it asks for.
struct DayLink {
    int source = 0;
    int gateRow = 0;
};
/// Opens the link when the player's level reaches the gate's and closes the frame; else says the function is shut.
void goTo(const DayLink& link);

}  // namespace OpenActivityRowFaces
