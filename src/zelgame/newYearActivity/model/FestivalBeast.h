// The festival beast's awards, which its operating activity's display parameters carry as a JSON list.
#pragma once

#include <string_view>
#include <vector>

#include "protocol/ProtocolType.h"

namespace FestivalBeast {

/// `tid` and `num` may be numbers or numeric text; an entry without a readable template is logged and left out, and a
/// negative count reads as 0.
std::vector<RewardRecord> awardsOf(std::string_view awardList);
/// The awards of the beast's record as it stands; empty without one.
std::vector<RewardRecord> currentAwards();

}  // namespace FestivalBeast
