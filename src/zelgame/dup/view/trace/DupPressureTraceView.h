// The trace panel of the tower and of the region dungeons, which share it: what is left to beat, the time left, the
// run's award and the way out.
#pragma once

#include "layout/DupTowerTask.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"
#include "zelgame/dup/view/traceView/TraceClock.h"

struct DupConfigRow;

class DupPressureTraceView : public ::DupTraceBase<layout::DupTowerTask> {
public:
    using DupTraceBase::DupTraceBase;

    void active();
    void deactive() override;
    /// Asked again while open, as when the next floor is entered on the same copy: the new floor's time runs.
    void onRefreshCallback() override { active(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void showTowerFloor(const DupConfigRow& row);
    void showRegionStage(int dupId);
    void showAward(int awardId, int titleId);
    void onExit();
    void onShowArrow();
    void leave();
    bool isRegion() const { return _dupType == DupDefine::RegionType; }

    TraceClock _clock{*this};
    /// Passed or left: the clock stands still.
    bool _runEnded = false;
};
