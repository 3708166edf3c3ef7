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
std::vector<RankActivityLink> of(const std::vector<std::string>& texts, const std::vector<std::string>& ids,
                                 const std::vector<std::string>& icons);
/// Whether a link may be followed: its function is known and open, and a guild link needs a guild. Tells the
/// player why not.
bool mayFollow(int linkId);
/// Follows a link for the shown rank type; the window closes where the link says so. False when nothing opened.
bool follow(int linkId, int rankType, BaseView& window);

}  // namespace RankActivityLinks
