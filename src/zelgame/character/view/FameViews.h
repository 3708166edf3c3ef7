// The two windows that show a fame title beside the next one.
#pragma once

#include "layout/JinghoFameSuccess.h"
#include "layout/JinghoFameTips.h"
#include "zelgame/character/model/FameRecord.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"

class FameCheckTipsView : public UnFullScreenViewMaster<layout::JinghoFameTips> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(const FameRecord& fame);
};

/// Tells of a rise, and closes by itself.
class FameFinishTaskView : public UnFullScreenViewMaster<layout::JinghoFameSuccess> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(const FameRecord& fame);
    void deactive() override { _countdown.stop(); }

private:
    void bindAllEvents() override;

    CountedCountdown _countdown{*this};
};
