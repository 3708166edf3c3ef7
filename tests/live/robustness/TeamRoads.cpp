// The roads into a team: asking into a team of the hall, matching, founding one and taking an applicant, and an
// invitation answered.
#include <algorithm>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/team/Teams.h"
#include "live/robustness/Roads.h"
#include "platform/ui/UI.h"
#include "protocol/TeamProtocol.h"
#include "support/WidgetSearch.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/view/TeamFramUI.h"

namespace {

/// The HUD's trace of tasks, beside whose tab of tasks stands the team's tab.
constexpr std::string_view TASK_TRACE = "HudTaskView";
/// The chat window's tab of the team's lines.
constexpr std::string_view TEAM_PAGE = "rb4";
/// A way out of a map and into the next.
constexpr double LEAVING_SECONDS = 10;

TeamModel& team() {
    return TeamController::getModel();
}

}  // namespace

bool RoadTaker::teamUp(TeamWay way) {
    beginRoad();
    if (team().isHasTeam() && !leaveTeam()) return false;
    switch (way) {
        case TeamWay::Apply: return ended(applyToAHallTeam());
        case TeamWay::Match: return ended(matchIntoATeam());
        case TeamWay::Found: return ended(foundATeamAndTakeAnApplicant());
        case TeamWay::Invited: return ended(answerAnInvitation(true));
        case TeamWay::Declined: return ended(answerAnInvitation(false));
    }
    return false;
}

bool RoadTaker::leaveTeam() {
    // The HUD's team tab shows the team's page, with its way out; when that page shows already, the team's window.
    // The trace of the guild's home has no team tab: he goes out of the home first.
    if (!game().ui().isOpened(TASK_TRACE) && !leaveTheGuildsHome()) return false;
    if (!tapHudButton("scTeam")) return false;
    const bool isLeft = tapIfReachable(game().ui().isOpened("TeamUI") ? "delTeamBtn" : "quitTeam");
    return isLeft && confirm() && comesSoon([] { return !team().isHasTeam(); });
}

bool RoadTaker::openTeamHall() {
    // Where a mode's own trace stands in the HUD's slot there is no team tab; the chat's team page offers the hall to
    // one without a team.
    if (game().ui().isOpened(TASK_TRACE)) return tapHudButton("scTeam") && opensSoon("TeamFramUI");
    return openTheChatOn(TEAM_PAGE) && tapIfReachable("btnJointeam") && opensSoon("TeamFramUI");
}

bool RoadTaker::leaveTheGuildsHome() {
    if (!MapTypeUtil::isInGuildHome()) return giveUp("no team tab in the HUD");
    return tapHudButton("btnQuit") &&
           comesSoon([this] { return !MapTypeUtil::isInGuildHome() && isInGame(); }, LEAVING_SECONDS) &&
           opensSoon(TASK_TRACE);
}

bool RoadTaker::applyToAHallTeam() {
    if (!openTeamHall() || !comesSoon([] { return team().getTabTeamList(0) != nullptr; })) return false;
    const auto& teams = team().getTabTeamList(0)->teamClassList;
    const int level = MainPlayData::get().getLevel();
    const auto open = std::ranges::find_if(teams, [level](const TeamVo& entry) {
        return !entry.isFull() && entry.min_lv <= level && level <= entry.max_lv;
    });
    if (open == teams.end()) return giveUp("no open team of his level in the hall");
    // A bot leader who does not take everyone at once answers after a pause; the companion, when the team is his,
    // takes him in as soon as he sees the application.
    if (!tapIfReachable(fmt::format("lvTeams/{}/applyBtn", open - teams.begin()))) return false;
    companion().send(CS_TEAM_AGREE_APPLY{.player_id = MainPlayData::get().getPlayerId()});
    return comesSoon([] { return team().isHasTeam(); }, ANSWER_SECONDS);
}

