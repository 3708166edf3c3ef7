// A multi-player dungeon won: the boss beaten and the run's awards, then out of the room or on with it to the rooms
// page. Ten seconds choose for the player: on while runs are left, out when none are.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/DupMultiSuccess.h"

struct DupResultData;

class DupMultiSuccessView : public View<layout::DupMultiSuccess> {
public:
    using View::View;

    void active(const DupResultData& data);
    void deactive() override;

    void onExit();
    void onContinue();

private:
    void bindAllEvents() override;
    void showTips();
    void startCountDown();
    void onSecond();
    void showSeconds();
    void showAwards();
    void stopCountDown();

    int _countDownTime = 0;
    int _dupId = 0;
    bool _hasRunsLeft = false;
    std::optional<TimerId> _timer;
};
