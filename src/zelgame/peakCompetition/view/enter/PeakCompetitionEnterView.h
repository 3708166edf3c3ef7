// The peak competition's entry window: the join level and times, the awards, the stage with its countdown, and the
// ways to the rules, ranks, awards, strategy and entering.
#pragma once

#include <cstdint>

#include "layout/PeakCompetitionEnterView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"

class PeakCompetitionEnterView : public UnFullScreenViewMaster<layout::PeakCompetitionEnterView> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(ViewArgs args = {});
    void deactive() override;

private:
    /// A state of `scStage`.
    enum StagePanel {
        MULTI_PREPARE = 0,
        MULTI_IN_PROGRESS = 1,
        OVER = 2,
        OPEN_SOON = 3,
        SINGLE_PREPARE = 4,
        SINGLE_IN_PROGRESS = 5
    };

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void drawEnterButton();
    void drawStage();
    /// The panel, with the count of the stage's time left.
    void showPanel(StagePanel panel, int textId);
    void switchPanel(StagePanel panel, int textId);
    void showTimeLeft(std::int64_t secondsLeft);
    Ptr<zel::RichLabel> timeLabel() const;
    void onEnterClicked();

    int _stage = 0;
    std::int64_t _stageEndTime = 0;
    StagePanel _panel = OVER;
    int _textId = 0;
    CountedCountdown _countdown{*this};
};
