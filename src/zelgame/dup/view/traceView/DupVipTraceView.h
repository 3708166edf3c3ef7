// The VIP dungeon's trace: its name, the boss to beat, the time left and the awards. It stays hidden until the
// run's first trace, and reads the boss as beaten once the run is passed.
#pragma once

#include "layout/DupTask.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"
#include "zelgame/dup/view/traceView/TraceClock.h"

class DupVipTraceView : public DupTraceBase<layout::DupTask> {
public:
    static constexpr int MOST_AWARDS = 4;
    static constexpr float AWARD_CELL = 56;

    using DupTraceBase::DupTraceBase;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshPanel();
    void showGoals(bool isPassed);
    void onPass();
    bool isPassed() const;
    void leave();
    void onShowArrow();

    TraceClock _clock{*this};
};
