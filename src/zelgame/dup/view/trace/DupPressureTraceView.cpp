/*
 * Rebuilds the texts and the award from the trace data and the config tables on opening and on
 * each update event, while the clock runs by itself in between. refresh() is the centre: it starts
 * the clock, then branches on the dungeon type to a tower floor or a region stage, and both hand
 * their award to showAward(). _runEnded ties the parts together: active() clears it, onExit() sets
 * it, and while it is set an update changes the texts without touching the clock.
 */
#include "zelgame/dup/view/trace/DupPressureTraceView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/region_dup.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/model/vo/DupRegionVo.h"
#include "zelgame/scene/model/SceneTables.h"

namespace {

/// Region dungeons come in groups of ten, named by the group's first.
constexpr int REGION_GROUP = 10;

std::string monsterName(int tid) {
    const auto monster = ConfigManager::findMonster(tid);
    return monster ? monster->name : std::string();
}

std::string centred(const std::string& text) {
    return "<text align='center'>" + text + "</text>";
}

}  // namespace

void DupPressureTraceView::bindAllEvents() {
    const auto& panel = _ui.panel;
    bindEvent(panel.btnHide, [this] { collapseToTag(); });
    bindEvent(panel.btnShow, [this] { expandFromTag(); });
    bindEvent(panel.conTrace.btnQuit, &DupPressureTraceView::leave);
    bindEvent(panel.wtTitleTag.btnQuit1, &DupPressureTraceView::leave);
}

void DupPressureTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePressureTraceView>(&DupPressureTraceView::refresh);
    addGlobalEventHandler<Event::ExitDup>(&DupPressureTraceView::onExit);
    addGlobalEventHandler<Event::ShowArraw>(&DupPressureTraceView::onShowArrow);
}

void DupPressureTraceView::active() {
    DupTraceBase::active();
    // Emptied first because refresh() can return before it reaches showAward(), which would leave
    // the previous floor's cells standing.
    AwardCells::show(_ui.panel.conTrace.awardList, std::vector<RewardRecord>{});
    // Has to be cleared before refresh(), which would otherwise not start the clock for the new
    // floor.
    _runEnded = false;
    refresh();
    showTag(false);
}

void DupPressureTraceView::deactive() {
    _clock.stop();
    DupTraceBase::deactive();
}

void DupPressureTraceView::refresh() {
    // The clock follows the latest end time, unless the run has ended.
    if (!_runEnded) _clock.start(_ui.panel.conTrace.lblTime, _traceVo->getEndTime());
    const int dupId = _model->getEnterDupId();
    const auto row = ConfigManager::getDupCfg(dupId);
    // Without a config row the clock has already been started, but the goal, the award and the
    // title keep what they showed.
    if (!row) return;
    if (isRegion()) {
        showRegionStage(dupId);
    } else {
        showTowerFloor(*row);
    }
    _ui.panel.conTrace.dupTitle->setText(row->name);
}

void DupPressureTraceView::showTowerFloor(const DupConfigRow& row) {
    const auto& trace = _ui.panel.conTrace;
    const auto tower = _model->getDupVoAs<DupPressureVo>(DupDefine::PressureType);
    const bool passed = tower && tower->getIsPass();
    const auto& monsters = _traceVo->getMonsterList();
    // The panel has two goal lines: a third monster is not listed, and with a single monster the
    // second line is hidden.
    const Ptr<zel::RichLabel> lines[] = {trace.PassContent01, trace.PassContent02};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        lines[i]->setVisible(i < monsters.size());
        if (i >= monsters.size()) continue;
        const std::string name = monsterName(monsters[i].tid);
        // The pass alone decides between open and done, for both lines together; single kills are
        // not told apart here.
        lines[i]->setText(passed ? lang(text::DefeatGoalDone, name, 1, 1) : lang(text::DefeatGoal, name, 0, 1));
    }
    _ui.panel.wtTitleTag.rlabTitle->setText(centred(lang(text::TowerDungeonName)));
    const auto floor = tower ? tower->getDupInfo(row.id) : std::nullopt;
    // An is_first of 0 means that the first-pass award is still to be won. Without the tower's
    // record or the floor's, the ordinary award is shown.
    const bool firstToWin = floor && floor->is_first == 0;
    // front() needs an entry; a floor without missions keeps the award cells as they were.
    if (row.mission_list.empty()) return;
    const auto& mission = row.mission_list.front();
    showAward(firstToWin ? mission.first_pai : mission.pai, firstToWin ? text::FirstPassAward : text::PassAward);
}

void DupPressureTraceView::showRegionStage(int dupId) {
    const auto& trace = _ui.panel.conTrace;
    // Shown explicitly, since showTowerFloor() hides the lines it has no monster for.
    trace.PassContent01->setVisible(true);
    trace.PassContent02->setVisible(true);
    trace.PassContent01->setText(lang(text::WaveN, _traceVo->getWaveId()));
    // The integer division drops the last digit: 137 becomes 13, then 130, then 131, the row that
    // carries the group's name.
    const int groupId = dupId / REGION_GROUP * REGION_GROUP + 1;
    const auto group = ConfigManager::getExtraterritorialDupConfig(groupId);
    _ui.panel.wtTitleTag.rlabTitle->setText(centred(group ? group->name : std::string()));
    const auto& monsters = _traceVo->getMonsterList();
    const auto& bosses = _traceVo->getBossList();
    // The first monster of the list is the goal, with its own count. The boss stands in when that
    // list is empty, and is counted as 0 of 1. With neither, the line keeps its last text.
    if (!monsters.empty()) {
        const auto& first = monsters.front();
        trace.PassContent02->setText(lang(text::DefeatGoal, monsterName(first.tid), first.count, first.total));
    } else if (bosses && !bosses->empty()) {
        trace.PassContent02->setText(lang(text::DefeatGoal, monsterName(bosses->front().tid), 0, 1));
    }
    const auto point = ConfigManager::getExtraterritorialDupPiontConfig(dupId);
    showAward(point ? point->awards : 0, text::PassAward);
}

void DupPressureTraceView::showAward(int awardId, int titleId) {
    _ui.panel.conTrace.lblAward->setText(lang(titleId) + ":");
    const auto award = ConfigManager::getAwardInfo(awardId);
    // An id without an award row empties the cells, so an earlier award does not stay under the
    // new title.
    AwardCells::show(_ui.panel.conTrace.awardList, award ? award->index : std::vector<RewardRecord>{},
                     {.size = 56, .most = 4});
}

void DupPressureTraceView::onExit() {
    // Set so that a trace update arriving after the exit cannot start the clock again through
    // refresh().
    _runEnded = true;
    // The clock stands where the pass or the leave found it.
    _clock.halt();
    if (game().ui().findView("DupPressureSuccessView")) game().ui().close("DupPressureSuccessView");
}

void DupPressureTraceView::onShowArrow() {
    const auto& panel = _ui.panel;
    addGuideArrow(panel.conTrace.btnQuit, panel.wtTitleTag.btnQuit1, visibleQuitSide());
}

void DupPressureTraceView::leave() {
    // Looked up by the panel's own type, so one handler serves tower and region alike; a missing
    // record counts as not passed.
    const auto vo = _model->getDupVo(_dupType);
    TraceExit::leaveOrAsk(whileOpen(), vo && vo->getIsPass(),
                          isRegion() ? text::LeaveRegionDungeonAsk : text::LeaveDungeonAsk);
}
