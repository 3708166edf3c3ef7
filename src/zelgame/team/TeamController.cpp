/*
 * Entry point through which the rest of the game reaches the player's team; it keeps no state of
 * its own here. Queries read the model at the moment of the call, requests go to the TeamRequests
 * singleton, and following, gathering, map changes and the member menu go to their own topics.
 * Windows are opened and closed through the game's UI by type. A change to how a request or check
 * works therefore belongs in the topic or model, while this class fixes only the signatures and a
 * few fallbacks.
 */
#include "zelgame/team/TeamController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamFollowing.h"
#include "zelgame/team/topics/TeamGathering.h"
#include "zelgame/team/topics/TeamMapGate.h"
#include "zelgame/team/topics/TeamMenu.h"
#include "zelgame/team/topics/TeamRequests.h"
#include "zelgame/team/view/TeamApplyUI.h"
#include "zelgame/team/view/TeamFramUI.h"
#include "zelgame/team/view/TeamInviteUI.h"
#include "zelgame/team/view/TeamTargetUI.h"
#include "zelgame/team/view/TeamUI.h"

void TeamController::openTeamUI() {
    // Open windows are left alone, so a repeated call never reaches open() again. The other
    // openers have no such test and call open() each time.
    if (!game().ui().isOpened<TeamUI>()) game().ui().open<TeamUI>();
}

void TeamController::openTeamHallUI(const std::string& pageName) {
    // A closed team function ends the call before any window is touched. Otherwise the page name
    // becomes a tab number: "LOOK" opens the hall with 2, and a name that tabIdOf does not know
    // opens it with 1.
    if (!FuncOpenController::get().isFuncOpen(FuncId::Team, true)) return;
    game().ui().open<TeamFramUI>(TeamDefine::tabIdOf(pageName));
}

void TeamController::closeTeamUI() {
    game().ui().close<TeamUI>();
}

void TeamController::closeTeamHallUI() {
    game().ui().close<TeamFramUI>();
}

void TeamController::closeTeamTargetUI() {
    game().ui().close<TeamTargetUI>();
}

void TeamController::openTeamInviteUI() {
    game().ui().open<TeamInviteUI>();
}

void TeamController::openTeamApplyUI() {
    game().ui().open<TeamApplyUI>();
}

void TeamController::openTeamTargetUI() {
    game().ui().open<TeamTargetUI>();
}

bool TeamController::isHasTeam() const {
    return getModel().isHasTeam();
}

bool TeamController::isSelfLeader() const {
    return getModel().isSelfLeader();
}

int TeamController::getTeamMemberNum() const {
    return getModel().getTeamMemberNum();
}

int TeamController::getTeamTarget() const {
    return getModel().getTeamTarget();
}

bool TeamController::isRingTeam() const {
    return getModel().isRingTeam();
}

bool TeamController::isFreedomTeam() const {
    return getModel().isFreedomTeam();
}

bool TeamController::isTeamer(const std::string& playerId) const {
    return getModel().checkSomeoneInTeam(playerId);
}

bool TeamController::checkMemberFull() const {
    return getModel().checkTeamFull();
}

bool TeamController::checkMemberOnLine() const {
    const std::string& ownId = MainPlayData::get().getPlayerId();
    // The player's own record sits in the same list, so without the id test he alone could make
    // the answer true. An empty list gives false.
    return std::ranges::any_of(getModel().getSelfTeamMemberList(),
                               [&](const auto& member) { return member->id != ownId && member->isOnline(); });
}

bool TeamController::checkLeaderOnLine() const {
    return getModel().checkLeaderOnLine();
}

bool TeamController::isSelfFollowState() const {
    return getModel().isSelfFollowState();
}

std::string TeamController::getStrMissionByType(int target) const {
    // Answered from the constants and not from the model, so it works for any target and without a
    // team. Target 2 gives the ring task's name, target 0 an empty string.
    return TeamDefine::missionString(target);
}

bool TeamController::checkTeamApplyRedDoc() const {
    return getModel().checkApplyList();
}

bool TeamController::checkShowTips() const {
    // Both map tests have to fail; either kind of dungeon alone is enough to hold the tips back.
    return !MapTypeUtil::isInMulDup() && !MapTypeUtil::isInDup();
}

void TeamController::reqCreateTeam(int target, std::optional<int> maxLevel) {
    // From here to resetApplyState the entries pass their arguments on unchanged and return
    // nothing, so a caller learns no outcome from the call itself. A missing maxLevel stays
    // missing, and the bound is not filled in here.
    TeamRequests::get().reqCreateTeam(target, maxLevel);
}

