// Sends the team's requests, filling in what the player's level decides.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"

class TeamModel;

// Besides sending, several of these methods write to the team store they share with the packet
// handlers, so a call can change state before any reply.
class TeamRequests : public Topic<TeamRequests, TeamModel> {
public:
    // An empty maxLevel means the highest level there is; the lower bound follows from the
    // player's own level.
    void reqCreateTeam(int target, std::optional<int> maxLevel);
    void reqTeamList(int page, int target);
    void reqTeamInfo(int value);
    void reqTeamChangeleader(const std::string& playerId);
    void reqTeamDelete(const std::string& playerId, int flag);
    void reqTeamApply(std::int64_t teamId);
    void reqTeamAgreeApply(const std::string& playerId);
    void reqTeamRefuseApply(const std::vector<std::string>& playerIds);
    void reqTeamMatching(int target);
    void reqCancelTeamMatching();
    void reqTeamAutoAgree(int flag);
    // Empty bounds take the player's default minimum and the highest level; reversed bounds are
    // put in order.
    void reqTeamTevieMission(int target, std::optional<int> minLevel, std::optional<int> maxLevel);
    void reqTeamInvite(const std::string& playerId);
    void reqAgreeInvite(const std::string& inviterId);
    void reqRefuseInvite(const std::string& inviterId);
    void reqRectuit();
    // Sends nothing when the state equals the last one sent.
    void reqChangeTeamState(int state);
    void resetApplyState();

private:
    /// The last team-task state sent; it outlives a return to login.
    int _teamState = -1;
};
