/*
 * Holds one page of hall teams per target and sorts each page for display. A new list replaces its
 * target's page whole.
 */
#include "zelgame/team/model/TeamHallPages.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Log.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/team/TeamDefine.h"

void TeamHallPages::reset() {
    _pages.clear();
    for (int target = 0; target < TeamDefine::TargetCount; ++target) _pages[target] = {};
}

void TeamHallPages::clearTeamList(std::optional<int> target) {
    // Without a target the pages themselves go; with one, an empty page stays in its place.
    if (!target) return _pages.clear();
    _pages[*target] = {};
}

Ptr<const TeamHallPage> TeamHallPages::getTabTeamList(int target) const {
    return findIn(_pages, target);
}

void TeamHallPages::updateTeamList(int page, int totalPage, int target, const std::vector<TeamHallEntry>& entries) {
    const bool isKnownTarget = target >= 0 && target < TeamDefine::TargetCount;
    if (!isKnownTarget) return log_warn("a hall list for target {}, which has no page", target);
    TeamHallPage& shown = _pages[target] = {};
    for (const TeamHallEntry& entry : entries) {
        // A team that appears twice in one answer is updated in place, so it shows once.
        const auto known = std::ranges::find(shown.teamClassList, entry.id, &TeamVo::id);
        if (known != shown.teamClassList.end()) {
            known->parseServerData(entry);
        } else {
            shown.teamClassList.emplace_back().parseServerData(entry);
        }
    }
    // An empty answer leaves the fresh page's default page numbers and mission.
    if (!entries.empty()) {
        shown.curPage = page;
        shown.totalPage = totalPage;
        shown.mission = target;
    }
    order(shown.teamClassList);
}

void TeamHallPages::order(std::vector<TeamVo>& teams) {
    // A strict weak order: open before full; among open ones the task state, then the member count, descending.
    const auto rank = [](const TeamVo& team) {
        const bool isFull = team.isFull();
        // Negation makes higher values come first: state 1 with one member (false, -1, -1)
        // precedes state 0 with two (false, 0, -2). Full teams all rank equal, so their order
        // among themselves is not fixed.
        return std::make_tuple(isFull, isFull ? 0 : -team._teamState, isFull ? 0 : -team.member_num);
    };
    std::ranges::sort(teams, [&](const TeamVo& a, const TeamVo& b) { return rank(a) < rank(b); });
}
