// The ways to raise a rank activity's measure: the link strip from three comma lists, and where each link leads.
#pragma once

#include <string>
#include <vector>

class BaseView;
struct RankActivityTarget;

struct RankActivityLink {
    std::string text;
    int linkId = 0;
    int icon = 0;
};

namespace RankActivityLinks {

/// One link where all three lists have a piece at that place and the id and icon are whole numbers.
std::vector<RankActivityLink> of(const RankActivityTarget& first);
/// Follows a link for the shown rank type; the window closes where the link says so. False when nothing opened.
bool follow(int linkId, int rankType, BaseView& window);

}  // namespace RankActivityLinks
