// The leader's call to gather, and a member's answer to it.
#pragma once

#include "core/mvc/BaseController.h"

class TeamModel;
struct SC_TEAM_CONCENTRATE;

class TeamGathering : public Topic<TeamGathering, TeamModel> {
public:
    static constexpr int QUESTION_SECONDS = 10;

    /// Kind 1 calls the members, kind 2 asks where the leader is; flag 1 marks the ring team task.
    void reqTeamConcentrate(int kind, int flag, bool showTip);
    /// A call from a member of the own team: asks the player whether to go to the leader.
    void onGatherCall(const SC_TEAM_CONCENTRATE& call);

private:
    static void goToLeader(const SC_TEAM_CONCENTRATE& call);
};
