// The controller of the player's team: requests, queries and windows. Its packets, following, gathering, the
// map-change gate and the member menu are topics of their own, which these entries call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

class TeamModel;
struct TeamMemberVo;
struct TeamVo;

class TeamController : public Controller<TeamController, TeamModel> {
public:
    // Windows.
    /// Opens the own-team window unless it is open.
    void openTeamUI();
    /// The hall, on the page of that name ("All" or "LOOK"), once the team function is open.
    void openTeamHallUI(const std::string& pageName = "All");
    void openTeamInviteUI();
    void openTeamApplyUI();
    void openTeamTargetUI();
    void closeTeamUI();
    void closeTeamHallUI();
    void closeTeamTargetUI();

    // Queries.
    bool isHasTeam() const;
    bool isSelfLeader() const;
    int getTeamMemberNum() const;
    int getTeamTarget() const;
    bool isRingTeam() const;
    bool isRunRing() const { return isRingTeam(); }
    bool isFreedomTeam() const;
    bool isTeamer(const std::string& playerId) const;
    bool checkMemberFull() const;
    /// Another member than the player is online.
    bool checkMemberOnLine() const;
    bool checkLeaderOnLine() const;
    bool isSelfFollowState() const;
    std::string getStrMissionByType(int target) const;
    bool checkTeamApplyRedDoc() const;
    /// False in a dungeon, where invitations and calls are not asked.
    bool checkShowTips() const;

    // Requests.
    /// The lowest level is the player's to the ten below; the highest is 200 for the free and ring targets.
    void reqCreateTeam(int target, std::optional<int> maxLevel = {});
    void reqTeamList(int page, int target);
    void reqTeamInfo(int value);
    void reqTeamChangeleader(const std::string& playerId);
    /// The player's own id leaves the team; another member's removes that member.
    void reqTeamDelete(const std::string& playerId, int flag = 1);
    void reqTeamApply(std::int64_t teamId);
    void reqTeamAgreeApply(const std::string& playerId);
    void reqTeamRefuseApply(const std::vector<std::string>& playerIds);
    void reqTeamMatching(int target);
    void reqCancelTeamMatching();
    void reqTeamAutoAgree(int flag);
    void reqTeamTevieMission(int target, std::optional<int> minLevel = {}, std::optional<int> maxLevel = {});
    void reqTeamInvite(const std::string& playerId);
    void reqAgreeInvite(const std::string& inviterId);
    void reqRefuseInvite(const std::string& inviterId);
    void reqRectuit();
    /// Sent only when it changes.
    void reqChangeTeamState(int state);
    void resetApplyState();

    // Following, gathering and the gate.
    void reqTeamFollowState(int state);
    void reqTeamConcentrate(int kind, int flag = 0, bool showTip = true);
    void reqFlyToLeader(int mapId, engine::Vec2 point);
    void startFollowCheck();
    void stopFollowCheck();
    /// The player follows the leader on a normal map, so his own moves are refused.
    bool getSceneFollowState() const;
    bool checkDistanceWithLeader(bool screenOnly = false) const;
    bool checkNeedCallMember() const;
    /// Runs `proceed` at once, or after the player agreed to leave a ring team; `declined` when he would not.
    void checkChangeMapAsk(Callback<> proceed = {}, std::string text = {}, Callback<> declined = {});

    /// The player menu on a member, or on a hall team's leader.
    void showTeamerOperate(const TeamMemberVo& member);
    void showTeamerOperate(const TeamVo& team);
};
