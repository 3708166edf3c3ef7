// The advance dungeon's trace: the stages passed as a bar and a count, the awards gathered so far, the runs left
// today and the time left. Ending the run early asks first, then asks for the result instead of leaving.
#pragma once

#include <cstdint>

#include "layout/TaskArpgpetdup.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"

class DupPushTraceView : public DupTraceBase<layout::TaskArpgpetdup> {
public:
    static constexpr float AWARD_CELL = 56;
    static constexpr int MOST_AWARDS = 8;
    /// The advance dungeon's tutorial step during which the run may not be ended.
    static constexpr int GUIDE_STEP_FIGHTING = 2;

    explicit DupPushTraceView(const ViewContext& context);

    void active();
    /// A count-down that runs stays with the panel while it waits in the cache.
    void deactive() override {}

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshPanel();
    void startCountdown();
    void onExit();
    void leave();

    int _count = 0;
    int _total = 0;
    std::int64_t _endTime = 0;
    ServerCountdown _countdown{*this};
};
