/*
 * Every trace update redraws the whole panel from the model that the base has fetched: clock, goal
 * lines, awards and titles. The pass reaches it in two ways, through the dungeon's record, read at
 * each redraw, and through PromptDup, which stops the clock and marks the goals at once.
 * Activation fills the panel while it is hidden, and the next UpdateVipTraceView brings it into
 * view. Both leave buttons, unfolded and folded, share one handler.
 */
#include "zelgame/dup/view/traceView/DupVipTraceView.h"

#include <array>

#include "core/utils/Lang.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/view/traceView/TraceContent.h"

// The base's bindings are not made here, so btnHide folds the content to the title tag instead of
// sliding the whole panel aside.
void DupVipTraceView::bindAllEvents() {
    bindEvent(_ui.panel.btnShow, [this] { expandFromTag(); });
    bindEvent(_ui.panel.btnHide, [this] { collapseToTag(); });
    bindEvent(_ui.panel.conTrace.btnQuit, &DupVipTraceView::leave);
    bindEvent(_ui.panel.wtTitleTag.btnQuit1, &DupVipTraceView::leave);
}

void DupVipTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateVipTraceView>(&DupVipTraceView::refreshPanel);
    addGlobalEventHandler<Event::PromptDup>(&DupVipTraceView::onPass);
    addGlobalEventHandler<Event::ShowArraw>(&DupVipTraceView::onShowArrow);
}

void DupVipTraceView::active() {
    // Must come first: it sets the model, the trace and the dungeon type that refreshPanel reads.
    DupTraceBase::active();
    refreshPanel();
    // Shown by the run's next trace.
    _ui.panel->setVisible(false);
    showTag(false);
}

void DupVipTraceView::deactive() {
    _clock.halt();
    DupTraceBase::deactive();
}

void DupVipTraceView::refreshPanel() {
    _ui.panel->setVisible(true);
    // A trace that comes after the pass must not bring back the fight: the run stays done.
    const bool passed = isPassed();
    if (passed)
        _clock.halt();
    else
        _clock.start(_ui.panel.conTrace.second, _traceVo->getEndTime());
    showGoals(passed);
    const auto row = _model->getDupCfg(_model->getEnterDupId());
    // Without a row the clock and goals are already fresh, while awards and titles keep their
    // former content.
    if (!row) return;
    AwardCells::show(_ui.panel.conTrace.awardNode.pgv1, TraceContent::awardsOf(row->extra_pai),
                     {.size = AWARD_CELL, .most = MOST_AWARDS});
    _ui.panel.conTrace.dup_title->setText(row->name);
    _ui.panel.wtTitleTag.rlabTitle->setText(row->name);
}

void DupVipTraceView::showGoals(bool isPassed) {
    const auto& goals = _traceVo->getMonsterList();
    const std::array labels{_ui.panel.conTrace.PassContent01, _ui.panel.conTrace.PassContent02};
    // With one goal the second label is hidden; a third goal would get no line.
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const auto label = labels[index];
        label->setVisible(index < goals.size());
        if (index >= goals.size()) continue;
        const std::string name = TraceContent::monsterName(goals[index].tid);
        label->setText(isPassed ? lang(text::DefeatGoalDone, name, 1, 1)
                                : lang(text::DefeatGoal, name, goals[index].state == 1 ? 1 : 0, 1));
    }
}

void DupVipTraceView::onPass() {
    _clock.halt();
    showGoals(true);
}

bool DupVipTraceView::isPassed() const {
    const auto vo = _model->getDupVo(_dupType);
    return vo && vo->getIsPass();
}

void DupVipTraceView::leave() {
    // With no function given, a plain exit request goes out, without the start position check of
    // the base's quit button.
    TraceExit::leaveOrAsk(whileOpen(), isPassed(), text::LeaveDungeonAsk);
}

void DupVipTraceView::onShowArrow() {
    addGuideArrow(_ui.panel.conTrace.btnQuit, _ui.panel.wtTitleTag.btnQuit1, visibleQuitSide());
}
