// The preparation map's trace panel of the later stages: the current and next stage, the player's standing, the
// experience gained, the time left, and the ways to the ranks, the box award, the awards, the rules and out.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionStageTraceView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/peakCompetition/view/trace/PeakTraceParts.h"

namespace Event {
struct RecordPeakCompetitionWarningViewPosition;
}

class PeakCompetitionStageTraceView : public View<layout::PeakCompetitionStageTraceView> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void draw();
    void showSecondsLeft(std::int64_t secondsLeft);
    static std::int64_t gainedExp();
    void onBoxesRefreshed(const Event::RecordPeakCompetitionWarningViewPosition& event);
    void openRank() const;

    int _currentStage = 0;
    int _status = 0;
    CountedCountdown _countdown{*this};
    PeakTraceFold _fold{_ui.conTrace.get(), _ui.conOpen.get()};
    PeakExpFlight _exp{_ui.conTrace.lblExp.get(), _ui.conTrace.lblAddExp.get(), &gainedExp};
};