bool RoadTaker::matchIntoATeam() {
    constexpr int RING_TAB = 2;
    if (!openTeamHall()) return false;
    const auto hall = game().ui().findView<TeamFramUI>();
    const auto tab = hall ? hall->getTabItem(RING_TAB) : nullptr;
    if (!tab || WidgetSearch::findObstacle(*tab, tab->getScreenCenter())) return giveUp("no ring tab to tap");
    click(tab);
    advance(TAP_SETTLING);
    if (!tapIfReachable("automatchBtn") || !comesSoon([] { return team().getMatchState(); })) return false;
    if (!tapIfReachable("canelBtn") || !comesSoon([] { return !team().getMatchState(); })) return false;
    return tapIfReachable("automatchBtn") && comesSoon([] { return team().isHasTeam(); }, ANSWER_SECONDS);
}

bool RoadTaker::foundATeamAndTakeAnApplicant() {
    if (!openTeamHall() || !tapIfReachable("createTeamBtn") || !comesSoon([] { return team().isHasTeam(); }) ||
        !opensSoon("TeamUI"))
        return false;
    // The call is heard about the village: the companion and the wayfarer ask in first, and a bot too when one is
    // free. The applications wait behind the window's button; the companion is turned away.
    if (!tapIfReachable("teamNoticeBtn")) return false;
    askInAsOtherPlayers();
    const auto applicants = [] { return team().applicants.list().size(); };
    comesSoon([&applicants] { return applicants() > 1; }, ANSWER_SECONDS);
    if (applicants() == 0) return giveUp("nobody asked in");
    if (!tapIfReachable("popupBtn") || !opensSoon("TeamApplyUI")) return false;
    const std::string companionId = companion().id();
    const auto& asking = team().applicants.list();
    const auto turnedAway = std::ranges::find(asking, companionId, [](const auto& applicant) { return applicant->id; });
    if (asking.size() > 1 && turnedAway != asking.end() &&
        (!tapIfReachable(fmt::format("lvApply/{}/refuseBtn", turnedAway - asking.begin())) ||
         !comesSoon([companionId] { return !team().getApplyListMember(companionId); })))
        return false;
    if (!tapIfReachable("lvApply/0/acceptBtn") || !comesSoon([] { return team().getTeamMemberNum() > 1; }) ||
        !tapIfReachable("applyPart/closeBtn"))
        return false;
    if (!game().ui().isOpened("TeamUI") && !(tapHudButton("scTeam") && opensSoon("TeamUI"))) return false;
    // The lead goes to the newcomer, through his slot's menu.
    for (int slot = 1; slot <= TeamDefine::MAX_MEMBER && !game().ui().isOpened("FriendOperationView"); ++slot)
        tapIfReachable(fmt::format("playerstate{}", slot));
    return opensSoon("FriendOperationView") &&
           tapButtonReading(lang(FriendDefine::PlayerMenuName(PlayerBtnFunction::SetLeader))) &&
           comesSoon([] { return !team().isSelfLeader(); });
}

void RoadTaker::askInAsOtherPlayers() {
    dev::Teams& teams = server.topic<dev::Teams>();
    const auto asked = teams.teamOf(MainPlayData::get().getPlayerId());
    if (!asked) return;
    const auto teamId = asked->id;
    const int lowest = asked->minLv;
    for (RawPlayer* other : {&companion(), &wayfarer()}) {
        if (teams.teamOf(other->id())) other->send(CS_TEAM_DELETE{.player_id = other->id()});
        // Those who answer a team's call are of its levels.
        if (baseData(other->character()).level < lowest) other->gm(fmt::format("level {}", lowest));
        other->send(CS_TEAM_APPLY{.team_id = teamId});
    }
}

bool RoadTaker::answerAnInvitation(bool agrees) {
    // The companion asks him into his team, or into a new one.
    companion().send(CS_TEAM_INVITE{.player_id = MainPlayData::get().getPlayerId()});
    if (!opensSoon("TipDialogView")) return false;
    if (!agrees) return decline() && comesSoon([] { return !game().ui().isOpened("TipDialogView"); });
    return tapIfReachable("btn_sure") && comesSoon([] { return team().isHasTeam(); });
}
