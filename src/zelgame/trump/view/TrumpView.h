// The treasure's window: its level and attributes, the day's award, and the activities that feed it.
#pragma once

#include "layout/Trump.h"
#include "zelgame/common/frames/FramedView.h"

class TrumpView : public UnFullScreenViewMaster<layout::Trump> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void onLvUpClicked();
    /// Draws the eye to the activities, until the window is opened again.
    void showGuideLight() { _ui.guideLight->setVisible(true); }

private:
    void bindAllEvents() override;
    void onCreate() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void refreshTreasure();
    void onWayAdd(const zel::ItemEvent& event);
    void onDayAwardClicked();

    int _shownEffect = 0;
};
