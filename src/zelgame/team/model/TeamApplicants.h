// The players who applied to the own team and wait for the leader.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/team/model/TeamMemberVo.h"

struct TeamMemberEntry;

class TeamApplicants {
public:
    /// New applicants go to the end; known ones are updated in place.
    void updateTeamApplyList(const std::vector<TeamMemberEntry>& entries);
    /// Ids that are not listed are logged and change nothing.
    void updateTeamApplyDleList(const std::vector<std::string>& playerIds);
    void clearTeamApplyList() { _applicants.clear(); }
    Ptr<TeamMemberVo> getApplyListMember(const std::string& playerId) const;
    bool checkApplyList() const { return !_applicants.empty(); }
    const std::vector<Shared<TeamMemberVo>>& list() const { return _applicants; }

private:
    std::vector<Shared<TeamMemberVo>> _applicants;
};

/// The team requests whose answer will be a team report.
struct TeamPendingFlags {
    bool _reqCreateTeam = false;
    bool _reqJoinTeam = false;
    bool _requestmatching = false;
    bool _agreeInviteState = false;
    int _matchType = 0;

    bool any() const { return _reqCreateTeam || _reqJoinTeam || _requestmatching || _agreeInviteState; }
    void clear() { _reqCreateTeam = _reqJoinTeam = _requestmatching = _agreeInviteState = false; }
};
