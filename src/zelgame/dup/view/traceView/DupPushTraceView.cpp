/*
 * Shows the advance dungeon's progress from two sources: the run's trace gives stages, awards and
 * end time, and the push dungeon's page data gives the runs left. Each trace event redraws the
 * panel through refreshPanel(), which starts the count-down once both sources are there. The
 * count-down outlives the panel's closing and is stopped by the exit event. Quitting goes through
 * a confirmation that asks for the run's result.
 */
#include "zelgame/dup/view/traceView/DupPushTraceView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "texts/common.h"
#include "texts/dup.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupPushVo.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/topics/DupSinglePanels.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/tip/TipController.h"

DupPushTraceView::DupPushTraceView(const ViewContext& context) : DupTraceBase(context) {
    const auto& trace = _ui.panel.conTrace;
    trace.state1.wtProgress.shieldProgressBar->setAnimEnabled(false);
    trace.lblTitle->setText(lang(text::AdvanceDungeonTitle));
    trace.state1.lblPass->setText(lang(text::AdvanceStagesPassed));
    trace.lab2->setText(lang(text::AdvanceRunsLeft));
    trace.exitNode.lab1->setText(lang(text::AdvanceTimeLeft));
    trace.lab3->setText(lang(text::AdvanceEndsEarly));
    trace.awardtitle->setText(lang(text::ExtraAwardTitle));
}

void DupPushTraceView::bindAllEvents() {
    bindEvent(_ui.btnHide, [this] { shrinkTraceView(); });
    bindEvent(_ui.panel.conTrace.btnQuit, &DupPushTraceView::leave);
    bindEvent(_ui.panel.conTrace.state1, [] { OnHookController::get().startHookByCondition(); });
}

void DupPushTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePushTraceView>(&DupPushTraceView::refreshPanel);
    addGlobalEventHandler<Event::ExitDup>(&DupPushTraceView::onExit);
}

void DupPushTraceView::active() {
    DupTraceBase::active();
    _count = _total = 0;
    _endTime = 0;
    // refreshPanel() makes the panel visible, so hiding it has to come afterwards.
    refreshPanel();
    // Shown by the run's next trace.
    _ui.panel->setVisible(false);
}

void DupPushTraceView::refreshPanel() {
    _ui.panel->setVisible(true);
    const auto& trace = _ui.panel.conTrace;
    _count = _traceVo->_count;
    _total = _traceVo->_total;
    _endTime = _traceVo->_endTime;
    AwardCells::show(trace.awardList, _traceVo->getAwardList(), {.size = AWARD_CELL, .most = MOST_AWARDS});
    trace.state1.buffPro->setText(fmt::format("{}/{}", _count, _total));
    trace.state1.wtProgress.shieldProgressBar->setValue(_count, _total);
    const auto push = _model->getDupVoAs<DupPushVo>(DupDefine::PushType);
    const auto& page = push ? push->getViewData() : std::nullopt;
    // Without the page data the stages and awards above are already up to date, but the runs left
    // and the count-down wait for a later refresh.
    if (!page) return;
    trace.lblPassContent->setText(fmt::format("{}/{}", std::max(0, page->remain_times), page->total_times));
    startCountdown();
}

void DupPushTraceView::startCountdown() {
    // An end time of 0 means there is nothing to count. A running count is left alone, so further
    // traces neither restart it nor repeat the request below.
    if (_countdown.isRunning() || _endTime == 0) return;
    DupSinglePanels::get().requestPushViewInfo();
    const auto label = _ui.panel.conTrace.exitNode.lblTime;
    // The label goes with the window's widgets on a return to login, while the count may still be due.
    const auto show = [label](std::int64_t left) {
        if (label) label->setText(Time::getMSByTime(static_cast<double>(left)));
    };
    // This count-down takes the end time itself, not the seconds left. Its end callback puts the
    // label at zero.
    _countdown.start(_endTime, show, [show] { show(0); }, {.stepAtOnce = false});
}

void DupPushTraceView::onExit() {
    if (!_countdown.isRunning()) return;
    _countdown.stop();
    // Zero is the value startCountdown() takes as no run, so a new count needs an end time from
    // the trace first.
    _endTime = 0;
}

void DupPushTraceView::leave() {
    // During this tutorial step the click gets a message and no dialog, so the run cannot be ended
    // from here.
    if (GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PUSH_DUP, GUIDE_STEP_FIGHTING))
        return TipController::get().showMsgOnNode(lang(text::CannotLeaveDuringGuide));
    // Ended early, the run's result takes the player out or on to the next run.
    DupMainController::get().setShowExitTips(true);
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LeaveDungeonAsk),
                                     {whileOpen(), [] { DupMainController::get().requestDupReport(); }});
}
