/*
 * Applies the server's team packets to the shared team store and then raises global events, so
 * that windows can redraw from what is stored. Where a handler reports members, applicants or the
 * target, the store is changed first and the event fired second, because listeners read the store
 * and not the packet. The player's own removal and a dismissal by the server meet in dissolve().
 * Questions and messages go out through TipController and TeamTips, and answers return to the
 * server through TeamController.
 */
#include "zelgame/team/topics/TeamPackets.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/TeamProtocol.h"
#include "texts/team.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamTips.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipDialogView.h"

using namespace TeamTips;

namespace {

constexpr int INVITE_SECONDS = 10;
constexpr std::string_view INVITE_TITLE = "组队邀请";
// An unanswered invitation is refused, and the count says so.
constexpr std::string_view INVITE_REFUSED_IN = "秒后自动拒绝";
// The placeholders are filled in this order: inviter's name, inviter's level, team target. The
// text is markup, so whatever a player can choose has to be escaped before it is put in.
constexpr std::string_view INVITE_TEXT =
    "<text color='#55ff00'>【{}】【{}级】</text> 邀请您加入队伍,队伍目标：<text "
    "color='#55ff00'>【{}】</text>,是否加入？";

// Two steps that belong together: the check stops, and the interface learns that the follow action
// is no longer running. backLogin() takes only the first of them.
void endFollowing() {
    TeamController::get().stopFollowCheck();
    fireGlobalEvent(Event::MainPlayerActionChanged{.isIng = false, .type = HudDefine::ActionFollowCaptain});
}

bool isSelf(const std::string& playerId) {
    return playerId == MainPlayData::get().getPlayerId();
}

}  // namespace

void TeamPackets::addAllGlobalEventHandler() {
    // The questions that were shown or waiting go unanswered.
    addGlobalEventHandler<Event::Reconnect>([] { TipController::get().closeTips(); });
    addGlobalEventHandler<Event::ClickMap>([] { TeamController::get().reqChangeTeamState(0); });
    // Only a leader's death sends state 0; a member who dies changes nothing here.
    addGlobalEventHandler<Event::MainPlayerDead>([] {
        if (TeamController::get().isHasTeam() && TeamController::get().isSelfLeader())
            TeamController::get().reqChangeTeamState(0);
    });
}

void TeamPackets::disconnect() {
    getModel().clearData();
    endFollowing();
}

void TeamPackets::reconnect() {
    TeamController::get().reqTeamInfo(0);
}

void TeamPackets::backLogin() {
    getModel().clearData();
    TeamController::get().stopFollowCheck();
}

// The event carries the mission alone, so the page of teams must be stored before it is fired.
void TeamPackets::onSCTeamList(const SC_TEAM_LIST& packet) {
    getModel().updateTeamList(packet.page, packet.total_page, packet.mission, packet.list);
    fireGlobalEvent(Event::TeamLitsUpdateRefresh{.mission = packet.mission});
}

void TeamPackets::onSCTeamInfo(const SC_TEAM_INFO& packet) {
    TeamModel& model = getModel();
    model.teamInfo(packet.team, packet.members);
    // The pending flags are read here and cleared further down. A team info that arrives while one
    // is set swaps the hall for the team window; one that arrives with none set only refreshes
    // what is open. Clearing them before this test would keep the window from opening.
    if (model.pending.any()) {
        TeamController::get().openTeamUI();
        TeamController::get().closeTeamHallUI();
    }
    if (model.isHasTeam() && model.isSelfLeader()) TeamController::get().reqChangeTeamState(0);
    if (model.isHasTeam()) _matching.keepOnlyIf({});
    model.pending.clear();
    fireGlobalEvent(Event::UpdateTeamMember{});
    fireGlobalEvent(Event::UpdateMainUITeamMember{});
    fireGlobalEvent(Event::UpdateTeamMatchingState{});
    fireGlobalEvent(Event::UpdateFollowState{});
}

