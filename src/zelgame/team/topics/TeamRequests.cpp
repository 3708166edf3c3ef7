/*
 * Turns calls from windows and packet handlers into messages to the server. Requests whose outcome
 * matters later, such as creating, joining, accepting an invitation or matching, first leave a
 * note in the team store, so that it is there when the reply is handled. Three requests can be
 * held back here: an application to team 0, an invitation to a full team, and a team state equal
 * to the last one sent.
 */
#include "zelgame/team/topics/TeamRequests.h"

#include <utility>

#include "core/utils/Lang.h"
#include "protocol/TeamProtocol.h"
#include "texts/team.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/tip/TipController.h"

namespace {

int ownMinLevel() {
    return TeamDefine::defaultMinLevel(MainPlayData::get().getLevel());
}

bool takesWholeRange(int target) {
    return target == TeamDefine::Free || target == TeamDefine::ManyRing;
}

}  // namespace

void TeamRequests::reqCreateTeam(int target, std::optional<int> maxLevel) {
    getModel().setCreateTeamState(true);
    // For the two targets that take the whole range a given upper bound is ignored. With maxLevel
    // 60 such a target still sends TeamMaxLv, while another target sends 60, or TeamMaxLv when
    // none was given.
    const int highest = takesWholeRange(target) ? TeamDefine::TeamMaxLv : maxLevel.value_or(TeamDefine::TeamMaxLv);
    sendNetMsg(CS_CREATE_TEAM{.mission = target, .min_lv = ownMinLevel(), .max_lv = highest});
}

void TeamRequests::reqTeamList(int page, int target) {
    sendNetMsg(CS_TEAM_LIST{.page = page, .mission = target});
}

void TeamRequests::reqTeamInfo(int value) {
    sendNetMsg(CS_TEAM_INFO{.value = value});
}

void TeamRequests::reqTeamChangeleader(const std::string& playerId) {
    sendNetMsg(CS_TEAM_CHANGE_LEADER{.player_id = playerId});
}

void TeamRequests::reqTeamDelete(const std::string& playerId, int flag) {
    sendNetMsg(CS_TEAM_DELETE{.player_id = playerId, .flag = flag});
}

void TeamRequests::reqTeamApply(std::int64_t teamId) {
    // Id 0 stops before the join flag is set, so no flag is left waiting for a reply that can't
    // come.
    if (teamId == 0) return;
    getModel().setJoinTeamState(true);
    sendNetMsg(CS_TEAM_APPLY{.team_id = teamId});
}

void TeamRequests::reqTeamAgreeApply(const std::string& playerId) {
    sendNetMsg(CS_TEAM_AGREE_APPLY{.player_id = playerId});
}

void TeamRequests::reqTeamRefuseApply(const std::vector<std::string>& playerIds) {
    sendNetMsg(CS_TEAM_REFUSE_APPLY{.player_ids = playerIds});
}

void TeamRequests::reqTeamMatching(int target) {
    getModel().setMatchState(true);
    getModel().setMatchType(target);
    sendNetMsg(CS_TEAM_MATCHING{.mission = target});
}

void TeamRequests::reqCancelTeamMatching() {
    // Cleared at once, without waiting for the server to confirm.
    getModel().setMatchState(false);
    sendNetMsg(CS_TEAM_CANCLE_MATCHING{});
}

void TeamRequests::reqTeamAutoAgree(int flag) {
    sendNetMsg(CS_TEAM_AUTO_AGREE{.flag = flag});
}

void TeamRequests::reqTeamTevieMission(int target, std::optional<int> minLevel, std::optional<int> maxLevel) {
    int lowest = minLevel.value_or(ownMinLevel());
    int highest = maxLevel.value_or(TeamDefine::TeamMaxLv);
    // The two bounds may arrive in either order: 80 and 60 are sent as 60 and 80. The swap comes
    // after the defaults, so it also covers a default that lands on the wrong side of a given
    // bound.
    if (highest < lowest) std::swap(lowest, highest);
    sendNetMsg(CS_TEAM_REVISE_MISSION{.mission = target, .min_lv = lowest, .max_lv = highest});
}

void TeamRequests::reqTeamInvite(const std::string& playerId) {
    if (getModel().checkTeamFull()) return TipController::get().showMsgOnNode(lang(text::TeamIsFull));
    sendNetMsg(CS_TEAM_INVITE{.player_id = playerId});
}

void TeamRequests::reqAgreeInvite(const std::string& inviterId) {
    getModel().setAgreeInviteState(true);
    sendNetMsg(CS_TEAM_AGREE_INVITE{.inviter_id = inviterId});
}

void TeamRequests::reqRefuseInvite(const std::string& inviterId) {
    sendNetMsg(CS_TEAM_REFUSE_INVITE{.inviter_id = inviterId});
}

void TeamRequests::reqRectuit() {
    sendNetMsg(CS_TEAM_RECRUIT{});
}

void TeamRequests::reqChangeTeamState(int state) {
    // Callers may ask as often as they like, since only a change is sent. The starting value -1
    // lets a first request for state 0 through. The state is remembered when sent, not when
    // confirmed.
    if (state == _teamState) return;
    _teamState = state;
    sendNetMsg(CS_UP_TASK_STATE{.state = state});
}

void TeamRequests::resetApplyState() {
    getModel().setJoinTeamState(false);
}
