// The team hall's pages, one a target: the teams of the last list that came for it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/team/model/TeamVo.h"

struct TeamHallEntry;

struct TeamHallPage {
    int curPage = 1;
    int mission = 1;
    int totalPage = 0;
    std::vector<TeamVo> teamClassList{};
};

class TeamHallPages {
public:
    TeamHallPages() { reset(); }

    /// Replaces the page of a target with the teams of one list, ordered for the hall. A target without a page is
    /// logged and changes nothing.
    void updateTeamList(int page, int totalPage, int target, const std::vector<TeamHallEntry>& entries);
    /// Empty after a clear of all pages, until the next list for the target.
    Ptr<const TeamHallPage> getTabTeamList(int target) const;
    /// With a target, that page starts again; without one, every page goes.
    void clearTeamList(std::optional<int> target = {});
    void reset();

    /// Open teams first; among them teams at the task first, then more members.
    static void order(std::vector<TeamVo>& teams);

private:
    std::map<int, TeamHallPage> _pages;
};
