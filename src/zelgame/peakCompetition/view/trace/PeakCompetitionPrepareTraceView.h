// The preparation map's trace panel of the opening stage: the experience gained, the time before the battle royale,
// the rules, the strategy pictures and the way out.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionPrepareTraceView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/peakCompetition/view/trace/PeakTraceParts.h"

class PeakCompetitionPrepareTraceView : public View<layout::PeakCompetitionPrepareTraceView> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    static std::int64_t gainedExp();

    CountedCountdown _countdown{*this};
    PeakTraceFold _fold{_ui.conTrace.get(), _ui.conOpen.get()};
    PeakExpFlight _exp{_ui.conTrace.lblExp.get(), _ui.conTrace.lblAddExp.get(), &gainedExp};
};
