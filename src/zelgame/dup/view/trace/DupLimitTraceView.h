// The limit dungeon's trace panel: the stage and its boss, the first-clear awards of the cycle while they are still to
// win, the buffs stacked, and a clock of the time spent in the stage.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "layout/LimiteddupTask.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"

namespace Event {
struct MapChange;
}

class DupLimitTraceView : public ::DupTraceBase<layout::LimiteddupTask> {
public:
    using DupTraceBase::DupTraceBase;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshPanel();
    void showAwards();
    void startTimer();
    void scheduleStart();
    void cancelStart();
    void showClock();
    void onMapChange(const Event::MapChange& change);
    void onExit();
    void leave();
    /// The boss's name, from the trace's first monster.
    std::string bossName() const;
    std::int64_t elapsedSinceStart() const;

    std::int64_t _elapsed = 0;
    TimerId _clock = 0;
    std::optional<TimerId> _pendingStart;
    /// A start was scheduled since the panel opened.
    bool _startScheduled = false;
};
