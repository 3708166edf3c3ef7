#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/peakCompetition.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The competition's page of the strategy help.
constexpr int STRATEGY_TYPE = 2;

}  // namespace

std::int64_t PeakCompetitionPrepareTraceView::gainedExp() {
    return PeakCompetitionController::getModel().getGainedExpVal();
}

void PeakCompetitionPrepareTraceView::bindAllEvents() {
    bindEvent(_ui.conTrace.btnHide, [this] { _fold.setExpanded(false); });
    bindEvent(_ui.conOpen, [this] { _fold.setExpanded(true); });
    bindEvent(_ui.conTrace.btnQuit, [] { PeakCompetitionController::get().requestQuitWar(); });
    bindEvent(_ui.conTrace.btnRule, [this] {
        TipController::get().showHelp(lang(text::PeakPrepareRule), _ui.conTrace.btnRule->getScreenCenter());
    });
    bindEvent(_ui.conTrace.btnStrategy, [] { AreaWarController::get().openStrategyView(STRATEGY_TYPE); });
}

void PeakCompetitionPrepareTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePeakCompetitionExpGain>([this] { _exp.flyIn(); });
}

void PeakCompetitionPrepareTraceView::active() {
    const auto& model = PeakCompetitionController::getModel();
    _exp.show(model.getGainedExpVal());
    _ui.conTrace.rlblDesc->setText(lang(text::PeakPrepareDesc));
    _secondsLeft = model.getStageEndTime() - GameData::get().getServerTime();
    killTimer(_countdown);
    _countdown = setTimer(1, &PeakCompetitionPrepareTraceView::tick);
    tick();
}

void PeakCompetitionPrepareTraceView::deactive() {
    killTimer(_countdown);
    _countdown = 0;
    _exp.stop();
}

void PeakCompetitionPrepareTraceView::tick() {
    if (_secondsLeft <= 0) return;
    --_secondsLeft;
    _ui.conTrace.rlblTime->setText(Time::getMSByTime(static_cast<double>(_secondsLeft)));
    if (_secondsLeft == 0) {
        killTimer(_countdown);
        _countdown = 0;
    }
}
