// What a ring of a loop has paid, and what its section pays. They close by themselves.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DailytaskGetaward.h"
#include "zelgame/common/CountedCountdown.h"

class RingAwardView : public View<layout::DailytaskGetaward> {
public:
    using View::View;

    void deactive() override;

protected:
    /// At the end of the loop, closing opens its award log.
    void begin(int titleText, int taskId, bool endsLoop);

private:
    void bindAllEvents() override { bindEvent(_ui.btn_ok, &RingAwardView::close); }

    CountedCountdown _countdown{*this};
    int _logTaskId = 0;
};

/// Of a daily or guild task.
class ShowTaskAwardView : public RingAwardView {
public:
    using RingAwardView::RingAwardView;

    void active(int taskId, bool isAllFinished = false);
};

class ShowTeamTaskAwardView : public RingAwardView {
public:
    using RingAwardView::RingAwardView;

    void active(int taskId);

private:
    void addAllGlobalEventHandler() override;
};