void TeamPackets::onSCTeamMemberUpdate(const SC_TEAM_MEMBER_UPDATE& packet) {
    const TeamMemberEntry& entry = packet.member;
    // Looked up before teamMemberUpdate() stores the entry, because the wording depends on the
    // earlier state: an unknown id means that somebody joined, a known one that his online state
    // is reported.
    const auto known = getModel().getSelfTeamMember(entry.id);
    if (!known) {
        announce(aboutMember(text::TeamMemberJoined, entry.name));
    } else if (entry.is_online == 1) {
        const std::string line = aboutMember(text::TeamMemberOnline, entry.name);
        if (!known->isOnline()) tell(line);
        postTeamLine(line);
    } else {
        announce(aboutMember(text::TeamMemberOffline, entry.name));
    }
    getModel().teamMemberUpdate(packet.team_id, entry);
    fireGlobalEvent(Event::UpdateTeamMember{});
    fireGlobalEvent(Event::UpdateMainUITeamMember{});
}

// The player's own removal empties the store and ends the team for him; another member's removal
// keeps the team and may hand over its lead.
void TeamPackets::onSCTeamDelete(const SC_TEAM_DELETE& packet) {
    if (isSelf(packet.player_id)) {
        getModel().clearData();
        dissolve();
        TeamController::get().closeTeamUI();
        TeamController::get().reqTeamFollowState(0);
    } else {
        // The packet names the member by id only, so his name is fetched before the removal below.
        // If the store doesn't know him, no line is written.
        if (const auto removed = getModel().getSelfTeamMember(packet.player_id))
            announce(aboutMember(text::TeamMemberLeft, removed->name));
        getModel().updateTeamMemberDelete(packet.player_id, packet.leader_id);
        // This looks at the leader named in the packet, not at whether the lead has changed. When
        // the player already led the team and is named again, onBecameLeader() runs again, so it
        // must bear repetition.
        if (isSelf(packet.leader_id)) onBecameLeader();
        fireGlobalEvent(Event::UpdateTeamMember{});
        fireGlobalEvent(Event::UpdateMainUITeamMember{});
    }
    // Fired in both cases and after the store has changed; listeners get the id because the
    // member's entry is no longer there to look up.
    fireGlobalEvent(Event::DeleteTeamMenber{.playerId = packet.player_id});
}

void TeamPackets::onSCTeamDismiss(const SC_TEAM_DISMISS&) {
    dissolve();
}

// Run for a dismissal and for the player's own removal. TeamDismiss comes last, when the team, the
// applications and the follow state are reset and the window is closed, so its listeners meet the
// finished state.
void TeamPackets::dissolve() {
    getModel().removeSelfTeamInfo();
    getModel().clearTeamApplyList();
    fireGlobalEvent(Event::UpdateApplyRedShow{.visible = false});
    fireGlobalEvent(Event::PanelState{{.type = 1}});
    getModel().setTeamFollow(TeamDefine::unfollow);
    endFollowing();
    // A window that still showed the dissolved team would offer its buttons.
    TeamController::get().closeTeamUI();
    fireGlobalEvent(Event::TeamDismiss{});
}

// Reached when a departure leaves the player as leader; a plain change of leader goes through
// onSCTeamChangeLeader(). A leader has no captain to follow, so following ends here too.
void TeamPackets::onBecameLeader() {
    TeamController::get().stopFollowCheck();
    fireGlobalEvent(Event::TeamLeaderChange{});
    fireGlobalEvent(Event::MainPlayerActionChanged{.isIng = false, .type = HudDefine::ActionFollowCaptain});
}

void TeamPackets::onSCTeamChangeLeader(const SC_TEAM_CHANGE_LEADER& packet) {
    getModel().updateChangeLeader(packet.leader_id);
    // Applications are dropped whoever the new leader is, and the red mark at the end is worked
    // out from the list after that.
    getModel().clearTeamApplyList();
    fireGlobalEvent(Event::UpdateTeamMember{});
    fireGlobalEvent(Event::UpdateMainUITeamMember{});
    fireGlobalEvent(Event::TeamLeaderChange{});
    if (isSelf(packet.leader_id)) endFollowing();
    fireGlobalEvent(Event::UpdateApplyRedShow{.visible = getModel().checkApplyList()});
}

