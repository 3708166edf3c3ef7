/*
 * Fills the panel when it opens and keeps its two moving parts running, the countdown to the
 * stage's end and the flight of gained experience. Opening reads the model once for the total and
 * the end time; afterwards only the countdown's ticks and the experience event change what is
 * shown. The buttons either fold the panel through _fold or hand over to another controller.
 * Closing has to stop both moving parts.
 */
#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/peakCompetition.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The competition's page of the strategy help.
constexpr int STRATEGY_TYPE = 2;

}  // namespace

// Static, so that its plain address can be given to _exp, which calls it again at each landing and
// so reads the total of that moment.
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
    // The event's handler takes no amount: the new total is read through gainedExp when the icons
    // land, and the number stays as it was until then.
    addGlobalEventHandler<Event::UpdatePeakCompetitionExpGain>([this] { _exp.flyIn(); });
}

void PeakCompetitionPrepareTraceView::active() {
    const auto& model = PeakCompetitionController::getModel();
    _exp.show(model.getGainedExpVal());
    _ui.conTrace.rlblDesc->setText(lang(text::PeakPrepareDesc));
    _countdown.startUntil(
        model.getStageEndTime(),
        [this](std::int64_t left) { _ui.conTrace.rlblTime->setText(Time::getMSByTime(static_cast<double>(left))); }, {},
        {.lowersFirst = true, .waitsAtZero = true});
}

// The flying icons are children of the scene's effect layer, not of this panel, so they have to be
// removed here explicitly.
void PeakCompetitionPrepareTraceView::deactive() {
    _countdown.stop();
    _exp.stop();
}
