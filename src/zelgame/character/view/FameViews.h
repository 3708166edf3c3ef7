// The two windows that show a fame title beside the next one.
#pragma once

#include <cstdint>

#include "layout/JinghoFameSuccess.h"
#include "layout/JinghoFameTips.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"

struct FameRecord {
    int curId = 0;
    std::int64_t curFight = 0;
    /// 0 when the current title is the highest.
    int nextId = 0;
    std::int64_t nextFight = 0;
    /// What rising to the next title takes.
    std::int64_t needFight = 0;
};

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
