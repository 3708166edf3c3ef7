// The player's own team: its settings, its members in order (leader first, then by join time) and the follow index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/team/model/TeamMemberVo.h"

struct TeamInfoRecord;
struct TeamMemberEntry;

using TeamMembers = std::vector<Shared<TeamMemberVo>>;

class OwnTeam {
public:
    std::int64_t selfTeamID = 0;  // 0: no team
    int selfIs_agree = 0;
    int selfTarget = 1;
    int _minLv = 0;
    int _maxLv = 0;
    int TeamFollowState = 0;
    std::string leaderId{};
    int followIndex = 1;

    void teamInfo(const TeamInfoRecord& team, const std::vector<TeamMemberEntry>& members);
    void teamMemberUpdate(std::int64_t teamId, const TeamMemberEntry& entry);
    void updateTeamMemberDelete(const std::string& playerId, const std::string& newLeaderId);
    void updateChangeLeader(const std::string& newLeaderId);
    /// Forgets the team and its members; the follow state and index stay for the caller.
    void removeSelfTeamInfo();
    /// Leader first, then by join time; the leader's id and the follow index follow the order.
    void teamMemberSort();

    /// The records are shared and updated in place.
    const TeamMembers& members() const { return _members; }
    /// The ids of every member, as they stand.
    std::vector<std::string> memberIds() const;
    Ptr<TeamMemberVo> getSelfTeamMember(const std::string& playerId) const;
    Ptr<TeamMemberVo> getLeader() const;
    Ptr<TeamMemberVo> self() const;

    bool isHasTeam() const { return !_members.empty(); }
    bool isSelfLeader() const;
    int getTeamMemberNum() const { return static_cast<int>(_members.size()); }
    bool checkTeamFull() const;
    bool checkLeaderOnLine() const;
    bool checkSomeoneInTeam(const std::string& playerId) const { return bool(getSelfTeamMember(playerId)); }
    bool checkSomeoneOnline(const std::string& playerId) const;
    bool checkAllPlayerFollow() const;

private:
    /// Adds or updates one member; tells of a new one.
    void merge(const TeamMemberEntry& entry);

    TeamMembers _members;
};
