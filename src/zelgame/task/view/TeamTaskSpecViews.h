// The special events of the team's loop: the draw of a lucky number, and the notice that one has come.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/TeamRingrunLottery.h"
#include "layout/TeamringrunSpcl.h"
#include "zelgame/common/CountedCountdown.h"

/// Its digits roll until the server's number has come, and then settle from right to left.
class TeamTaskSpecResultView : public View<layout::TeamRingrunLottery> {
public:
    using View::View;

    void active(int cycle);
    void deactive() override { _countdown.stop(); }

private:
    struct Wheel {
        int target = 0;
        int digit = 0;
        float raise = 0;
        bool isStopped = false;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void layOut(const std::string& digits);
    void turn(int index);
    void drawWheel(int index);
    void finish();
    void showCloseTime(std::int64_t secondsLeft);

    std::vector<Wheel> _wheels;
    CountedCountdown _countdown{*this};
    std::optional<int> _number;
    double _resultTime = 0;
    int _cycle = 0;
};

class TeamTaskSpecTipView : public View<layout::TeamringrunSpcl> {
public:
    using View::View;

    void active();
    void deactive() override { _countdown.stop(); }

private:
    void bindAllEvents() override { bindEvent(_ui.btn_close, &TeamTaskSpecTipView::close); }
    void onCreate() override;

    CountedCountdown _countdown{*this};
};
