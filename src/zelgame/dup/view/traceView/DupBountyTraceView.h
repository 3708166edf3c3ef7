// The bounty dungeon's trace: the kind of task that sent the player in, the dungeon to clear, ten minutes on the
// panel's own clock with the end count-down in the last thirty seconds, and the task's awards. Only the task's
// completion lets the player leave without being asked.
#pragma once

#include "layout/XuanShangTask.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"

class DupBountyTraceView : public DupTraceBase<layout::XuanShangTask> {
public:
    /// The seconds on the clock at each activation.
    static constexpr int RUN_SECONDS = 600;
    /// The end count-down opens with this many seconds left.
    static constexpr int END_WARNING_SECONDS = 30;
    /// The end count-down's kind for a run that ends with its clock.
    static constexpr int END_KIND_RUN = 1;
    static constexpr int MOST_AWARDS = 4;
    static constexpr float AWARD_CELL = 56;

    using DupTraceBase::DupTraceBase;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void initView();
    void showSecondsLeft(std::int64_t secondsLeft);
    void onTaskDone();
    void leave();
    void onTaskInit();

    int _taskId = 0;
    int _dupId = 0;
    bool _isShowEndView = false;
    bool _isDupFinish = false;
    CountedCountdown _clock{*this};
};
