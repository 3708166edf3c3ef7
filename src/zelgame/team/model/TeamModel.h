// The client's copy of the player's team, of its applicants and of the team hall; only team packets change it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/team/model/OwnTeam.h"
#include "zelgame/team/model/TeamApplicants.h"
#include "zelgame/team/model/TeamHallPages.h"

// A front for four parts that hold all the state declared here; most methods hand the call to one
// of them. The parts are public, and some topics read fields such as the leader's id or the follow
// index from the team directly. A new part also needs its line in clearData(), or its state would
// outlive the team.
class TeamModel : public BaseModel {
public:
    TeamHallPages hall;
    OwnTeam team;
    TeamApplicants applicants;
    // Holds the request flags and the match target; clearData() puts them back together.
    TeamPendingFlags pending;

    // The hall.
    void updateTeamList(int page, int totalPage, int target, const std::vector<TeamHallEntry>& entries) {
        hall.updateTeamList(page, totalPage, target, entries);
    }
    // The result may be empty, so test it before reading the page.
    Ptr<const TeamHallPage> getTabTeamList(int target) const { return hall.getTabTeamList(target); }
    void clearTeamList(std::optional<int> target = {}) { hall.clearTeamList(target); }

    // The own team.
    void teamInfo(const TeamInfoRecord& record, const std::vector<TeamMemberEntry>& members) {
        team.teamInfo(record, members);
    }
    void teamMemberUpdate(std::int64_t teamId, const TeamMemberEntry& entry) { team.teamMemberUpdate(teamId, entry); }
    void updateTeamMemberDelete(const std::string& playerId, const std::string& leaderId) {
        team.updateTeamMemberDelete(playerId, leaderId);
    }
    void updateChangeLeader(const std::string& leaderId) { team.updateChangeLeader(leaderId); }
    /// Passes the changes to that member's record; nothing for a player who is not a member.
    void UpdateTeamerAttr(const std::string& playerId, const std::vector<TeamAttrEntry>& changes);
    void removeSelfTeamInfo() { team.removeSelfTeamInfo(); }
    /// Everything back to the start; the former members are told.
    void clearData();

    // isRingTeam() and isFreedomTeam() compare this value on each call, so a new target changes
    // their answers at once; no event is fired here.
    void setTeamTarget(int target) { team.selfTarget = target; }
    int getTeamTarget() const { return team.selfTarget; }
    // The two level bounds are stored independently and as given; neither setter looks at the
    // other bound.
    void setMinLv(int level) { team._minLv = level; }
    int getMinLv() const { return team._minLv; }
    void setMaxLv(int level) { team._maxLv = level; }
    int getMaxLv() const { return team._maxLv; }
    // The player's own follow state, kept apart from the state in his member record.
    // isSelfFollowState() reads this one, TeamFollowing::getSceneFollowState() reads the record,
    // and a follow packet for the player updates both.
    void setTeamFollow(int state) { team.TeamFollowState = state; }
    int getTeamFollow() const { return team.TeamFollowState; }

    std::int64_t getSelfTeamID() const { return team.selfTeamID; }
    // A reference, not a copy: do not hold it across a change of the team. Copy what is needed
    // first, as clearData() does with the ids.
    const TeamMembers& getSelfTeamMemberList() const { return team.members(); }
    // Const only for the model: the record behind the pointer can be changed, which is how
    // attribute and follow updates reach it. It is empty for a player who is not a member.
    Ptr<TeamMemberVo> getSelfTeamMember(const std::string& playerId) const { return team.getSelfTeamMember(playerId); }
    // May be empty, so callers test it or rely on a check that has already done so.
    Ptr<TeamMemberVo> getLeader() const { return team.getLeader(); }
    bool isHasTeam() const { return team.isHasTeam(); }
    bool isSelfLeader() const { return team.isSelfLeader(); }
    // The gather request counts on the player being included: below 2 there is nobody else to
    // call.
    int getTeamMemberNum() const { return team.getTeamMemberNum(); }
    bool checkTeamFull() const { return team.checkTeamFull(); }
    bool isRingTeam() const;
    bool isFreedomTeam() const;
    bool isSelfFollowState() const;
    bool checkLeaderOnLine() const { return team.checkLeaderOnLine(); }
    bool checkSomeoneInTeam(const std::string& playerId) const { return team.checkSomeoneInTeam(playerId); }
    bool checkSomeoneOnline(const std::string& playerId) const { return team.checkSomeoneOnline(playerId); }
    bool checkAllPlayerFollow() const { return team.checkAllPlayerFollow(); }

    // Applicants.
    void updateTeamApplyList(const std::vector<TeamMemberEntry>& entries) { applicants.updateTeamApplyList(entries); }
    void updateTeamApplyDleList(const std::vector<std::string>& ids) { applicants.updateTeamApplyDleList(ids); }
    void clearTeamApplyList() { applicants.clearTeamApplyList(); }
    // Looks among the applicants, who are held apart from the members although both use the same
    // record type.
    Ptr<TeamMemberVo> getApplyListMember(const std::string& playerId) const {
        return applicants.getApplyListMember(playerId);
    }
    bool checkApplyList() const { return applicants.checkApplyList(); }

    // Requests waiting for a team report.
    void setCreateTeamState(bool state) { pending._reqCreateTeam = state; }
    bool getCreateTeamState() const { return pending._reqCreateTeam; }
    // Setting one flag leaves the other pending flags as they are.
    void setJoinTeamState(bool state) { pending._reqJoinTeam = state; }
    bool getJoinTeamState() const { return pending._reqJoinTeam; }
    void setMatchState(bool state) { pending._requestmatching = state; }
    bool getMatchState() const { return pending._requestmatching; }
    void setAgreeInviteState(bool state) { pending._agreeInviteState = state; }
    bool getAgreeInviteState() const { return pending._agreeInviteState; }
    // Separate from the matching flag: switching that flag off does not reset the target.
    void setMatchType(int target) { pending._matchType = target; }
    int getMatchType() const { return pending._matchType; }
};
