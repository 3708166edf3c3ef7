// The competition's one banner of short, timed warnings, one at a time; a new one replaces what it shows.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionWarning.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"

class PeakCompetitionWarningView : public View<layout::PeakCompetitionWarning> {
public:
    using View::View;

    void active(const PeakWarningRecord& record = {});
    void deactive() override;
    /// The type shown now; 0 before any.
    int getWarningType() const { return _record.warningType; }

private:
    void onCreate() override;
    void onUpdate(double seconds) override;
    void addAllGlobalEventHandler() override;
    void show(const PeakWarningRecord& record);
    void stopAll();
    Ptr<zel::Label> timeLabel() const;
    void keepClearOfTheTarget();
    void end();

    PeakWarningRecord _record;
    CountedCountdown _countdown{*this};
};
