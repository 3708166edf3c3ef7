// Keeps the team store in step with the server's team packets, and tells the player and the team channel.
#pragma once

#include "core/mvc/BaseController.h"
#include "zelgame/tip/topics/ToldMessage.h"

class TeamModel;
struct SC_TEAM_APPLY;
struct SC_TEAM_AUTO_AGREE;
struct SC_TEAM_CANCLE_MATCHING;
struct SC_TEAM_CHANGE_LEADER;
struct SC_TEAM_DELETE;
struct SC_TEAM_DISMISS;
struct SC_TEAM_INFO;
struct SC_TEAM_INVITE;
struct SC_TEAM_LIST;
struct SC_TEAM_MATCHING;
struct SC_TEAM_MEMBER_ATTR;
struct SC_TEAM_MEMBER_UPDATE;
struct SC_TEAM_REVISE_MISSION;

class TeamPackets : public Topic<TeamPackets, TeamModel> {
public:
    void disconnect() override;
    void reconnect() override;
    void backLogin() override;

    void onSCTeamList(const SC_TEAM_LIST& packet);
    void onSCTeamInfo(const SC_TEAM_INFO& packet);
    void onSCTeamMemberUpdate(const SC_TEAM_MEMBER_UPDATE& packet);
    void onSCTeamDelete(const SC_TEAM_DELETE& packet);
    void onSCTeamDismiss(const SC_TEAM_DISMISS& packet);
    void onSCTeamChangeLeader(const SC_TEAM_CHANGE_LEADER& packet);
    void onSCTeamApply(const SC_TEAM_APPLY& packet);
    void onSCTeamAutoAgree(const SC_TEAM_AUTO_AGREE& packet);
    void onSCTeamReviseMission(const SC_TEAM_REVISE_MISSION& packet);
    void onSCTeamInvite(const SC_TEAM_INVITE& packet);
    void onSCTeamMatching(const SC_TEAM_MATCHING& packet);
    void onSCTeamCancleMatching(const SC_TEAM_CANCLE_MATCHING& packet);
    void onSCTeamMemberAttr(const SC_TEAM_MEMBER_ATTR& packet);

private:
    void addAllGlobalEventHandler() override;
    /// What the player's leaving and a dissolution have in common.
    void dissolve();
    void onBecameLeader();
    void tellApplications();

    /// That matching has begun or ended, taken back while it still shows once a team forms.
    ToldMessage _matching;
};
