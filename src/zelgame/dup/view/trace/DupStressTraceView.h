// The boss challenge's trace panel: its star clock rates the run by the seconds it has taken, and shows how long the
// rating still holds; below stand the boss to beat, the time left and the award preview.
#pragma once

#include <optional>

#include "layout/PersonalbossTask.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"

class DupStressTraceView : public ::DupTraceBase<layout::PersonalbossTask> {
public:
    using DupTraceBase::DupTraceBase;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void setUp();
    void finishIntro();
    void showSecondsLeft(std::int64_t secondsLeft);
    void showStars(int star, int secondsLeft);
    void onTrace();
    void startClock();
    void onPass();
    void onShowArrow();
    void leave();
    std::int64_t secondsLeftOfTrace() const;

    std::optional<int> _shownStar;
    bool _noLeave = false;
    std::string _bossName;
    /// Lowers each second before it shows it, from the trace's latest figure.
    CountedCountdown _clock{*this};
    /// From the intro's end to the pass: the stretch in which the clock runs.
    bool _isTiming = false;
};