void TeamController::reqTeamList(int page, int target) {
    TeamRequests::get().reqTeamList(page, target);
}

void TeamController::reqTeamInfo(int value) {
    TeamRequests::get().reqTeamInfo(value);
}

void TeamController::reqTeamChangeleader(const std::string& playerId) {
    TeamRequests::get().reqTeamChangeleader(playerId);
}

void TeamController::reqTeamDelete(const std::string& playerId, int flag) {
    TeamRequests::get().reqTeamDelete(playerId, flag);
}

void TeamController::reqTeamApply(std::int64_t teamId) {
    TeamRequests::get().reqTeamApply(teamId);
}

void TeamController::reqTeamAgreeApply(const std::string& playerId) {
    TeamRequests::get().reqTeamAgreeApply(playerId);
}

void TeamController::reqTeamRefuseApply(const std::vector<std::string>& playerIds) {
    TeamRequests::get().reqTeamRefuseApply(playerIds);
}

void TeamController::reqTeamMatching(int target) {
    TeamRequests::get().reqTeamMatching(target);
}

void TeamController::reqCancelTeamMatching() {
    TeamRequests::get().reqCancelTeamMatching();
}

void TeamController::reqTeamAutoAgree(int flag) {
    TeamRequests::get().reqTeamAutoAgree(flag);
}

void TeamController::reqTeamTevieMission(int target, std::optional<int> minLevel, std::optional<int> maxLevel) {
    TeamRequests::get().reqTeamTevieMission(target, minLevel, maxLevel);
}

void TeamController::reqTeamInvite(const std::string& playerId) {
    TeamRequests::get().reqTeamInvite(playerId);
}

void TeamController::reqAgreeInvite(const std::string& inviterId) {
    TeamRequests::get().reqAgreeInvite(inviterId);
}

void TeamController::reqRefuseInvite(const std::string& inviterId) {
    TeamRequests::get().reqRefuseInvite(inviterId);
}

void TeamController::reqRectuit() {
    TeamRequests::get().reqRectuit();
}

void TeamController::reqChangeTeamState(int state) {
    TeamRequests::get().reqChangeTeamState(state);
}

void TeamController::resetApplyState() {
    TeamRequests::get().resetApplyState();
}

void TeamController::reqTeamFollowState(int state) {
    TeamFollowing::get().reqTeamFollowState(state);
}

void TeamController::reqTeamConcentrate(int kind, int flag, bool showTip) {
    TeamGathering::get().reqTeamConcentrate(kind, flag, showTip);
}

void TeamController::reqFlyToLeader(int mapId, engine::Vec2 point) {
    TeamFollowing::get().reqFlyToLeader(mapId, point);
}

void TeamController::startFollowCheck() {
    TeamFollowing::get().startFollowCheck();
}

void TeamController::stopFollowCheck() {
    TeamFollowing::get().stopFollowCheck();
}

bool TeamController::getSceneFollowState() const {
    // Asked of TeamFollowing, while isSelfFollowState reads the model. The two may differ, since
    // this one also depends on the map; use this one to decide whether the player may move
    // himself.
    return TeamFollowing::get().getSceneFollowState();
}

bool TeamController::checkDistanceWithLeader(bool screenOnly) const {
    return TeamFollowing::get().checkDistanceWithLeader(screenOnly);
}

bool TeamController::checkNeedCallMember() const {
    // The topic may give no answer at all, which counts as no here. Callers of this entry cannot
    // tell the two cases apart.
    return TeamFollowing::get().checkNeedCallMember().value_or(false);
}

void TeamController::checkChangeMapAsk(Callback<> proceed, std::string text, Callback<> declined) {
    // Both callbacks are handed over and may run only after the player has answered, long after
    // this call returned. Whatever they capture has to live until then.
    TeamMapGate::get().checkChangeMapAsk(std::move(proceed), text, std::move(declined));
}

void TeamController::showTeamerOperate(const TeamMemberVo& member) {
    // The menu's argument is filled by position: id, name, level, avatar, guild name. Keep that
    // order here and in the overload for hall teams when a field is added.
    TeamMenu::get().showTeamerOperate({member.id, member.name, member.level, member.avatar_id, member._guildName});
}

void TeamController::showTeamerOperate(const TeamVo& team) {
    // Only the leader's fields are taken, so the menu acts on him as a player and learns nothing
    // of the team's id.
    TeamMenu::get().showTeamerOperate(
        {team.leader_id, team.leader_name, team.leader_level, team.leader_avatar, team.guildName});
}
