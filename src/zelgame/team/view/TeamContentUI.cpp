/*
 * Asks for the open teams of the selected target and shows them as rows. Each request goes through
 * askList(), whether it comes from a tab change, the timer or the refresh button; the reply is
 * stored by the packet handler, whose event leads to showList(). The copy in _teams serves the
 * rows and their buttons, so it has to be replaced together with the list's row count. active()
 * and deactive() frame the life of the timer.
 */
#include "zelgame/team/view/TeamContentUI.h"

#include <fmt/format.h>

#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamTips.h"
#include "zelgame/team/view/TeamLooks.h"
#include "zelgame/tip/TipController.h"

using TeamTips::tell;

namespace {

using HallRow = layout::TeamHall::TeamItem;

constexpr int MATCH_SHOWN = 1;
constexpr int CANCEL_SHOWN = 0;
constexpr double FULL_BAR = 100;

}  // namespace

TeamContentUI::TeamContentUI(const ViewContext& context)
    : View(context),
      _refresh(*this, _ui.refreshBtn, _ui.refreshBtn, lang(text::RefreshButton), ButtonCooldown::EndAt::Zero) {}

void TeamContentUI::bindAllEvents() {
    bindEvent(_ui.refreshBtn, &TeamContentUI::onRefreshClicked);
    // A tab value below 1 is no target to create a team for: 0 becomes 1, while 3 stays 3.
    bindEvent(_ui.createTeamBtn, [this] { TeamController::get().reqCreateTeam(std::max(_selectedTab, 1)); });
    bindEvent(_ui.StateContainerMatch.automatchBtn, &TeamContentUI::onMatchClicked);
    bindEvent(_ui.StateContainerMatch.canelBtn, [this] {
        TeamController::get().reqCancelTeamMatching();
        // The buttons change at once, without waiting for the server's answer.
        _ui.StateContainerMatch->setState(MATCH_SHOWN);
    });
    bindEvent(_ui.lvTeams, zel::ItemAdd, &TeamContentUI::onRowAdd);
}

void TeamContentUI::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TeamLitsUpdateRefresh>(&TeamContentUI::showList);
}

void TeamContentUI::active(int, std::optional<int> target) {
    _alreadyApply.clear();
    _ui.StateContainerMatch->setState(TeamController::getModel().getMatchState() ? CANCEL_SHOWN : MATCH_SHOWN);
    // The end time outlives deactive(), so closing and reopening the page doesn't shorten the
    // wait. With an end at 105, reopening at 103 resumes the count for 2 seconds; at 105 or later
    // the button is free.
    if (_rectCdTime && *_rectCdTime > GameData::get().getServerTime()) {
        _refresh.start(*_rectCdTime);
    } else {
        _rectCdTime.reset();
        _refresh.stop();
    }
    // Id 0 means that no timer runs. The test keeps a second active() from starting another one,
    // which would double the requests.
    if (_autoRefresh == 0) _autoRefresh = setTimer(AUTO_REFRESH_SECONDS, [this](double) { askList(); });
    changeTab(target.value_or(TeamDefine::MissionType::All));
}

void TeamContentUI::deactive() {
    // The id is set back to 0 as the timer is killed, or the next active() would take it for
    // running and never refresh the list.
    killTimer(std::exchange(_autoRefresh, 0));
    _refresh.stop();
    TeamController::getModel().clearTeamList();
}

void TeamContentUI::changeTab(int target) {
    _selectedTab = target;
    // The old target's rows are removed right away, so that nobody applies to them while the new
    // list is on its way.
    _teams.clear();
    _ui.lvTeams->reset(0);
    askList();
}

void TeamContentUI::askList() {
    TeamController::get().reqTeamList(1, _selectedTab);
}

void TeamContentUI::showList() {
    // The event may concern another target, so the page of the selected one is read from the
    // store. If none is stored, the list is empty and the note about missing teams appears.
    const auto page = TeamController::getModel().getTabTeamList(_selectedTab);
    _teams = page ? page->teamClassList : std::vector<TeamVo>{};
    _ui.wtNoteam->setVisible(_teams.empty());
    _ui.lvTeams->reset(static_cast<int>(_teams.size()));
}

void TeamContentUI::onRowAdd(const zel::ItemEvent& event) {
    const auto index = static_cast<std::size_t>(event.index);
    const TeamVo& team = _teams.at(index);
    const HallRow row{event.item};
    TeamLooks::showVipBeside(row.vipIcon, team.leader_vip);
    row.missionLab->setText(
        TeamLooks::targetWithRange(TeamDefine::missionString(team.mission), team.min_lv, team.max_lv));
    row.memberNum->setText(fmt::format("{}/{}", team.member_num, TeamDefine::MAX_MEMBER));
    // The bar shows the filled share of the team in percent: a half-full team gives 50 of 100.
    row.memberBar->setValue(FULL_BAR / TeamDefine::MAX_MEMBER * team.member_num, FULL_BAR);
    row.leaderName->setText(team.leader_name);
    row.leaderLevel->setText(std::to_string(team.leader_level));
    WidgetMarks::setAvatar(row.avatarIcon, team.leader_avatar);
    // The ids already applied to are kept when the tab changes and forgotten by active(), so a row
    // rebuilt by a refresh still shows its button as used.
    const bool isApplied = _alreadyApply.contains(team.id);
    setWidgetEnabled(row.applyBtn, !isApplied);
    row.applyBtn->setText(lang(isApplied ? text::Applied : text::ApplyButton));
    bindEvent(row.applyBtn, [this, index] { onApplyClicked(index); });
    bindEvent(row.avatarIcon, [this, index] {
        // The row keeps an index, and a refresh may have shortened the list since, hence the bound
        // check before use.
        if (index < _teams.size()) TeamController::get().showTeamerOperate(_teams[index]);
    });
}

void TeamContentUI::onRefreshClicked() {
    if (_rectCdTime && *_rectCdTime > GameData::get().getServerTime()) return tell(lang(text::RecruitCooling));
    // A click at 100 blocks further clicks until 105. The automatic refresh doesn't pass through
    // here and isn't held up.
    _rectCdTime = GameData::get().getServerTime() + REFRESH_SECONDS;
    _refresh.start(*_rectCdTime);
    askList();
}

void TeamContentUI::onMatchClicked() {
    // Matching needs one definite target, so the tab for all of them only gives a hint.
    if (_selectedTab == TeamDefine::MissionType::All) return tell(lang(text::ChooseTargetToMatch));
    TeamController::get().reqTeamMatching(_selectedTab);
    _ui.StateContainerMatch->setState(CANCEL_SHOWN);
}

void TeamContentUI::onApplyClicked(std::size_t index) {
    const int level = MainPlayData::get().getLevel();
    // Both bounds are inclusive: for a range of 30 to 50, levels 29 and 51 are turned away, 30 and
    // 50 pass. The index is tested first, which keeps the two lookups after it within the list.
    if (index >= _teams.size() || level > _teams[index].max_lv || level < _teams[index].min_lv)
        return tell(lang(text::TeamLevelNotFit));
    const TeamVo& team = _teams[index];
    // Entered before resetItem(), because rebuilding the row looks the id up to disable its
    // button. Only this row is redrawn, so the list keeps its place.
    _alreadyApply.insert(team.id);
    TeamController::get().reqTeamApply(team.id);
    _ui.lvTeams->resetItem(static_cast<int>(index));
}
