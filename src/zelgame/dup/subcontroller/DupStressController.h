// The boss challenge: its trace panel, its result window, the boss lobby after leaving, and the star rating.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

/// A run's rating: its stars, and how many seconds more keep them.
struct DupStarTime {
    int star = 1;
    int seconds = 0;
};

class DupStressController : public SubController<DupStressController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) override;
    /// Back in the boss lobby, unless flying, with fresh data.
    void requestViewDataWhenExitDup() override;

    /// The rating after so many seconds of a run: the most stars whose band has not ended.
    DupStarTime getStarTime(int elapsed) const;
};
