// A followed boss is about to come back: its count-down, a fight button that wakes when it is back, and a way to stop
// following it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyNotice.h"

class BossFamilyNoticeView : public View<layout::BossFamilyNotice> {
public:
    using View::View;

    /// The first followed boss when none is named.
    void active(int bossTid = 0);
    void deactive() override;
    int getBossTid() const { return _bossTid; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void redraw();
    void tick();
    void goFight();

    int _bossTid = 0;
    TimerId _countdown = 0;
};
