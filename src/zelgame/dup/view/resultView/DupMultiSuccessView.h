// A multi-player dungeon won: the boss beaten and the run's awards, then out of the room or on with it to the rooms
// page. Ten seconds choose for the player: on while runs are left, out when none are.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DupMultiSuccess.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/DupDefine.h"

struct DupResultData;

class DupMultiSuccessView : public View<layout::DupMultiSuccess> {
public:
    using View::View;

    /// A sweep shows what it paid, and names the dungeon swept.
    void active(const DupResultData& data, DupDefine::DupResultType resultType = DupDefine::Success);
    void deactive() override;

    void onExit();
    void onContinue();

private:
    void bindAllEvents() override;
    void showTips();
    void startCountDown();
    void showSeconds(std::int64_t secondsLeft);
    void showAwards();
    void stopCountDown();

    int _dupId = 0;
    bool _isSweep = false;
    bool _hasRunsLeft = false;
    CountedCountdown _countdown{*this};
};
