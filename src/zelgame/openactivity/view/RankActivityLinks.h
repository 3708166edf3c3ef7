// The ways to raise a rank activity's measure: the link strip from three comma lists, and where each link leads.
#pragma once

#include <vector>

#include "zelgame/common/WayLinks.h"

class BaseView;
struct RankActivityTarget;

namespace RankActivityLinks {

/// The ways of a target's three comma lists.
std::vector<IconWay> of(const RankActivityTarget& first);
/// Whether a link may be followed: its function is known and open, and a guild link needs a guild. Tells the
/// player why not.
bool mayFollow(int linkId);
/// Follows a link for the shown rank type; the window closes where the link says so. False when nothing opened.
bool follow(int linkId, int rankType, BaseView& window);

}  // namespace RankActivityLinks