void TeamPackets::onSCTeamApply(const SC_TEAM_APPLY& packet) {
    // Removals go before additions, so a player who stands in both lists of one packet remains an
    // applicant. The other order would delete his new application.
    getModel().updateTeamApplyDleList(packet.del_list);
    getModel().updateTeamApplyList(packet.list);
    fireGlobalEvent(Event::UpdateTeamApplyList{});
    tellApplications();
}

void TeamPackets::tellApplications() {
    fireGlobalEvent(Event::UpdateApplyRedShow{.visible = getModel().checkApplyList()});
}

void TeamPackets::onSCTeamAutoAgree(const SC_TEAM_AUTO_AGREE& packet) {
    getModel().team.selfIs_agree = packet.flag;
}

void TeamPackets::onSCTeamReviseMission(const SC_TEAM_REVISE_MISSION& packet) {
    // Target and both bounds are stored before UpdateTeamTarget, so a listener never sees a new
    // target with old bounds. The change is written to the team channel without a floating
    // message.
    getModel().setTeamTarget(packet.mission);
    getModel().setMinLv(packet.min_lv);
    getModel().setMaxLv(packet.max_lv);
    fireGlobalEvent(Event::UpdateTeamTarget{});
    TeamController::get().closeTeamTargetUI();
    postTeamLine(lang(text::TeamTargetChanged, TeamDefine::missionString(packet.mission)));
}

void TeamPackets::onSCTeamInvite(const SC_TEAM_INVITE& packet) {
    // When the check says no, the invitation is dropped without a question and without an answer
    // to the server.
    if (!TeamController::get().checkShowTips()) return;
    const std::string question = fmt::format(fmt::runtime(INVITE_TEXT), zel::escapeMarkup(packet.inviter_name),
                                             packet.inviter_level, TeamDefine::missionString(packet.mission));
    // Copied out of the packet because the answers run later, when this handler has returned and
    // the packet may be gone.
    const std::string inviterId = packet.inviter_id;
    // The count starts at 10, and at zero the cancel answer is taken, so silence sends the same
    // refusal as the button. The question waits for its turn instead of replacing one that is
    // already shown.
    TipController::get().showConfirm(std::string(INVITE_TITLE), question,
                                     {this, [inviterId] { TeamController::get().reqAgreeInvite(inviterId); }},
                                     {this, [inviterId] { TeamController::get().reqRefuseInvite(inviterId); }},
                                     {.countdown = INVITE_SECONDS,
                                      .cancelAtZero = true,
                                      .cancelText = lang(text::RefuseInvite),
                                      .countdownSuffix = std::string(INVITE_REFUSED_IN),
                                      .waitsItsTurn = true});
}

// Nothing is stored here: reqTeamMatching() has already set the match state and its target when it
// sent the request.
void TeamPackets::onSCTeamMatching(const SC_TEAM_MATCHING& packet) {
    _matching.tell(lang(text::TeamMatchingStarted));
    fireGlobalEvent(Event::PanelState{{.type = 2, .mission = packet.mission}});
    fireGlobalEvent(Event::UpdateTeamMatchingState{});
}

void TeamPackets::onSCTeamCancleMatching(const SC_TEAM_CANCLE_MATCHING&) {
    _matching.tell(lang(text::TeamMatchingCancelled));
    fireGlobalEvent(Event::PanelState{{.type = 1}});
    // Set before UpdateTeamMatchingState, because the hall's tab marks read the match state in
    // answer to that event. It repeats what reqCancelTeamMatching() does and also covers a
    // cancellation the player didn't ask for.
    getModel().setMatchState(false);
    fireGlobalEvent(Event::UpdateTeamMatchingState{});
}

void TeamPackets::onSCTeamMemberAttr(const SC_TEAM_MEMBER_ATTR& packet) {
    getModel().UpdateTeamerAttr(packet.player_id, packet.attrs);
}
