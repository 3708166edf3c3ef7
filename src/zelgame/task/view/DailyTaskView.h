// The cards of the daily tasks. The guild's loop fills one; the others are still to come.
#pragma once

#include "layout/Dailytask.h"
#include "zelgame/common/frames/FramedView.h"

class DailyTaskView : public UnFullScreenViewMaster<layout::Dailytask> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void refresh();
    void onItemAdd(const zel::ItemEvent& event);
    void onAction();
    void askToFinishAll();
};
